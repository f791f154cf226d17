// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reply receiver: takes the radio's bytes apart one at a time, checks the
// checksum and leaves the payload in the link state and says which byte ended a
// good frame. Pure logic over a byte source, so that it can be driven (and
// fuzzed) without a port. 
#include <QtGlobal>

#include "link/link_state.h"

namespace tarvex {

// Replies are recognised by their head byte alone: "=" to "F".
constexpr quint8 kReplyHeadFirst = 0x3D;
constexpr quint8 kReplyHeadLast = 0x46;

// Where the receiver gets its next byte (the serial port in the product).
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next byte, or -1 when none is waiting.
    virtual int read_byte() = 0;
};

// Why the receiver dropped what it had taken in.
enum class ReceiveDrop { None, NoHead, TooLong, BadChecksum };

// What one byte did.
struct ReceiveStep {
    bool consumed = false;  // a byte was read at all
    bool reset = false;     // the receiver went back to waiting for a head byte:
                            // a frame ended (good or bad) or a byte was dropped.
                            // The reply timer is re-armed then.
    bool accepted = false;  // a frame with a good checksum ended
    int length = 0;         // payload length of that frame (rx_count is cleared by
                            // the next byte, so it cannot tell this later)
    ReceiveDrop drop = ReceiveDrop::None;  // with reset and not accepted: why
};

// A frame begun and not ended: its head has come and its checksum not yet.
bool reply_in_progress(const LinkState& state);

// Advances the receiver by the byte `b`.
ReceiveStep receive_byte(LinkState& state, quint8 b);
// Reads one byte from `source` and advances the receiver by it.
ReceiveStep receive_byte(LinkState& state, ByteSource& source);

// Drops a frame begun but not ended: its bytes came before the request now
// going out, so none of them belong to its reply.
void forget_partial_reply(LinkState& state);

}  // namespace tarvex
