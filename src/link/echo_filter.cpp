// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/echo_filter.h"

#include "link/receiver.h"

namespace tarvex {

void EchoFilter::sent(const QByteArray& wire)
{
    next_ = 0;
    const bool could_start_reply =
        !wire.isEmpty() && quint8(wire[0]) >= kReplyHeadFirst && quint8(wire[0]) <= kReplyHeadLast;
    wire_ = could_start_reply ? QByteArray() : wire;
}

void EchoFilter::dropped(const QByteArray& bytes)
{
    for (const char b : bytes) {
        if (done())
            return;
        if (b == wire_[next_])
            ++next_;
        else
            next_ = b == wire_[0] ? 1 : 0;   // noise before the echo
    }
}

bool EchoFilter::takes(quint8 b, bool between_frames)
{
    if (done())
        return false;
    if (next_ == 0 && !between_frames)
        return false;
    if (b == quint8(wire_[next_])) {
        ++next_;
        return true;
    }
    // Noise before the echo leaves the echo still to come; once the echo
    // has begun, a byte that differs ends it (a cable that lost a byte).
    if (next_ > 0)
        next_ = wire_.size();
    return false;
}

}  // namespace tarvex
