// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame layout every exchange with the radio uses: a command byte, a
// length byte L, L payload bytes and a one-byte additive checksum over all of
// them. There is no start marker and no escaping: the length byte alone tells
// where a frame ends. The builders only fill tx_frame and tx_len; transmit_frame is
// the one way a frame reaches the radio, and it sends only frames that fit.

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <stdexcept>

#include "link/link_state.h"

namespace tarvex {

// Command bytes of the requests.
namespace command {
constexpr quint8 kSettingsWrite = 0x58;   // "X"
constexpr quint8 kChannelWrite = 0x57;    // "W"
constexpr quint8 kEndOfWrite = 0x45;      // "E"
constexpr quint8 kSettingsRead = 0x53;    // "S"
constexpr quint8 kChannelRead = 0x52;     // "R"
constexpr quint8 kThresholdRead = 0x54;   // "T"
constexpr quint8 kThresholdWrite = 0x59;  // "Y"
constexpr quint8 kMonitor = 0x55;         // "U"
constexpr quint8 kIdWrite = 0x5A;         // "Z"
constexpr quint8 kIdRead = 0x5B;          // "["
}  // namespace command

// The last payload byte of "S" and "R" says what is asked for.
constexpr int kSelectSettings = 4;
constexpr int kSelectChannel = 5;

// A frame builder could not turn the plan into bytes (a text that is not a
// number, a count the frame cannot hold). Nothing has been sent.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes command, L, payload and checksum into tx_frame and sets tx_len to L + 3.
// Elements past the frame keep whatever they held.
void put_frame(LinkState& state, quint8 command_byte, std::initializer_list<int> payload);

// Sum of elements 0 .. L + 1 (L from element 1) as unsigned bytes, modulo 256:
// stored in element L + 2, and tx_len becomes L + 3.
void finish_frame(LinkState& state);

// True when every element 0 .. tx_len - 1 lies in 0..255, so that each goes out
// as one byte and the wire carries exactly the frame that was built.
bool frame_fits_wire(const LinkState& state);
// Elements 0 .. tx_len - 1 of a frame that fits, one byte each.
QByteArray frame_bytes(const LinkState& state);

// --- requests of the write and read operations ---------------------------------
void build_end_frame(LinkState& state);          // "E": 45 00 45
void build_settings_request(LinkState& state);   // "S": frame_index, frame_sub, 4
void build_channel_request(LinkState& state);    // "R": frame_index, frame_sub, 5

// --- requests of the service windows --------------------------------------------
// "T": frame_index, frame_sub, 0x07
void build_threshold_read_frame(LinkState& state);
// "Y": frame_index, frame_sub, 0x80, 0x80, narrow, wide, 0x80, 0x00
void build_threshold_write_frame(LinkState& state, int narrow, int wide);
// "U": mode 0 stops the reports, 1 starts the register monitor, 2 the battery report.
void build_monitor_frame(LinkState& state, qint16 mode);
// "Z": the ID, most significant byte first.
void build_id_write_frame(LinkState& state, quint32 id);
// "[": 00 00 00
void build_id_read_frame(LinkState& state);

}  // namespace tarvex
