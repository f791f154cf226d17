// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio's protocol engine: bytes from the program in, bytes for
// the program out, with the radio's state in between. It does no I/O and keeps
// no timers; whoever binds it to a line decides when its output leaves
// (SimRadioPty) and when a live report is due (next_report()).

#include "sim/sim_radio_options.h"
#include "sim/sim_radio_state.h"
#include "sim/sim_frame.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>
#include <random>

namespace tarvex {

// One complete request with a good checksum, as the radio received it.
struct SimFrameLogEntry {
    QByteArray bytes;    // command, length, payload, checksum
    qint64 at_ms = 0;    // the time the binding passed in with its last byte
    bool answered = false;
};

// What one batch of received bytes makes the radio send.
struct SimEngineOutput {
    QByteArray echo;             // to go back at once (only with the echo fault)
    QList<QByteArray> replies;   // each to go out after the reply latency, in order
    QList<QByteArray> requests;  // the good requests the batch completed, in order
};

class SimRadioEngine {
public:
    // Head bytes of what the radio sends; the program accepts any head from
    // "=" to "F" and looks only at the payload.
    static constexpr quint8 kAckHead = 0x41;     // "A": a request carried out, no data
    static constexpr quint8 kDataHead = 0x44;    // "D": a reply carrying data
    static constexpr quint8 kReportHead = 0x46;  // "F": a live register or battery report

    explicit SimRadioEngine(const SimRadioOptions& options = {},
                            const SimRadioState& state = sim_default_radio_state());

    // Feed bytes received from the program; `at_ms` stamps the frames they complete.
    SimEngineOutput receive(const QByteArray& bytes, qint64 at_ms = 0);
    // Forget a partly received request (the binding calls this after a long gap).
    void reset_receiver();
    bool receiving_frame() const { return !m_assembler.idle(); }

    // The next live report frame while reports run, else an empty array.
    QByteArray next_report();
    // A few noise bytes with the idle-noise fault, else an empty array.
    QByteArray idle_noise();
    // How long the next reply waits after its request.
    int reply_latency_ms();

    const SimRadioState& state() const { return m_state; }
    void set_state(const SimRadioState& state) { m_state = state; }
    const SimRadioOptions& options() const { return m_options; }
    // New options also bring a hung radio back and restart the count of
    // requests for answer_from.
    void set_options(const SimRadioOptions& options);

    // The latest requests, at most kFrameLogLimit of them: a radio that
    // scripts/run keeps for a day of writes and reads must not grow with them.
    static constexpr qsizetype kFrameLogLimit = 1024;
    const QList<SimFrameLogEntry>& frame_log() const { return m_log; }
    // Requests with this command byte (0: all) since the start or the last
    // clear, however many the log has let go.
    int frame_count(quint8 command = 0) const;
    void clear_frame_log();
    // Requests dropped for a wrong checksum or an impossible length.
    int dropped_frames() const { return m_assembler.dropped_frames(); }
    // True once a request at or past stop_at_channel, or past stop_after, has
    // hung the radio.
    bool hung() const { return m_hung; }

private:
    struct Command;
    static const Command* find_command(quint8 command);

    bool hears(const QByteArray& frame);
    std::optional<QByteArray> carry_out(const QByteArray& frame);
    QByteArray as_sent(QByteArray frame);
    QByteArray noise_bytes();

    std::optional<QByteArray> store_settings(const QByteArray& payload);
    std::optional<QByteArray> store_channel(const QByteArray& payload);
    std::optional<QByteArray> end_write(const QByteArray& payload);
    std::optional<QByteArray> read_settings(const QByteArray& payload);
    std::optional<QByteArray> read_channel(const QByteArray& payload);
    std::optional<QByteArray> read_thresholds(const QByteArray& payload);
    std::optional<QByteArray> store_thresholds(const QByteArray& payload);
    std::optional<QByteArray> set_report_mode(const QByteArray& payload);
    std::optional<QByteArray> store_id(const QByteArray& payload);
    std::optional<QByteArray> read_id(const QByteArray& payload);

    QByteArray register_report();
    QByteArray battery_report();

    SimRadioOptions m_options;
    SimRadioState m_state;
    SimRequestAssembler m_assembler;
    QList<SimFrameLogEntry> m_log;
    std::array<int, 256> m_frame_counts{};
    int m_requests_heard = 0;
    bool m_hung = false;

    int m_report_tick = 0;
    std::mt19937 m_random;
};

}  // namespace tarvex
