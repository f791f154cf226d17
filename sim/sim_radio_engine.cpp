// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_radio_engine.h"

#include <numeric>

namespace tarvex {

namespace {

// The channel requests the stop-at-channel fault reacts to.
constexpr quint8 kChannelWrite = 0x57;  // "W"
constexpr quint8 kChannelRead = 0x52;   // "R"

// Filler bytes the radio puts around the thresholds in its reply to "T".
constexpr quint8 kThresholdFiller = 0x80;

// The program takes a reply's head from "=" to "F" only, so noise keeps clear of it.
constexpr int kReplyHeadFirst = 0x3D;
// From 0x3D to 0x46 there are ten byte values, which noise_bytes() leaves out.
constexpr int kReplyHeadCount = 10;
constexpr int kMaxNoiseBytes = 4;

// Going through quint8 wraps the value modulo 256, so 256 becomes 0x00 and -1 becomes 0xFF.
char byte_of(int value)
{
    return static_cast<char>(static_cast<quint8>(value));
}

// The index is not checked here; the minimum payload in the command table guarantees that the byte
// exists. The cast keeps bytes from 0x80 up from turning negative where char is signed.
quint8 payload_byte(const QByteArray& payload, int index)
{
    return static_cast<quint8>(payload.at(index));
}

// A value that swings evenly between -amplitude and +amplitude and back once
// every `period` report ticks: live readings drift, they do not jump.
int triangle_wave(int tick, int period, int amplitude)
{
    // With period 40 and amplitude 8, tick 0 gives -8, tick 10 gives 0, tick 20 gives 8 and tick
    // 30 gives 0 again. The period must be even and at least 2: with 1, half would be 0 and the
    // division below would fail.
    const int half = period / 2;
    const int phase = tick % period;
    const int rising = phase < half ? phase : period - phase;
    return -amplitude + 2 * amplitude * rising / half;
}

// Most significant byte first. Negative values go out in two's complement: -30 becomes 0xFFE2,
// sent as FF E2.
void append_word(QByteArray& bytes, int value)
{
    const auto word = static_cast<quint16>(value);
    bytes.append(byte_of(word >> 8));
    bytes.append(byte_of(word & 0xFF));
}

}  // namespace

struct SimRadioEngine::Command {
    quint8 byte;
    int min_payload;  // fewer payload bytes than this: the radio ignores the request
    // An empty result means that no reply is sent, not that nothing happened: set_report_mode
    // changes the state and still returns nothing.
    std::optional<QByteArray> (SimRadioEngine::*carry_out)(const QByteArray& payload);
};

SimRadioEngine::SimRadioEngine(const SimRadioOptions& options, const SimRadioState& state)
    : m_options(options), m_state(state), m_random(options.seed)
{
}

const SimRadioEngine::Command* SimRadioEngine::find_command(quint8 command)
{
    // The minimum must be at least one more than the highest payload index the handler reads,
    // since handlers do not check the size themselves. store_settings reads up to index 4, so it
    // needs 5; store_channel reads 7 record bytes from index 2 on, so it needs 9.
    static const Command commands[] = {
        {0x58, 5, &SimRadioEngine::store_settings},    // "X": index, sub, flags, region, count, 0
        {0x57, 9, &SimRadioEngine::store_channel},     // "W": channel, sub, 7 record bytes
        {0x45, 0, &SimRadioEngine::end_write},         // "E"
        {0x53, 0, &SimRadioEngine::read_settings},     // "S": 0, 0, 4
        {0x52, 1, &SimRadioEngine::read_channel},      // "R": channel, 0, 5
        {0x54, 0, &SimRadioEngine::read_thresholds},   // "T": 0, 0, 7
        {0x59, 6, &SimRadioEngine::store_thresholds},  // "Y": 0, 0, 0x80, 0x80, narrow, wide, 0x80, 0
        {0x55, 1, &SimRadioEngine::set_report_mode},   // "U": mode
        {0x5A, 4, &SimRadioEngine::store_id},          // "Z": ID, most significant byte first
        {0x5B, 0, &SimRadioEngine::read_id},           // "[": 0, 0, 0
    };
    for (const Command& entry : commands) {
        if (entry.byte == command)
            return &entry;
    }
    return nullptr;
}

// Restarts the request count, so options such as answer_from and stop_after count from the next
// request, and wakes a radio that had stopped answering. The stored radio state, the frame log and
// the random generator carry on as they are.
void SimRadioEngine::set_options(const SimRadioOptions& options)
{
    m_options = options;
    m_requests_heard = 0;
    m_hung = false;
}

// The bytes may hold part of a frame or several frames; the assembler keeps an unfinished one for
// the next call. The echo repeats the raw input, even when the silent option suppresses the
// replies.
SimEngineOutput SimRadioEngine::receive(const QByteArray& bytes, qint64 at_ms)
{
    SimEngineOutput output;
    if (m_options.echo)
        output.echo = bytes;
    for (char byte : bytes) {
        const std::optional<QByteArray> frame = m_assembler.push(static_cast<quint8>(byte));
        if (!frame)
            continue;
        SimFrameLogEntry entry{*frame, at_ms, false};
        // hears() counts the request, so it must run exactly once per complete frame. Frames
        // dropped by the assembler do not get here and are not counted.
        if (hears(*frame)) {
            if (const std::optional<QByteArray> reply = carry_out(*frame)) {
                entry.answered = true;
                output.replies.append(as_sent(*reply));
            }
        }
        output.requests.append(entry.bytes);
        // Counted apart from the log, whose oldest entries are dropped at the limit, so the totals
        // stay right after a long run. Requests that went unanswered count too.
        ++m_frame_counts[static_cast<quint8>(entry.bytes.at(0))];
        if (m_log.size() == kFrameLogLimit)
            m_log.removeFirst();
        m_log.append(entry);
    }
    return output;
}

int SimRadioEngine::frame_count(quint8 command) const
{
    // 0 asks for the sum over all commands, so frames whose own command byte is 0 show up only in
    // that sum.
    if (command != 0)
        return m_frame_counts[command];
    return std::accumulate(m_frame_counts.begin(), m_frame_counts.end(), 0);
}

void SimRadioEngine::clear_frame_log()
{
    m_log.clear();
    m_frame_counts.fill(0);
}

void SimRadioEngine::reset_receiver()
{
    m_assembler.reset();
}

bool SimRadioEngine::hears(const QByteArray& frame)
{
    // Counted before any test, so ignored requests count as well. With answer_from at 3, requests
    // 1 and 2 are ignored and the third is the first one considered.
    ++m_requests_heard;
    if (m_requests_heard < m_options.answer_from || m_options.silent || m_hung)
        return false;
    // A negative limit switches this off. With a limit of 27, request 27 is still answered and
    // request 28 makes the radio hang.
    if (m_options.stop_after >= 0 && m_requests_heard > m_options.stop_after) {
        m_hung = true;
        return false;
    }
    const auto command = static_cast<quint8>(frame.at(0));
    if (command == 0x5B && m_options.no_id)
        return false;
    // A frame without payload is 3 bytes long and has its checksum at index 2. The size test keeps
    // that byte from being read as a channel number.
    const bool channel_request = (command == kChannelWrite || command == kChannelRead)
                                 && frame.size() > 3;
    if (channel_request && m_options.stop_at_channel >= 0
        && static_cast<quint8>(frame.at(2)) >= m_options.stop_at_channel) {
        // From here on every request and report is suppressed, not just those for channels, until
        // set_options() is called.
        m_hung = true;
        return false;
    }
    return true;
}

std::optional<QByteArray> SimRadioEngine::carry_out(const QByteArray& frame)
{
    const Command* command = find_command(static_cast<quint8>(frame.at(0)));
    // Drops the command and length bytes in front and the checksum at the end, 3 bytes in all.
    const QByteArray payload = frame.mid(2, frame.size() - 3);
    if (!command || payload.size() < command->min_payload)
        return std::nullopt;
    return (this->*command->carry_out)(payload);
}

// The order of the faults matters. The checksum must be altered while it is still the last byte,
// and the cut must come before the noise, or it would count noise bytes as part of the frame.
QByteArray SimRadioEngine::as_sent(QByteArray frame)
{
    if (m_options.bad_checksum)
        frame.back() = byte_of(static_cast<quint8>(frame.back()) + 1);
    if (m_options.cut_short)
        frame.truncate(qMax(0, m_options.cut_short_keep));
    if (m_options.noise)
        frame.prepend(noise_bytes());
    return frame;
}

QByteArray SimRadioEngine::noise_bytes()
{
    std::uniform_int_distribution<int> count(1, kMaxNoiseBytes);
    std::uniform_int_distribution<int> value(0, 255 - kReplyHeadCount);
    QByteArray noise;
    for (int n = count(m_random); n > 0; --n) {
        // Draws from 0 to 245 and moves values from 0x3D up past the gap: 60 stays 60, 61 becomes
        // 71 (0x47) and 245 becomes 255. Each permitted byte is equally likely, with no need to
        // draw again.
        int byte = value(m_random);
        if (byte >= kReplyHeadFirst)
            byte += kReplyHeadCount;
        noise.append(byte_of(byte));
    }
    return noise;
}

int SimRadioEngine::reply_latency_ms()
{
    // Compares with the number of the latest request heard, so the caller has to ask before
    // passing in further requests. A late_request of 0 matches no request, as the first one
    // already counts as 1.
    const int late = m_requests_heard == m_options.late_request ? m_options.late_by_ms : 0;
    // A maximum at or below the base latency means a fixed delay. Returning here also keeps the
    // range below valid, since the distribution requires its minimum not to exceed its maximum.
    if (m_options.latency_max_ms <= m_options.latency_ms)
        return m_options.latency_ms + late;
    return std::uniform_int_distribution<int>(m_options.latency_ms, m_options.latency_max_ms)(m_random) + late;
}

QByteArray SimRadioEngine::idle_noise()
{
    return m_options.idle_noise ? noise_bytes() : QByteArray();
}

std::optional<QByteArray> SimRadioEngine::store_settings(const QByteArray& payload)
{
    m_state.settings_flags = payload_byte(payload, 2);
    m_state.region_index = payload_byte(payload, 3);
    m_state.channel_count = payload_byte(payload, 4);
    return sim_make_frame(kAckHead);
}

std::optional<QByteArray> SimRadioEngine::store_channel(const QByteArray& payload)
{
    const int channel = payload_byte(payload, 0);
    // A channel out of range is neither stored nor acknowledged, so the sender sees only silence.
    // The check also guards the array access below.
    if (channel >= kSimChannelCount)
        return std::nullopt;
    SimChannelRecord& record = m_state.channels[channel];
    for (int i = 0; i < int(record.size()); ++i)
        record[i] = payload_byte(payload, 2 + i);
    // The acknowledgement is sent as usual, so the fault shows only when the channel is read back.
    // The XOR turns wide into narrow and narrow into wide.
    if (channel == m_options.misstore_channel)
        record[kSimFlagsByte] ^= kSimFlagWide;
    return sim_make_frame(kAckHead);
}

std::optional<QByteArray> SimRadioEngine::end_write(const QByteArray&)
{
    // The program does not wait for anything after the end of a write.
    return std::nullopt;
}

std::optional<QByteArray> SimRadioEngine::read_settings(const QByteArray&)
{
    QByteArray reply;
    reply.append(byte_of(m_state.settings_flags));
    reply.append(byte_of(m_state.region_index));
    reply.append(byte_of(m_state.channel_count));
    return sim_make_frame(kDataHead, reply);
}

std::optional<QByteArray> SimRadioEngine::read_channel(const QByteArray& payload)
{
    const int channel = payload_byte(payload, 0);
    if (channel >= kSimChannelCount)
        return std::nullopt;
    const SimChannelRecord& record = m_state.channels[channel];
    return sim_make_frame(kDataHead, QByteArray(reinterpret_cast<const char*>(record.data()),
                                                int(record.size())));
}

std::optional<QByteArray> SimRadioEngine::read_thresholds(const QByteArray&)
{
    QByteArray reply;
    reply.append(byte_of(kThresholdFiller));
    reply.append(byte_of(kThresholdFiller));
    reply.append(byte_of(m_state.rssi_narrow));
    reply.append(byte_of(m_state.rssi_wide));
    return sim_make_frame(kDataHead, reply);
}

std::optional<QByteArray> SimRadioEngine::store_thresholds(const QByteArray& payload)
{
    m_state.rssi_narrow = payload_byte(payload, 4);
    m_state.rssi_wide = payload_byte(payload, 5);
    return sim_make_frame(kAckHead);
}

std::optional<QByteArray> SimRadioEngine::set_report_mode(const QByteArray& payload)
{
    // Any mode byte other than 1 or 2 switches the reports off.
    switch (payload_byte(payload, 0)) {
    case 1: m_state.report_mode = SimReportMode::Registers; break;
    case 2: m_state.report_mode = SimReportMode::Battery; break;
    default: m_state.report_mode = SimReportMode::Off; break;
    }
    // Each new mode starts its curves from the beginning, so a run of reports has the same
    // readings every time.
    m_report_tick = 0;
    // The reports themselves are the answer; an acknowledgement would reach the
    // test window as a report with an empty payload.
    return std::nullopt;
}

std::optional<QByteArray> SimRadioEngine::store_id(const QByteArray& payload)
{
    quint32 id = 0;
    // The bytes 12 34 56 78 become 0x12345678; read_id() takes the number apart in the same order.
    for (int i = 0; i < 4; ++i)
        id = (id << 8) | payload_byte(payload, i);
    m_state.id = id;
    return sim_make_frame(kAckHead);
}

std::optional<QByteArray> SimRadioEngine::read_id(const QByteArray&)
{
    QByteArray reply;
    for (int shift = 24; shift >= 0; shift -= 8)
        reply.append(byte_of((m_state.id >> shift) & 0xFF));
    return sim_make_frame(kDataHead, reply);
}

// Each call that yields a report moves the readings on by one tick, so the caller's timer sets
// their pace. An empty result means there is nothing to send, and the tick then stands still.
// Reports pass through as_sent(), so checksum, cut and noise faults affect them as they do
// replies.
QByteArray SimRadioEngine::next_report()
{
    if (m_options.silent || m_hung)
        return {};
    switch (m_state.report_mode) {
    case SimReportMode::Registers: return as_sent(register_report());
    case SimReportMode::Battery: return as_sent(battery_report());
    case SimReportMode::Off: break;
    }
    return {};
}

QByteArray SimRadioEngine::register_report()
{
    // The differing periods and the offset of 7 keep the readings from moving in step. RSSI runs
    // from 52 to 68, SNR from 12 to 24, AFC from -30 to 30 and the audio level from 3 to 9. The
    // payload is 7 bytes: the mode, two single bytes and two words.
    const int tick = m_report_tick++;
    QByteArray payload;
    payload.append(byte_of(1));
    payload.append(byte_of(60 + triangle_wave(tick, 40, 8)));  // RSSI
    append_word(payload, 18 + triangle_wave(tick + 7, 60, 6));  // SNR
    append_word(payload, triangle_wave(tick, 80, 30));          // AFC, signed: drifts both ways
    payload.append(byte_of(6 + triangle_wave(tick, 20, 3)));   // audio level
    return sim_make_frame(kReportHead, payload);
}

QByteArray SimRadioEngine::battery_report()
{
    const int tick = m_report_tick++;
    // On the charger for a while, then off it for a while.
    const bool charging = (tick / 150) % 2 == 0;
    QByteArray payload;
    payload.append(byte_of(2));
    payload.append(byte_of(charging ? 1 : 0));
    append_word(payload, 800 + triangle_wave(tick, 200, 40));
    return sim_make_frame(kReportHead, payload);
}

}  // namespace tarvex
