// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/backup_options.h"
#include "cli/console_text.h"

#include "file/backup_folder.h"

namespace tarvex::cli {

// Turns the backup options of a command line into the settings for a write, and a stopped write
// into a console sentence.
QString backup_folder(const CommandArguments& arguments)
{
    return arguments.has(kBackupDirOption.long_name) ? arguments.value(kBackupDirOption.long_name)
                                                     : default_backup_folder();
}

BackupSettings backup_settings(const CommandArguments& arguments, const PortChoice& port)
{
    return {!arguments.has(kNoBackupOption.long_name), backup_folder(arguments),
            port.device.isEmpty() ? QStringLiteral("COM%1").arg(port.number) : port_file_stem(port.device), {}};
}

// Only for a write that did stop: whatever is neither cancelled nor a failed save is worded as a
// failed read.
QString stopped_write_words(const BackedUpWrite& write)
{
    if (write.outcome == OutcomeKind::Cancelled)
        return QStringLiteral("interrupted while it was read for its backup; nothing was written.");
    if (write.stopped == BackedUpWrite::Stop::SaveFailed)
        return write.outcome.detail() + Tool::tr(" Nothing was written.");
    // section() keeps the text before the first full stop and drops the stop itself, so the
    // appended words begin with one.
    QString words = read_failed_question().section(QLatin1Char('.'), 0, 0)
                    + Tool::tr(". Nothing was written; --no-backup writes without a backup.");
    if (!write.outcome.detail().isEmpty())
        words += QLatin1Char(' ') + write.outcome.detail();
    return words;
}

}  // namespace tarvex::cli
