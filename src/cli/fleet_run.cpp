/*
 * Runs radio jobs in rounds on the event loop and turns each outcome into a status line, a log
 * entry, a table row and the tallies. run() builds the jobs and posts their starts; each job's end
 * is queued to radio_done(), which lets the command adjust the outcome before it is logged and
 * counted. The last one to finish posts the caller's continuation, which may start another round.
 * Table rows and failure lines last until print_table(), while the tallies and the log failure
 * carry over to exit_status(). The log has to be open before the first round for its radios to be
 * logged.
 */
#include "cli/fleet_run.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/text_columns.h"

namespace tarvex::cli {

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

FleetRun::FleetRun(QString operation) : operation_(std::move(operation)) {}

FleetRun::~FleetRun() = default;

bool FleetRun::open_log(const QString& path)
{
    QString error;
    log_ = FleetLog::open(path, &error);
    if (log_)
        return true;
    print_error(QStringLiteral("The log \"%1\" cannot be opened: %2.").arg(QDir::toNativeSeparators(path), error));
    return false;
}

void FleetRun::run(const QList<RadioTask>& tasks, const Finish& finish, std::function<void()> then)
{
    // The last round's radios go first, then the stop they listened to.
    jobs_.clear();
    stop_ = std::make_unique<FleetStop>();
    // The stop is the receiver, so replacing it for the next round also drops this connection.
    QObject::connect(&interrupts_, &InterruptSignals::interrupted, stop_.get(), &FleetStop::request);
    // interrupted() is emitted once per watch, so a signal that came before this round would never
    // reach the new stop by itself.
    if (interrupts_.received())
        stop_->request();
    finish_ = finish;
    round_done_ = std::move(then);
    running_ = tasks.size();
    for (const RadioTask& task : tasks) {
        // Held by pointer, so a job keeps its address as the vector grows; the connections below
        // rely on it.
        jobs_.push_back(std::make_unique<RadioJob>(task, *stop_));
        RadioJob* job = jobs_.back().get();
        QObject::connect(job, &RadioJob::status, &board_, &FleetBoard::show_status);
        QObject::connect(job, &RadioJob::progress, &board_, &FleetBoard::show_progress);
        // Queued behind the radio's last status, so the line shows it first.
        QObject::connect(job, &RadioJob::done, &context_, [this, job] { radio_done(*job); }, Qt::QueuedConnection);
    }
    // Every radio starts from the event loop, one after the other, and then
    // they all run side by side on this thread.
    for (const auto& job : jobs_)
        QTimer::singleShot(0, job.get(), &RadioJob::start);
    // With no radios, radio_done() never runs, so the end of the round is posted here.
    if (running_ == 0) {
        finish_ = {};
        QTimer::singleShot(0, &context_, [done = std::exchange(round_done_, {})] { done(); });
    }
}

// The order matters: finish_ may change the outcome, so the result word, log entry, board line and
// tally are taken after it. A radio it turns from Ok to Failed counts as failed.
void FleetRun::radio_done(RadioJob& job)
{
    RadioOutcome outcome = job.outcome();
    LogEntry entry;
    entry.port = job.task().port.label;
    entry.device = job.task().port.device;
    entry.operation = operation_;
    finish_(job.task(), outcome, entry);
    if (outcome.result == RadioResult::Interrupted)
        outcome.detail = QStringLiteral("stopped part-way");
    entry.result = result_word(outcome);
    entry.duration_ms = outcome.duration_ms;
    entry.detail = outcome.detail;
    board_.show_status(job.task().row, outcome.detail);
    // Later radios are still offered to the log after a failure, but the error is printed once.
    if (log_ && !log_->add(entry) && !log_failed_) {
        log_failed_ = true;
        print_error(QStringLiteral("The log \"%1\" could not be written: %2.")
                        .arg(QDir::toNativeSeparators(log_->path()), log_->error()));
    }
    count(job.task(), outcome);
    if (--running_ > 0)
        return;
    finish_ = {};
    // Posted, so that a next round, which destroys the jobs, cannot begin while this one is still
    // in use. The exchange leaves round_done_ empty for that round to fill.
    QTimer::singleShot(0, &context_, [done = std::exchange(round_done_, {})] { done(); });
}

void FleetRun::count(const RadioTask& task, const RadioOutcome& outcome)
{
    const QString port = task.port.device.isEmpty() || task.port.device == task.port.label
                             ? task.port.label
                             : QStringLiteral("%1 (%2)").arg(task.port.label, task.port.device);
    // The row number leads as a hidden sort key, and 12340 ms shows as "12.3 s".
    table_rows_.append({QString::number(task.row), task.port.label, task.port.device.isEmpty() ? QStringLiteral("-") : task.port.device,
                        result_word(outcome), QStringLiteral("%1 s").arg(outcome.duration_ms / 1000.0, 0, 'f', 1),
                        outcome.detail});
    switch (outcome.result) {
    // Verified radios are a subset: three Ok, one of them verified, give succeeded 3 and verified
    // 1.
    case RadioResult::Ok:
        ++succeeded_;
        verified_ += outcome.verified ? 1 : 0;
        return;
    case RadioResult::Failed:
    case RadioResult::NotOpened:
        ++failed_;
        failures_.append(QStringLiteral("%1 failed: %2").arg(port, outcome.detail));
        return;
    // Neither a success nor a failure: the radio gets a table row but is missing from the totals.
    case RadioResult::Interrupted:
        ++interrupted_radios_;
        return;
    }
}

void FleetRun::print_table()
{
    if (table_rows_.isEmpty())
        return;
    // In port order, whatever order the radios finished in.
    std::stable_sort(table_rows_.begin(), table_rows_.end(),
                     [](const QStringList& a, const QStringList& b) { return a.first().toInt() < b.first().toInt(); });
    QList<QStringList> rows{{QStringLiteral("PORT"), QStringLiteral("DEVICE"), QStringLiteral("RESULT"),
                             QStringLiteral("TIME"), QStringLiteral("DETAIL")}};
    for (const QStringList& row : std::as_const(table_rows_))
        rows.append(row.mid(1));
    print_text(stdout, aligned_columns(rows));
    // These come in the order the radios finished, unlike the sorted table.
    for (const QString& failure : std::as_const(failures_))
        print_error(failure);
    table_rows_.clear();
    failures_.clear();
}

void FleetRun::print_totals(const QString& done_word) const
{
    print_line(stderr, QStringLiteral("Radios %1: %2, verified: %3, failed: %4.")
                           .arg(done_word)
                           .arg(succeeded_)
                           .arg(verified_)
                           .arg(failed_));
}

void FleetRun::wait_for_next(const QString& prompt, std::function<void(bool go_on)> then)
{
    print_line(stderr, prompt);
    // Spaces and case are ignored, so " Q " stops the run, while an empty line goes on.
    input_.next_line(interrupts_, [this, then = std::move(then)](InputLines::Outcome line) {
        then(line == InputLines::Outcome::Line && input_.last_line().trimmed().toLower() != "q");
    });
}

int FleetRun::exit_status(const QString& radios_stopped, const QString& between_rounds) const
{
    // An interruption outranks a log failure, which in turn outranks failed radios.
    if (interrupts_.received()) {
        const int number = interrupts_.signal_number();
        print_error(QStringLiteral("Interrupted by %1: %2")
                        .arg(InterruptSignals::signal_name(number),
                             interrupted_radios_ > 0 ? radios_stopped : between_rounds));
        return InterruptSignals::exit_status(number);
    }
    if (log_failed_)
        return kExitBadInput;
    return failed_ > 0 ? kExitRadioFailed : kExitOk;
}

}  // namespace tarvex::cli
