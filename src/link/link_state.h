// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shared state of the radio link: the frame being prepared for sending,
// the receiver's frame in progress and the flags through which the operations,
// the receiver and the reply timer meet. One instance, owned by the Link
// and private to it; the frame builders and the receiver work on it as plain
// data. Field names and widths follow the radio protocol's own bookkeeping.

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

    // --- flags --------------------------------------------------------------
    int reply_arrived = 0;          // 1: a frame with a good checksum has arrived
    qint16 reply_timer_ticked = 0;  // 1: the reply timer has ticked since the waiter cleared it
    int attempts_spent = 0;         // time-outs counted; 2 after an operation's first reply
    qint16 given_up = 0;            // 1: the reply timer has given the running operation up
    int idle = 0;                   // 0 while an operation runs (and after an aborted one)
    int reports_to_view = 0;        // 1: every reply is handed over as a live report
    int progress_value = 0;         // value of the progress bar ProgressBar1

    // The channel in hand during a write or read (row index 0..24).
    int channel_in_hand = 0;
};

}  // namespace tarvex
