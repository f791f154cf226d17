// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+C (SIGINT), a polite kill (SIGTERM) and a closed terminal (SIGHUP)
// while the tool holds the port. Left to their default, they would end the
// tool on the spot with the port still marked for exclusive use; instead the
// handler only writes a byte into a pipe, and the event loop hears of it
// through `interrupted`, so that the command can stop its operation, close
// the port and say what the radio was left with.
//
// On Windows the console's Ctrl+C and Ctrl+Break count as SIGINT: the
// console calls a handler on a thread of its own, which hands the news to
// the event loop.
//
// One watch at a time: the handlers are installed while the object lives and
// the previous ones come back when it goes.

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;

namespace tarvex::cli {

class InterruptSignals : public QObject {
    Q_OBJECT
public:
    static constexpr int kSignalCount = 3;   // SIGINT, SIGTERM, SIGHUP

    InterruptSignals();
    ~InterruptSignals() override;
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // The first of the signals that came, 0 while none has.
    int signal_number() const;
    bool received() const { return signal_number() != 0; }
    // "SIGINT", "SIGTERM" or "SIGHUP".
    static QString signal_name(int signal_number);
    // The tool's exit status after an interruption: 128 plus the signal's
    // number (130 for SIGINT, 143 for SIGTERM, 129 for SIGHUP), as a shell
    // reports a command that a signal ended.
    static int exit_status(int signal_number);

signals:
    // From the event loop, once for the first signal.
    void interrupted(int signal_number);

private:
    // Emits interrupted() for the first signal, once.
    Q_INVOKABLE void report();

#ifndef Q_OS_WIN
    void on_pipe_readable();

    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction old_actions_[kSignalCount] {};
#endif
    bool installed_ = false;
    bool reported_ = false;
};

}  // namespace tarvex::cli
