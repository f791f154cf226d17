// SPDX-License-Identifier: GPL-3.0-or-later
// The bench window's rounds: the write of the main window's plan into every
// radio at once, the read of every radio into a folder, and the ID series
// across the rows. Each round hands its radios to the fleet's run and hears
// each one's end as it comes.

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <limits>

#include "file/backup_folder.h"
#include "file/channel_file.h"
#include "file/file_digest.h"
#include "file/free_file_name.h"
#include "ops/service_operations.h"
#include "ui/bench_rows.h"
#include "ui/bench_window.h"
#include "ui/bench_words.h"
#include "ui/dialogs.h"

namespace tarvex {
namespace {

// The backups of a radio are named by its port: "COM3", or "pts-4" for a device given outright.
QString backup_stem(const FleetPort& port)
{
    return port.choice.device.isEmpty() ? QStringLiteral("COM%1").arg(port.choice.number)
                                        : port_file_stem(port.choice.device);
}

}  // namespace

QList<RadioTask> BenchWindow::tasks(FleetOperation operation) const
{
    QList<RadioTask> tasks;
    for (int row = 0; row < rows_->rowCount(); ++row) {
        RadioTask task;
        task.row = row;
        task.port = rows_->row(row).port;
        task.operation = operation;
        task.time_scale = options_.time_scale;
        task.backup.enabled = false;
        task.records = options_.records;
        tasks.append(task);
    }
    return tasks;
}

void BenchWindow::begin(Round round)
{
    round_ = round;
    last_round_ = round;
    stopping_ = false;
    rows_->clear_round();
    show_note({});
    follow_state();
    if (options_.round_running)
        options_.round_running(true);
}

// --- Write All --------------------------------------------------------------

void BenchWindow::write_all()
{
    if (running() || rows_->rowCount() == 0 || !options_.plan_to_write)
        return;
    const std::optional<ChannelPlan> plan = options_.plan_to_write();
    if (!plan)
        return;
    const QString folder = options_.backup_folder.isEmpty() ? default_backup_folder() : options_.backup_folder;
    // A backups folder that cannot take the backups stops the round before any radio is asked.
    if (const std::optional<QString> problem = backup_folder_problem(folder)) {
        options_.dialogs->message(this, *problem + QLatin1Char(' ') + tr("Nothing was written."), tr("NOTE"),
                                  MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    plan_ = *plan;
    verify_ = options_.verify_after_write && options_.verify_after_write();
    begin(Round::Write);
    start_write_round();
}

void BenchWindow::start_write_round()
{
    const QString folder = options_.backup_folder.isEmpty() ? default_backup_folder() : options_.backup_folder;
    QList<RadioTask> round = tasks(FleetOperation::Write);
    // Every radio's record names the plan as it was sent: hashed as a save would write it.
    const RecordedPlan recorded{options_.plan_name ? options_.plan_name() : QString(),
                                sha256_hex(channel_file_bytes(plan_))};
    for (RadioTask& task : round) {
        task.plan = plan_;
        task.recorded_plan = recorded;
        task.verify = verify_;
        task.backup = BackupSettings{true, folder, backup_stem(task.port), {}};
        // Nobody is asked to write a radio that could not be backed up: it is not written.
        // Worded in the program's own texts, as the operations word theirs,
        // so that the row says it in whatever language is chosen later.
        task.stopped_words = [](const BackedUpWrite& stopped) {
            if (stopped.stopped == BackedUpWrite::Stop::SaveFailed)
                return stopped.outcome.detail();
            return QStringLiteral("The radio could not be read, so no backup was made. %1").arg(stopped.outcome.detail());
        };
    }
    fleet_.run(round);
}

// --- Read All ---------------------------------------------------------------

void BenchWindow::read_all()
{
    if (running() || rows_->rowCount() == 0)
        return;
    const std::optional<QString> folder =
        options_.dialogs->folder_name(this, tr("Folder for the radios' plans"), read_folder_);
    if (!folder || folder->isEmpty())
        return;
    const QFileInfo chosen(*folder);
    if ((chosen.exists() && !chosen.isDir()) || !QDir().mkpath(*folder)) {
        options_.dialogs->message(this, tr("The folder \"%1\" cannot be used; no radio was read.")
                                            .arg(QDir::toNativeSeparators(*folder)),
                                  tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    read_folder_ = *folder;
    begin(Round::Read);
    start_read_round();
}

void BenchWindow::start_read_round()
{
    fleet_.run(tasks(FleetOperation::Read));
}

QString BenchWindow::free_file_name(const RadioTask& task) const
{
    return free_file_path(read_folder_, port_file_stem(task.port.label));
}

// --- Write IDs --------------------------------------------------------------

void BenchWindow::write_ids()
{
    if (running() || rows_->rowCount() == 0)
        return;
    const std::optional<quint32> first = parse_id_text(first_id_->text());
    if (!first) {
        options_.dialogs->message(this, tr("\"%1\" is no radio ID: type a number from 0 to 4294967295.")
                                            .arg(first_id_->text()),
                                  tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    next_id_ = *first;
    ids_exhausted_ = false;
    begin(Round::Ids);
    id_row_ = 0;
    start_id_radio();
}

// The radios of an ID series go one after the other, not at once: the ID a
// radio gets depends on whether the radio before it took its own. An ID
// counts as used only once the radio gives it back, so a radio that fails
// leaves its ID to the next one, and no ID is lost or used twice.
void BenchWindow::start_id_radio()
{
    RadioTask task = tasks(FleetOperation::WriteId).value(id_row_);
    task.id = next_id_;
    fleet_.run({task});
}

// --- every round ------------------------------------------------------------

void BenchWindow::next_round()
{
    if (running())
        return;
    switch (last_round_) {
    case Round::None:
        return;
    case Round::Write:
        // The plan as the main window holds it now, checked again.
        return write_all();
    case Round::Read:
        begin(Round::Read);
        return start_read_round();
    case Round::Ids:
        if (ids_exhausted_) {
            show_note([] { return tr("The series has reached the largest ID, 4294967295."); });
            return;
        }
        first_id_->setText(QString::number(next_id_));
        return write_ids();
    }
}

void BenchWindow::stop()
{
    if (!running() || stopping_)
        return;
    stopping_ = true;
    fleet_.stop();
    follow_state();
}

void BenchWindow::radio_finished(const RadioTask& task, RadioOutcome outcome)
{
    QString saved_as;   // a read: the file the radio's plan went into
    if (task.operation == FleetOperation::Read && outcome.result == RadioResult::Ok) {
        const QString path = free_file_name(task);
        const Outcome saved = save_channel_file(path, outcome.plan);
        if (saved) {
            saved_as = QDir::toNativeSeparators(path);
        } else {
            outcome.result = RadioResult::Failed;
            outcome.detail = saved.detail();
        }
    }
    if (task.operation == FleetOperation::WriteId && outcome.result == RadioResult::Ok) {
        rows_->set_radio_id(task.row, QString::number(task.id));
        ids_exhausted_ = task.id == std::numeric_limits<quint32>::max();
        next_id_ = next_id(task.id);
        first_id_->setText(QString::number(next_id_));
    }
    if (outcome.result == RadioResult::NotOpened)
        rows_->set_status(task.row, outcome.detail);
    rows_->set_result(task.row, [task, outcome, saved_as]() mutable {
        if (!saved_as.isEmpty())
            outcome.detail = tr("Saved as \"%1\"").arg(saved_as);
        return BenchWords::result_text(task, outcome);
    });
    count(task, outcome);
}

void BenchWindow::count(const RadioTask& task, const RadioOutcome& outcome)
{
    switch (outcome.result) {
    case RadioResult::Ok:
        switch (task.operation) {
        case FleetOperation::Write:
            ++counts_.written;
            counts_.verified += outcome.verified ? 1 : 0;
            break;
        case FleetOperation::Read: ++counts_.read; break;
        case FleetOperation::WriteId: ++counts_.ids_written; break;
        }
        break;
    case RadioResult::Failed:
    case RadioResult::NotOpened:
        ++counts_.failed;
        break;
    case RadioResult::Interrupted:
        break;
    }
    show_counts();
}

void BenchWindow::round_ended()
{
    // An ID series goes on with the next row until every row has had its turn.
    if (round_ == Round::Ids && !stopping_ && !ids_exhausted_ && ++id_row_ < rows_->rowCount())
        return start_id_radio();
    if (round_ == Round::Ids) {
        // Rows the series did not reach (a stop, the largest ID given out) say so.
        RadioOutcome not_reached;
        not_reached.result = RadioResult::Interrupted;
        const QList<RadioTask> series = tasks(FleetOperation::WriteId);
        for (int row = id_row_ + 1; row < rows_->rowCount(); ++row)
            rows_->set_result(row, [task = series.at(row), not_reached] { return BenchWords::result_text(task, not_reached); });
        show_note([id = next_id_] { return tr("Next free ID: %1").arg(id); });
    }
    round_ = Round::None;
    stopping_ = false;
    follow_state();
    if (options_.round_running)
        options_.round_running(false);
    emit round_finished();
}

}  // namespace tarvex
