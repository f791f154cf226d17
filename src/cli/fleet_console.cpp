// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fleet_console.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <utility>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/text_columns.h"
#include "languages/notice_words.h"
#include "ops/radio_id_request.h"

namespace tarvex::cli {

// Runs rounds of radios and turns each outcome into a log entry, a board status, a table row and a
// tally. run stores the command's two callbacks and starts the round; radio_done then handles each
// finished radio, and the end of the round calls the stored continuation, which may start another.
// Table rows and failure texts gather until print_table empties them, while the counters last for
// the whole run and feed print_totals and exit_status.
QString result_word(const RadioOutcome& outcome)
{
    switch (outcome.result) {
    case RadioResult::Ok:
        return outcome.verified ? QStringLiteral("verified") : QStringLiteral("ok");
    case RadioResult::Failed:
        return QStringLiteral("failed");
    case RadioResult::NotOpened:
        return QStringLiteral("not-opened");
    case RadioResult::Interrupted:
        return QStringLiteral("interrupted");
    }
    return QStringLiteral("failed");
}

// Wires the signals once for all rounds. The handlers for finished radios and rounds have fleet_
// as their context object, so they are disconnected when it is destroyed, which happens before the
// other members go.
FleetConsole::FleetConsole(QString operation) : operation_(std::move(operation))
{
    // The operations word a radio's status in the program's own texts; the board shows it in the locale's language.
    QObject::connect(&fleet_, &FleetRun::status, &board_,
                     [this](int row, const QString& text) { board_.show_status(row, notice_words(text)); });
    QObject::connect(&fleet_, &FleetRun::progress, &board_, &FleetBoard::show_progress);
    QObject::connect(&fleet_, &FleetRun::radio_finished, &fleet_,
                     [this](const RadioTask& task, const RadioOutcome& outcome) { radio_done(task, outcome); });
    QObject::connect(&fleet_, &FleetRun::round_finished, &fleet_, [this] {
        // Both callbacks are let go before the continuation runs, because it may call run again
        // and store new ones that must not be wiped. Clearing them also frees what they captured:
        // an ID series holds a shared pointer to the object that owns this console, and would
        // otherwise keep itself alive.
        finish_ = {};
        if (auto done = std::exchange(round_done_, {}))
            done();
    });
    QObject::connect(&interrupts_, &InterruptSignals::interrupted, &fleet_, &FleetRun::stop);
}

FleetConsole::~FleetConsole() = default;

bool FleetConsole::open_log(const QString& path)
{
    QString error;
    // Without a log, whether none was asked for or opening failed, log_ stays null and radio_done
    // skips the logging.
    log_ = FleetLog::open(path, &error);
    if (log_)
        return true;
    print_error(Tool::tr("The log \"%1\" cannot be opened: %2.").arg(QDir::toNativeSeparators(path), error));
    return false;
}

// `finish` must hold a function, since radio_done calls it unchecked; `then` may be empty.
void FleetConsole::run(const QList<RadioTask>& tasks, const Finish& finish, std::function<void()> then)
{
    finish_ = finish;
    round_done_ = std::move(then);
    fleet_.run(tasks);
    // A signal that came before this round has already been emitted and will not stop it, so the
    // flag is looked at once the radios have started.
    if (interrupts_.received())
        fleet_.stop();
}

// Takes the outcome by value because the command's callback and the wording below change it before
// it is logged, shown and counted.
void FleetConsole::radio_done(const RadioTask& task, RadioOutcome outcome)
{
    LogEntry entry;
    entry.port = task.port.label;
    entry.device = task.port.device;
    entry.operation = operation_;
    // Runs before anything reads the result: the callback may turn a success into a failure, and
    // the log, the table and the tally must all agree with that.
    finish_(task, outcome, entry);
    // An interrupted radio whose job says nothing of what it holds.
    if (outcome.result == RadioResult::Interrupted && outcome.detail.isEmpty())
        outcome.detail = Tool::tr("stopped part-way");
    // The last words are for people, in the locale's language; the result word stays for scripts.
    outcome.detail = notice_words(outcome.detail);
    // The radio's own ID, as it told it; an ID write's line names the ID it wrote.
    if (entry.id.isEmpty() && outcome.radio_id)
        entry.id = QString::number(*outcome.radio_id);
    entry.result = result_word(outcome);
    entry.duration_ms = outcome.duration_ms;
    entry.detail = outcome.detail;
    // The ID in brackets is for the board alone; the log has its own ID field and keeps the bare
    // detail.
    board_.show_status(task.row, outcome.radio_id ? QStringLiteral("%1 (%2)").arg(outcome.detail, radio_id_words(outcome.radio_id))
                                                  : outcome.detail);
    // add is called before log_failed_ is tested, so later radios are still offered to the log
    // after a failure, but the message appears once.
    if (log_ && !log_->add(entry) && !log_failed_) {
        log_failed_ = true;
        print_error(Tool::tr("The log \"%1\" could not be written: %2.")
                        .arg(QDir::toNativeSeparators(log_->path()), log_->error()));
    }
    count(task, outcome);
}

void FleetConsole::count(const RadioTask& task, const RadioOutcome& outcome)
{
    const QString port = task.port.device.isEmpty() || task.port.device == task.port.label
                             ? task.port.label
                             : QStringLiteral("%1 (%2)").arg(task.port.label, task.port.device);
    // The row number leads as a sort key and is cut off when printed. It is compared as a number,
    // so row 10 follows row 2. A duration of 12340 ms reads "12.3 s".
    table_rows_.append({QString::number(task.row), task.port.label, task.port.device.isEmpty() ? QStringLiteral("-") : task.port.device,
                        outcome.radio_id ? QString::number(*outcome.radio_id) : QStringLiteral("-"), result_word(outcome), QStringLiteral("%1 s").arg(outcome.duration_ms / 1000.0, 0, 'f', 1),
                        outcome.detail});
    // An interrupted radio adds to neither succeeded_ nor failed_, though it has its table row; a
    // port that could not be opened counts as failed.
    switch (outcome.result) {
    case RadioResult::Ok:
        ++succeeded_;
        verified_ += outcome.verified ? 1 : 0;
        return;
    case RadioResult::Failed:
    case RadioResult::NotOpened:
        ++failed_;
        failures_.append(Tool::tr("%1 failed: %2").arg(port, outcome.detail));
        return;
    case RadioResult::Interrupted:
        ++interrupted_radios_;
        return;
    }
}

// Can cover several calls of run, as in an ID series that runs its radios one by one. Clearing the
// rows and failures at the end keeps them out of the next table.
void FleetConsole::print_table()
{
    if (table_rows_.isEmpty())
        return;
    // In port order, whatever order the radios finished in.
    std::stable_sort(table_rows_.begin(), table_rows_.end(),
                     [](const QStringList& a, const QStringList& b) { return a.first().toInt() < b.first().toInt(); });
    QList<QStringList> rows{{QStringLiteral("PORT"), QStringLiteral("DEVICE"), QStringLiteral("ID"), QStringLiteral("RESULT"),
                             QStringLiteral("TIME"), QStringLiteral("DETAIL")}};
    for (const QStringList& row : std::as_const(table_rows_))
        rows.append(row.mid(1));
    print_text(stdout, aligned_columns(rows));
    for (const QString& failure : std::as_const(failures_))
        print_error(failure);
    table_rows_.clear();
    failures_.clear();
}

void FleetConsole::print_totals(const QString& done_word) const
{
    print_line(stderr, Tool::tr("Radios %1: %2, verified: %3, failed: %4.")
                           .arg(done_word)
                           .arg(succeeded_)
                           .arg(verified_)
                           .arg(failed_));
}

void FleetConsole::wait_for_next(const QString& prompt, std::function<void(bool go_on)> then)
{
    print_line(stderr, prompt);
    input_.next_line(interrupts_, [this, then = std::move(then)](InputLines::Outcome line) {
        // An empty line goes on, and "q" stops in either case and with blanks around it. Any
        // outcome other than a line stops too.
        then(line == InputLines::Outcome::Line && input_.last_line().trimmed().toLower() != "q");
    });
}

int FleetConsole::exit_status(const QString& radios_stopped, const QString& between_rounds) const
{
    // An interruption outranks a log failure, and that outranks failed radios: with one failed
    // radio and an unwritable log the status is kExitBadInput, not kExitRadioFailed.
    if (interrupts_.received()) {
        const int number = interrupts_.signal_number();
        print_error(Tool::tr("Interrupted by %1: %2")
                        .arg(InterruptSignals::signal_name(number),
                             interrupted_radios_ > 0 ? radios_stopped : between_rounds));
        return InterruptSignals::exit_status(number);
    }
    if (log_failed_)
        return kExitBadInput;
    return failed_ > 0 ? kExitRadioFailed : kExitOk;
}

}  // namespace tarvex::cli
