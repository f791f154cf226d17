// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio running in a thread of its own, for tests that drive
// the program in-process: the program may block on its port (waiting for
// output to drain, a modal loop, a busy wait) and the radio must go on
// answering meanwhile.
//
//     SimRadioThread radio(options);
//     QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
//     port.setPortName(radio.device_path());
//     ... run the program against the port ...
//     QTRY_COMPARE(radio.radio().frame_count('W'), 25);
//
// radio() is safe to use from any thread: it hands out copies of the frame
// log and the state. The thread stops when the object is destroyed.

#include "sim/sim_shared_engine.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <memory>

namespace tarvex {

class SimRadioPty;

class SimRadioThread : public QThread {
    Q_OBJECT
public:
    explicit SimRadioThread(const SimRadioOptions& options = {}, QObject* parent = nullptr);
    ~SimRadioThread() override;

    // Start the thread and wait until its pseudo-terminal is open. False,
    // with error_string(), when it could not be created.
    bool start_radio(int timeout_ms = 5000);
    // Stop the thread; the device disappears.
    void stop_radio();

    QString device_path() const;
    QString error_string() const;

    // Pull the cable: the radio's side of the line closes for good, the
    // thread keeps running.
    void hang_up();

    // The radio's engine: frame log, state and faults, from any thread.
    SimSharedEngine& radio() { return *m_engine; }
    const SimSharedEngine& radio() const { return *m_engine; }

protected:
    void run() override;

private:
    std::shared_ptr<SimSharedEngine> m_engine;
    mutable QMutex m_mutex;
    QWaitCondition m_ready;
    bool m_started = false;
    QString m_device_path;
    QString m_error;
    SimRadioPty* m_pty = nullptr;  // lives on the stack of run()
};

}  // namespace tarvex
