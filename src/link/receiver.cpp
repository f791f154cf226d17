// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/receiver.h"

namespace tarvex {

namespace {

enum RxState : qint16 { kHead = 0, kLength = 1, kPayload = 2, kChecksum = 3 };

// Only the state goes back to kHead: the count and payload of an accepted reply stay readable
// until the next byte arrives.
ReceiveStep reset(LinkState& state, bool accepted = false, ReceiveDrop drop = ReceiveDrop::None)
{
    state.rx_state = kHead;
    return {true, true, accepted, accepted ? int(state.rx_count) : 0, drop};
}

}  // namespace

ReceiveStep receive_byte(LinkState& state, quint8 b)
{
    switch (state.rx_state) {
    case kLength:
        state.rx_len = b;
        // An empty payload adds nothing to the sum, and rx_count is still 0 from the head, so the
        // checksum must equal the head byte itself.
        if (b == 0) {
            state.rx_state = kChecksum;
        } else if (b > kMaxReplyPayload) {
            // The refused byte is used up here, not tried again as a head.
            return reset(state, false, ReceiveDrop::TooLong);
        } else {
            state.rx_count = 0;
            state.rx_sum += b;
            state.rx_state = kPayload;
        }
        return {true, false, false, 0};

    case kPayload:
        // rx_len is 1..17 here; the guard only keeps a state set from outside in bounds.
        if (state.rx_count < 0 || state.rx_count >= kRxPayloadSize)
            return reset(state, false, ReceiveDrop::TooLong);
        state.rx_payload[state.rx_count] = b;
        state.rx_sum += b;
        ++state.rx_count;
        if (state.rx_count >= state.rx_len)
            state.rx_state = kChecksum;
        return {true, false, false, 0};

    case kChecksum: {
        // The sum covers head, length and payload, modulo 256: a total of 302 leaves 46, so only a
        // checksum byte of 46 is accepted.
        state.rx_sum %= 256;
        const bool good = b == state.rx_sum;
        return reset(state, good, good ? ReceiveDrop::None : ReceiveDrop::BadChecksum);
    }

    default:  // kHead (and any state set from outside)
        state.rx_count = 0;
        state.rx_len = 0;
        if (b < kReplyHeadFirst || b > kReplyHeadLast)
            return reset(state, false, ReceiveDrop::NoHead);
        state.rx_sum = b;
        state.rx_state = kLength;
        return {true, false, false, 0};
    }
}

ReceiveStep receive_byte(LinkState& state, ByteSource& source)
{
    const int b = source.read_byte();
    // Without a byte the state stays as it is, so a half-received reply continues at a later call.
    if (b < 0 || b > 255)
        return {};
    return receive_byte(state, static_cast<quint8>(b));
}

bool reply_in_progress(const LinkState& state)
{
    return state.rx_state != kHead;
}

void forget_partial_reply(LinkState& state)
{
    // The next byte must then be a head, which also clears the old count and length.
    reset(state);
}

}  // namespace tarvex
