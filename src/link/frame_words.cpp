// SPDX-License-Identifier: GPL-3.0-or-later
// The link log's words for each frame.

#include "link/frame_words.h"

#include <algorithm>

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

namespace tarvex {
namespace {

// Byte i of a frame, 0 past its end, so that a short frame reads as zeros.
int byte_at(const QByteArray& frame, int i)
{
    // The cast to quint8 comes first because char may be signed: byte 0xE8 has to read as 232, not
    // -24. Only the upper end is checked, so `i` must not be negative.
    return i < frame.size() ? quint8(frame.at(i)) : 0;
}

// A record of `length` bytes from frame byte `first` on, as the codecs read
// replies: the payload of a link state.
LinkState record_state(const QByteArray& frame, int first, int length, int channel = 0)
{
    LinkState state;
    for (int i = 0; i < length; ++i)
        state.rx_payload[i] = qint16(byte_at(frame, first + i));
    // The channel comes from a byte of the frame, so it can be anything up to 255. Clamping it
    // keeps it a valid index into the plan's rows: a number past the end falls on the last row.
    state.channel_in_hand = std::clamp(channel, 0, kRowCount - 1);
    return state;
}

QString settings_words(const QByteArray& frame, int first, ChannelPlan& context)
{
    LinkState state = record_state(frame, first, kSettingsRecordLength);
    decode_settings(state, context);
    // A reference into `context`, read only after decode_settings() has run on it, so the words
    // show what this frame carried and not the settings from before it.
    const RadioSettings& s = context.settings;
    // A region byte the list does not know reads as an empty region: say its number.
    const QString region = s.region_text.isEmpty()
                               ? QStringLiteral("byte %1 (in no list)").arg(byte_at(frame, first + 1))
                               : s.region_text;
    // This form of arg() takes strings only and fills all the markers in one pass, so a "%" inside
    // a decoded text is not taken for a marker.
    return QStringLiteral("settings  %1  region %2  %3 channels  Tx %4  BusyCh Lock %5  FSK %6")
        .arg(s.model, region, context.channel_count, s.tx_enable, s.busy_lock, s.fsk);
}

// `channel` counts from 0 and the words count from 1. The number shown and the row both come from
// the clamped channel_in_hand, so they always name the same channel.
QString channel_words(const QByteArray& frame, int first, int channel, ChannelPlan& context)
{
    LinkState state = record_state(frame, first, kChannelRecordLength, channel);
    decode_channel(state, context);
    const ChannelRow& row = context.rows[state.channel_in_hand];
    return QStringLiteral("ch %1  Rx %2  Tx %3  codes %4/%5  %6")
        .arg(QString::number(state.channel_in_hand + 1), row.rx_freq, row.tx_freq, row.rx_code, row.tx_code,
             row.bandwidth);
}

// Four bytes from frame byte `first` on, most significant first.
quint32 four_bytes(const QByteArray& frame, int first)
{
    // Each byte is widened to quint32 before its shift, since a byte of 0x80 or more shifted by 24
    // would not fit a signed int. Bytes 00 01 E2 40 give 123456.
    return quint32(byte_at(frame, first)) << 24 | quint32(byte_at(frame, first + 1)) << 16
           | quint32(byte_at(frame, first + 2)) << 8 | quint32(byte_at(frame, first + 3));
}

// `mode` is the first payload byte of a "U" frame, with the numbers build_monitor_frame() is
// given.
const char* monitor_words(int mode)
{
    switch (mode) {
    case 0: return "live reports off";
    case 1: return "register monitor on";
    case 2: return "battery report on";
    default: return "live reports, unknown mode";
    }
}

}  // namespace

QString request_words(const QByteArray& frame, ChannelPlan& context)
{
    // Without this test byte_at() would supply a 0 and the empty frame would be logged as unknown
    // command 0x00.
    if (frame.isEmpty())
        return QStringLiteral("empty frame");
    const int command_byte = byte_at(frame, 0);
    const QString head = QChar(command_byte).isPrint() ? QString(QChar(command_byte)) + u' ' : QString();
    // Byte 2 is the first payload byte: the channel in "W" and "R" frames, the mode in "U". The
    // other cases ignore it.
    const int channel = byte_at(frame, 2);
    switch (command_byte) {
    // In both write frames the record starts at byte 4, behind command, length and two more
    // payload bytes. Wording these frames also decodes them into `context`, so frames must be
    // passed in the order they were sent.
    case command::kSettingsWrite: return head + settings_words(frame, 4, context);
    case command::kChannelWrite: return head + channel_words(frame, 4, channel, context);
    case command::kEndOfWrite: return head + QStringLiteral("end of write");
    case command::kSettingsRead: return head + QStringLiteral("ask for the settings");
    case command::kChannelRead: return head + QStringLiteral("ask for ch %1").arg(channel + 1);
    case command::kThresholdRead: return head + QStringLiteral("ask for the squelch thresholds");
    case command::kThresholdWrite:
        // Payload elements 4 and 5 as build_threshold_write_frame() lays them out, which are frame
        // bytes 6 and 7 behind command and length.
        return head + QStringLiteral("squelch thresholds  narrow %1  wide %2").arg(byte_at(frame, 6)).arg(byte_at(frame, 7));
    case command::kMonitor: return head + QLatin1String(monitor_words(channel));
    case command::kIdWrite: return head + QStringLiteral("ID %1").arg(four_bytes(frame, 2));
    case command::kIdRead: return head + QStringLiteral("ask for the ID");
    default: return QStringLiteral("unknown command 0x%1").arg(command_byte, 2, 16, QLatin1Char('0'));
    }
}

// A reply does not say what it answers, so the request's command byte decides how its payload is
// read. The lengths tested are the ones the reply states in byte 1, not the size of the array.
QString reply_words(const QByteArray& request, const QByteArray& reply, ChannelPlan& context)
{
    // head, length, payload, checksum
    const int length = byte_at(reply, 1);
    // Tested before the length, so that a live report is never worded as an acknowledgement.
    if (request.isEmpty())
        return QStringLiteral("report, %1 bytes").arg(length);
    if (length == 0)
        return QStringLiteral("reply ok");
    const int asked = byte_at(request, 0);
    if (asked == command::kSettingsRead && length >= kSettingsRecordLength)
        return QStringLiteral("reply ") + settings_words(reply, 2, context);
    // The reply's record starts right at byte 2 and holds no channel number here, so the channel
    // is taken from byte 2 of the request.
    if (asked == command::kChannelRead && length == kChannelRecordLength)
        return QStringLiteral("reply ") + channel_words(reply, 2, byte_at(request, 2), context);
    // Payload bytes 2 and 3 are the narrow and the wide threshold.
    if (asked == command::kThresholdRead && length >= 4)
        return QStringLiteral("reply squelch thresholds  narrow %1  wide %2").arg(byte_at(reply, 4)).arg(byte_at(reply, 5));
    if (asked == command::kIdRead && length >= 4)
        return QStringLiteral("reply ID %1").arg(four_bytes(reply, 2));
    // What is left is a payload with no wording of its own, or one whose length does not suit the
    // request.
    return QStringLiteral("reply, %1 bytes").arg(length);
}

}  // namespace tarvex
