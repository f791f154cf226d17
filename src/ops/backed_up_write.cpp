// SPDX-License-Identifier: GPL-3.0-or-later
// The read and the save that come before every write.

#include "ops/backed_up_write.h"

#include <memory>

#include "file/backup_folder.h"
#include "ops/end_words.h"
#include "ops/plan_operations.h"
#include "ops/write_refusal.h"
#include "ops/radio_check.h"

namespace tarvex {
namespace {

// Why the read for the backup failed: the read's own sentence says what went
// unanswered; the words of its end otherwise.
QString why_backup_failed(const Outcome& read)
{
    return read.detail().isEmpty() ? end_words(EndOf::Read, read) : read.detail();
}

// Nothing when no backup is read (backups off, the link busy, a plan the
// write refuses: it is left to say so itself, and the radio is not read for nothing); a stop when the folder cannot take it; otherwise an empty
// result, and the read comes next.
std::optional<BackedUpWrite> backup_read_wanted(PlanOperations& link, const BackupSettings& settings)
{
    if (!settings.enabled || link.busy() || write_refusal(link.plan()))
        return std::nullopt;
    // A folder that cannot take the backup stops the write before the radio is asked.
    if (const std::optional<QString> problem = backup_folder_problem(settings.folder)) {
        BackedUpWrite stopped;
        stopped.stopped = BackedUpWrite::Stop::SaveFailed;
        stopped.outcome = Outcome(OutcomeKind::FileFailed, *problem);
        return stopped;
    }
    if (LinkLog* log = link.log())
        log->name_next_operation(QStringLiteral("backup before write"));
    return BackedUpWrite{};
}

// Once the read of `reading` has ended with `read` (`why_not`: its words when
// it failed): the backup saved, or the stop that writes nothing, handed to
// `then` (once the question, if asked, has been answered).
void keep_backup(const BackupSettings& settings, const RadioReading& reading, const QString& why_not,
                 const WriteWithoutBackup& ask, BackedUpWriteHandler then)
{
    const Outcome& read = reading.result;
    BackedUpWrite result;
    if (read == OutcomeKind::Cancelled) {
        result.stopped = BackedUpWrite::Stop::ReadFailed;
        result.outcome = Outcome(read.kind(), read.detail());
        return then(result);
    }
    if (!read) {
        BackedUpWrite refused;
        refused.stopped = BackedUpWrite::Stop::ReadFailed;
        refused.outcome = Outcome(read.kind(), why_not);
        if (!ask)
            return then(refused);
        return ask(why_not, [refused, then = std::move(then)](bool write_anyway) {
            then(write_anyway ? BackedUpWrite{} : refused);
        });
    }
    result.radio_id = reading.radio_id;
    const SavedBackup saved =
        save_backup(settings.folder, settings.port_stem, reading.plan, QDateTime::currentDateTime(), reading.radio_id);
    if (saved.path.isEmpty()) {
        result.stopped = BackedUpWrite::Stop::SaveFailed;
        result.outcome = Outcome(OutcomeKind::FileFailed, saved.problem);
        return then(result);
    }
    result.backup_path = saved.path;
    if (settings.saved)
        settings.saved(saved.path, reading.radio_id);
    then(result);
}

}  // namespace

QString read_failed_question()
{
    return QStringLiteral("The radio could not be read, so no backup was made. Write without a backup?");
}

void back_up_before_write(PlanOperations& link, const BackupSettings& settings, const WriteWithoutBackup& ask,
                          BackedUpWriteHandler then)
{
    const std::optional<BackedUpWrite> wanted = backup_read_wanted(link, settings);
    if (!wanted || wanted->stopped != BackedUpWrite::Stop::None)
        return then(wanted.value_or(BackedUpWrite{}));
    read_radio_plan(link, link.plan(), ReadOkBox::Show,
                    [&link, settings, ask, then = std::move(then)](const RadioReading& reading) mutable {
                        // The read's boxes are kept back: the write, or the
                        // question or refusal that replaces it, speaks instead.
                        link.host().tell(reading.result, Host::Boxes::KeepBack);
                        keep_backup(settings, reading, why_backup_failed(reading.result), ask, std::move(then));
                    });
}

void write_with_backup(PlanOperations& link, const BackupSettings& settings, const WriteWithoutBackup& ask,
                       BackedUpWriteHandler then)
{
    back_up_before_write(link, settings, ask, [&link, then = std::move(then)](const BackedUpWrite& kept) {
        if (kept.stopped != BackedUpWrite::Stop::None)
            return then(kept);
        link.start_then([&link] { return link.start_write(); },
                        [kept, then](const Outcome& written) {
                            BackedUpWrite result = kept;
                            result.outcome = written;
                            then(result);
                        });
    });
}

}  // namespace tarvex
