// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/frames.h"

namespace tarvex {

// The payload must fit tx_frame along with command, length and checksum, because it is stored
// before finish_frame() bounds the length. Mode 0 for the monitor command gives 55 01 00 56 and a
// tx_len of 4.
void put_frame(LinkState& state, quint8 command_byte, std::initializer_list<int> payload)
{
    state.tx_frame[0] = command_byte;
    state.tx_frame[1] = static_cast<qint16>(payload.size());
    int i = 2;
    // Values are stored as 16-bit elements and not cut to a byte, so that frame_fits_wire() can
    // still see one that is out of range, such as 300.
    for (int value : payload)
        state.tx_frame[i++] = static_cast<qint16>(value);
    // Has to come last: the checksum covers the elements written above.
    finish_frame(state);
}

void finish_frame(LinkState& state)
{
    // A length that would run past the buffer is cut to what it can hold.
    const int length = qBound(0, int(state.tx_frame[1]) & 0xFF, kTxFrameSize - 3);
    int sum = 0;
    for (int i = 0; i < length + 2; ++i)
        sum += state.tx_frame[i] & 0xFF;
    state.tx_frame[length + 2] = static_cast<qint16>(sum % 256);
    state.tx_len = length + 3;
}

namespace {
int frame_length(const LinkState& state)
{
    // Keeps the loops below inside tx_frame whatever tx_len holds.
    return qBound(0, state.tx_len, kTxFrameSize);
}
}  // namespace

bool frame_fits_wire(const LinkState& state)
{
    for (int i = 0; i < frame_length(state); ++i) {
        if (state.tx_frame[i] < 0 || state.tx_frame[i] > 255)
            return false;
    }
    return true;
}

// The cast keeps only the low byte, so an element of 300 would come out as 44. Call
// frame_fits_wire() first.
QByteArray frame_bytes(const LinkState& state)
{
    QByteArray bytes;
    for (int i = 0; i < frame_length(state); ++i)
        bytes.append(static_cast<char>(state.tx_frame[i]));
    return bytes;
}

void build_end_frame(LinkState& state)
{
    put_frame(state, command::kEndOfWrite, {});
}

void build_settings_request(LinkState& state)
{
    put_frame(state, command::kSettingsRead, {state.frame_index, state.frame_sub, kSelectSettings});
}

void build_channel_request(LinkState& state)
{
    put_frame(state, command::kChannelRead, {state.frame_index, state.frame_sub, kSelectChannel});
}

void build_threshold_read_frame(LinkState& state)
{
    put_frame(state, command::kThresholdRead, {state.frame_index, state.frame_sub, 0x07});
}

void build_threshold_write_frame(LinkState& state, int narrow, int wide)
{
    put_frame(state, command::kThresholdWrite,
              {state.frame_index, state.frame_sub, 0x80, 0x80, narrow, wide, 0x80, 0x00});
}

void build_monitor_frame(LinkState& state, qint16 mode)
{
    put_frame(state, command::kMonitor, {mode});
}

void build_id_write_frame(LinkState& state, quint32 id)
{
    // The int() casts are needed because a braced list of int accepts no unsigned value without
    // one. The top byte needs no mask, as the shift leaves only 8 bits. ID 123456 goes out as 00
    // 01 E2 40.
    put_frame(state, command::kIdWrite,
              {int(id >> 24), int((id >> 16) & 0xFF), int((id >> 8) & 0xFF), int(id & 0xFF)});
}

void build_id_read_frame(LinkState& state)
{
    put_frame(state, command::kIdRead, {0, 0, 0});
}

}  // namespace tarvex
