// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fleet forms of write, read and id share from the first round to
// the last: the board, the signals that interrupt the run, the log, the
// tally of radios, and the rounds themselves.
//
// A round runs every radio side by side on the main thread (ops/fleet_run.h)
// and reports its end once the last radio has finished; SIGINT, SIGTERM or
// SIGHUP meanwhile cancel every radio still running. Each radio is logged
// and counted the moment it finishes.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "cli/fleet_board.h"
#include "cli/fleet_log.h"
#include "cli/input_lines.h"
#include "cli/interrupt_signals.h"
#include "ops/fleet_run.h"

namespace tarvex::cli {

class FleetConsole {
public:
    // `operation`: the operation's name in the log ("write", "read", "id write").
    explicit FleetConsole(QString operation);
    ~FleetConsole();

    // Opens the log named by --log, if any. False (said why) when it cannot be opened.
    bool open_log(const QString& path);

    FleetBoard& board() { return board_; }
    InputLines& input() { return input_; }
    const InterruptSignals& interrupts() const { return interrupts_; }
    bool interrupted() const { return interrupts_.received(); }

    // Called in the main thread as each radio finishes, before it is logged
    // and counted: the command may finish the radio's work (a read saves its
    // file) and fill in the log's plan and ID fields.
    using Finish = std::function<void(const RadioTask& task, RadioOutcome& outcome, LogEntry& entry)>;

    // Runs the radios side by side; `then` hears from the event loop once
    // the last has finished. One round at a time.
    void run(const QList<RadioTask>& tasks, const Finish& finish, std::function<void()> then);

    // The radios of the rounds since the last table, as a table on standard
    // output, and a line on stderr for each that failed.
    void print_table();
    // "Radios written: 3, verified: 0, failed: 1." on stderr.
    void print_totals(const QString& done_word) const;

    // Asks the technician to connect the next radios (Enter, or a line on
    // standard input); `then` hears false when the run is to stop: "q", the
    // end of standard input, or an interruption.
    void wait_for_next(const QString& prompt, std::function<void(bool go_on)> then);

    // The exit status of the whole run. After an interruption it says what
    // the radios were left with: `radios_stopped` when the signal stopped
    // radios at work, `between_rounds` when it came while none was (at the
    // prompt for the next radios, or after the last had finished).
    int exit_status(const QString& radios_stopped, const QString& between_rounds) const;

    int succeeded() const { return succeeded_; }
    int verified() const { return verified_; }
    int failed() const { return failed_; }

private:
    void count(const RadioTask& task, const RadioOutcome& outcome);
    void radio_done(const RadioTask& task, RadioOutcome outcome);

    QString operation_;
    InterruptSignals interrupts_;
    FleetBoard board_;
    InputLines input_;
    std::unique_ptr<FleetLog> log_;
    bool log_failed_ = false;
    QList<QStringList> table_rows_;  // the radio's row number first, then the table's columns
    QStringList failures_;          // since the last table: "COM2 (/dev/pts/4): why"
    int succeeded_ = 0;
    int verified_ = 0;
    int failed_ = 0;
    int interrupted_radios_ = 0;
    Finish finish_;
    std::function<void()> round_done_;
    // Last in, first out: the radios let go of their ports before the
    // signal handlers go.
    FleetRun fleet_;
};

// The word for an outcome in the log and the table: ok, verified, failed,
// not-opened, interrupted.
QString result_word(const RadioOutcome& outcome);

}  // namespace tarvex::cli
