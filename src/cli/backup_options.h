// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backup before a write, on the command line: --no-backup, --backup-dir
// DIR, and how a write that stopped for its backup is told on the console.

#include <QString>

#include "cli/command_table.h"
#include "cli/port_argument.h"
#include "ops/backed_up_write.h"

namespace tarvex::cli {

// Inline, so that they are made before the command registrations of every
// file that includes this one (the write commands list them).
inline const CommandOption kNoBackupOption{QString(), QStringLiteral("--no-backup"), QString(),
                                           QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "write without reading the radio into a backup first")};
inline const CommandOption kBackupDirOption{
    QString(), QStringLiteral("--backup-dir"), QStringLiteral("DIR"),
    QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the backups folder (default ~/.local/share/Tarvex/backups)")};

// The folder --backup-dir names, or the program's own backups folder.
QString backup_folder(const CommandArguments& arguments);

// The backup settings of a write through `port`: "COM3" for a port number,
// "pts-4" for the device /dev/pts/4.
BackupSettings backup_settings(const CommandArguments& arguments, const PortChoice& port);

// Why a write stopped before it began, for the console: the radio could not
// be read (naming --no-backup) or the backup could not be saved.
QString stopped_write_words(const BackedUpWrite& write);

}  // namespace tarvex::cli
