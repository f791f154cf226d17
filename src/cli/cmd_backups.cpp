// SPDX-License-Identifier: GPL-3.0-or-later
// backups: the radios' plans saved before each write, newest first.

#include <QDir>

#include "cli/backup_options.h"
#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/radio_id_argument.h"
#include "cli/text_columns.h"
#include "file/backup_folder.h"

namespace tarvex::cli {
namespace {

// Lists the saved backups as a table, narrowed by port and radio ID when those options are given.
// run_backups turns the options into a folder, a port stem and an optional ID, and list_backups
// does the selecting. The table goes to standard output, while refusals, damaged files and an
// empty result are told on standard error, so a script reads nothing but the table.
const CommandOption kPortFilterOption{QString(), QStringLiteral("--port"), QStringLiteral("PORT"),
                                      QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "only the backups of this port (COM3, /dev/ttyUSB0)")};

const CommandOption kRadioIdFilterOption{QString(), QStringLiteral("--radio-id"), QStringLiteral("N"),
                                         QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "only the backups of the radio with this ID")};

int run_backups(const CommandArguments& arguments)
{
    const QString folder = backup_folder(arguments);
    // The same conversion backup_settings applies to a device, so /dev/pts/4 is looked up as
    // pts-4.
    const QString port = port_file_stem(arguments.value(kPortFilterOption.long_name));
    // Left unset, it means no ID filter, which keeps that case apart from the number 0.
    std::optional<quint32> radio_id;
    if (arguments.has(kRadioIdFilterOption.long_name)) {
        radio_id = radio_id_argument(arguments.value(kRadioIdFilterOption.long_name));
        // An ID that cannot be read must end the command here: passed on unset, it would list the
        // backups of other radios too.
        if (!radio_id) {
            print_line(stderr, radio_id_refusal(arguments.value(kRadioIdFilterOption.long_name)));
            return kExitBadInput;
        }
    }
    const QList<BackupEntry> entries = list_backups(folder, port, radio_id);
    // Finding nothing is no error. With --port /dev/pts/4 and --radio-id 7 the sentence begins "No
    // backups of pts-4 of radio ID 7".
    if (entries.isEmpty()) {
        QString whose;
        if (!port.isEmpty())
            whose += Tool::tr(" of ") + port;
        if (radio_id)
            whose += Tool::tr(" of radio ID %1").arg(*radio_id);
        print_line(stderr, Tool::tr("No backups%1 in \"%2\".").arg(whose, QDir::toNativeSeparators(folder)));
        return kExitOk;
    }
    QList<QStringList> rows{backup_column_titles() << QStringLiteral("File")};
    for (const BackupEntry& entry : entries) {
        // The path goes last in each row, under the "File" title added above; both must change
        // together.
        rows.append(backup_columns(entry) << QDir::toNativeSeparators(entry.path));
        if (!entry.problem.isEmpty())
            print_line(stderr, entry.problem);
    }
    print_text(stdout, aligned_columns(rows));
    return kExitOk;
}

// Has to stay below the two filter options, since the objects of one file are initialized in the
// order they are written.
const CommandRegistration backups_command{
    {.name = QStringLiteral("backups"),
     .synopsis = QStringLiteral("[--port PORT] [--radio-id N] [--backup-dir DIR]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "list the backups made before each write, newest first"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Lists the backups that every write makes of what the radio held before it,\n"
         "newest first: the time, the port, the radio's ID (when it told one), the\n"
         "number of channels, channel 1's Rx frequency and the file. Each file is an\n"
         "ordinary channel file: 'write FILE'\n"
         "puts that plan back into a radio. A file that is no complete channel file\n"
         "is listed as damaged, with the reason on standard error.\n"
         "\n"
         "The backups folder is ~/.local/share/Tarvex/backups unless --backup-dir\n"
         "names another; it keeps the newest 10 backups of every radio (by its ID, or\n"
         "by its port for a radio without one) and every backup of the last 30 days."),
     .options = {kPortFilterOption, kRadioIdFilterOption, kBackupDirOption},
     .run = at_once(run_backups)},
};

}  // namespace
}  // namespace tarvex::cli
