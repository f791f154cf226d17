// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio on the master side of a pseudo-terminal. The program
// under test opens the slave side (device_path()) like any serial port.
//
// The binding reads whatever the program writes, feeds it to the engine and
// sends the engine's output back: replies after the reply latency, an echo at
// once, live reports and idle noise on their own timers, and, with pacing,
// one byte per 10 bit times at 9600 baud. It keeps a slave descriptor of its
// own open, so the device stays usable while no program holds it and can be
// opened and closed any number of times; hang_up() closes it all for good.
//
// A SimRadioPty lives in one thread (its timers and notifier belong to it);
// only engine() may be used from others. Tests that run the program in their
// own thread run the radio in a SimRadioThread.

#include "sim/sim_shared_engine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>

namespace tarvex {

class SimRadioPty : public QObject {
    Q_OBJECT
public:
    explicit SimRadioPty(std::shared_ptr<SimSharedEngine> engine, QObject* parent = nullptr);
    explicit SimRadioPty(const SimRadioOptions& options = {}, QObject* parent = nullptr);
    ~SimRadioPty() override;

    // Create the pseudo-terminal and start listening. False, with
    // error_string(), when the system refuses one.
    bool open();
    bool is_open() const { return m_master >= 0; }
    // The slave device the program opens, such as /dev/pts/3.
    QString device_path() const { return m_device_path; }
    QString error_string() const { return m_error; }

    // Close the line for good, as if the cable were pulled: the program's
    // port sees a hang-up and the device disappears.
    void hang_up();

    SimSharedEngine& engine() { return *m_engine; }
    std::shared_ptr<SimSharedEngine> shared_engine() const { return m_engine; }

    // The monotonic clock the frame log is stamped with: milliseconds
    // comparable to QElapsedTimer::msecsSinceReference() of a started timer.
    static qint64 now_ms();

signals:
    // Each complete request with a good checksum, as received.
    void request_received(const QByteArray& frame);

private:
    void read_from_program();
    // Puts `bytes` on the line `delay_ms` after `from_ns` (the clock's now by default).
    void schedule(const QByteArray& bytes, qint64 delay_ms, qint64 from_ns = -1);
    void pump_output();
    void send_report();
    void send_idle_noise();
    bool fail(const QString& what);

    std::shared_ptr<SimSharedEngine> m_engine;
    int m_master = -1;
    int m_held_slave = -1;  // keeps the slave side alive between the program's opens
    QString m_device_path;
    QString m_error;
    QSocketNotifier* m_notifier = nullptr;

    struct Scheduled {
        qint64 due_ns;
        QByteArray bytes;
    };
    QElapsedTimer m_clock;
    std::deque<Scheduled> m_scheduled;  // waiting for their time, earliest first
    QByteArray m_line;                   // due, being put on the line
    qint64 m_line_free_ns = 0;           // with pacing: when the line finished its last byte
    qint64 m_last_receive_ns = 0;
    qint64 m_heard_until_ns = 0;         // with pacing: when the last byte received has fully arrived
    QTimer m_pump_timer;
    QTimer m_report_timer;
    QTimer m_idle_noise_timer;
};

}  // namespace tarvex
