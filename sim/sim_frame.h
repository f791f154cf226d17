// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames as they cross the radio's serial line, seen from the radio's side:
// a command byte, a length byte L, L payload bytes and an additive checksum
// (sum of every preceding byte, modulo 256). No start marker, no escaping:
// the length byte alone tells where a frame ends.

#include <QByteArray>

#include <optional>

namespace tarvex {

// The radio's receive buffer holds 21 bytes, so a request carries at most
// 18 payload bytes; the program accepts replies of at most 17.
constexpr int kSimMaxRequestPayload = 18;
constexpr int kSimMaxReplyPayload = 17;

// Sum of the bytes modulo 256.
quint8 sim_checksum(const QByteArray& bytes);

// command, L, payload, checksum.
QByteArray sim_make_frame(quint8 command, const QByteArray& payload = {});

// Assembles the requests the program sends, one byte at a time. A frame with
// a wrong checksum, or with a length the radio's buffer cannot hold, is
// dropped and the next byte is taken as a new command byte.
class SimRequestAssembler {
public:
    // The complete frame (checksum included) when `byte` ends one with a
    // good checksum.
    std::optional<QByteArray> push(quint8 byte);
    // Forget a partly received frame.
    void reset();
    bool idle() const { return m_frame.isEmpty(); }
    // Frames dropped for a wrong checksum or an impossible length.
    int dropped_frames() const { return m_dropped; }

private:
    QByteArray m_frame;
    int m_dropped = 0;
};

}  // namespace tarvex
