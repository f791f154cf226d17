// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of the radio link as plain data: the frame being prepared for
// sending and the receiver's frame in progress. One instance, owned by the
// frame channel; the frame builders and the receiver work on it. Field names
// and widths follow the radio protocol's own bookkeeping. Where a step of an
// operation stands is the channel's state (frame_channel.h), not a flag here.

#include <QtGlobal>

#include <array>

namespace tarvex {

// The radio's receive buffer holds 21 bytes: a request carries at most 18
// payload bytes. Replies carry at most 17 (the receiver drops longer ones).
constexpr int kTxFrameSize = 21;
constexpr int kRxPayloadSize = 18;
constexpr int kMaxReplyPayload = 17;

// The payload of the most recent reply, as the receiver leaves it.
using ReplyPayload = std::array<qint16, kRxPayloadSize>;

struct LinkState {
    // --- transmit half ------------------------------------------------------
    // Element i is frame byte i. A frame with an element outside 0..255
    // cannot travel, and transmit_frame refuses it (frame_fits_wire).
    std::array<qint16, kTxFrameSize> tx_frame{};
    int tx_len = 0;          // elements of tx_frame that transmit_frame puts on the wire
    int frame_index = 0;     // copied into frame byte 2 (the channel for "W" and "R")
    int frame_sub = 0;       // copied into frame byte 3 (0 in practice)

    // --- receive half -------------------------------------------------------
    qint16 rx_state = 0;     // 0 head, 1 length, 2 payload, 3 checksum
    qint16 rx_len = 0;       // payload length announced by the frame in progress
    qint16 rx_count = 0;     // payload bytes received; the payload length after a frame
    int rx_sum = 0;          // running sum of the frame's bytes
    // Payload of the latest frame; entries past its length keep older values.
    ReplyPayload rx_payload{};

    // The channel in hand during a write or read (row index 0..24).
    int channel_in_hand = 0;
};

}  // namespace tarvex
