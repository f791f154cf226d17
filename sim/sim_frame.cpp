// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_frame.h"

namespace tarvex {

// Builds outgoing frames and reassembles incoming ones byte by byte, using the same checksum both
// ways; sim_make_frame appends it last so that it covers command, length and payload.
quint8 sim_checksum(const QByteArray& bytes)
{
    unsigned sum = 0;
    for (char byte : bytes)
        sum += static_cast<quint8>(byte);
    return static_cast<quint8>(sum % 256);
}

QByteArray sim_make_frame(quint8 command, const QByteArray& payload)
{
    QByteArray frame;
    frame.append(static_cast<char>(command));
    frame.append(static_cast<char>(payload.size()));
    frame.append(payload);
    frame.append(static_cast<char>(sim_checksum(frame)));
    return frame;
}

std::optional<QByteArray> SimRequestAssembler::push(quint8 byte)
{
    m_frame.append(static_cast<char>(byte));
    if (m_frame.size() < 2)
        return std::nullopt;

    const int payload_length = static_cast<quint8>(m_frame.at(1));
    if (payload_length > kSimMaxRequestPayload) {
        ++m_dropped;
        reset();
        return std::nullopt;
    }
    // Command, length and checksum add 3 bytes to the payload: a length of 4 is complete at 7
    // bytes, a length of 0 at 3.
    if (m_frame.size() < payload_length + 3)
        return std::nullopt;

    // Copied before the reset, which empties the buffer for good and bad frames alike.
    QByteArray frame = m_frame;
    reset();
    if (sim_checksum(frame.left(frame.size() - 1)) != static_cast<quint8>(frame.back())) {
        ++m_dropped;
        return std::nullopt;
    }
    return frame;
}

void SimRequestAssembler::reset()
{
    m_frame.clear();
}

}  // namespace tarvex
