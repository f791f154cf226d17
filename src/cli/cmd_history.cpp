// SPDX-License-Identifier: GPL-3.0-or-later
// history: the register's records of every operation on a radio, newest first.

#include <QDir>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/radio_id_argument.h"
#include "cli/register_option.h"
#include "cli/text_columns.h"
#include "languages/notice_words.h"
#include "file/csv_text.h"
#include "register/register_history.h"

namespace tarvex::cli {
namespace {

// Lists register records on standard output, as aligned columns or as CSV, and says anything else
// on standard error. run_history turns the options into one RegisterQuery, refusing a bad ID or
// date before the register is read, then hands the query to read_history and formats the entries
// in the order they come back. The flag history.shared decides in both formats whether a record's
// state on the server is shown, and the waiting records are counted while the rows are built.
const CommandOption kRadioIdOption{QString(), QStringLiteral("--radio-id"), QStringLiteral("N"),
                                   QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "only the records of the radio with this ID")};
const CommandOption kPortFilterOption{QString(), QStringLiteral("--port"), QStringLiteral("PORT"),
                                      QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "only the records of this port (COM3, /dev/ttyUSB0)")};
const CommandOption kSinceOption{QString(), QStringLiteral("--since"), QStringLiteral("DATE"),
                                 QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "only records from this local date or time on (2026-12-16, 2026-12-16 21:04)")};
const CommandOption kCsvOption{QString(), QStringLiteral("--csv"), QString(),
                               QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "comma-separated, every field, times in UTC")};

QDateTime since_from(const QString& text)
{
    // The forms with a time are tried first, and fromString must match the whole text: "2026-12-16
    // 21:04" fails the first format for want of seconds and is taken by the second. The text
    // carries no zone and is read as local time.
    const QString trimmed = text.trimmed();
    for (const QString& format : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
                                  QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"), QStringLiteral("yyyy-MM-dd'T'HH:mm")}) {
        const QDateTime time = QDateTime::fromString(trimmed, format);
        if (time.isValid())
            return time;
    }
    // A date alone means the start of that local day, so "2026-12-16" takes in the records of the
    // whole day. Text that fits none of the forms gives an invalid QDateTime, which run_history
    // tests for.
    const QDate date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date.startOfDay() : QDateTime();
}

QStringList csv_fields(const HistoryEntry& entry, bool shared)
{
    // The order here must match kCsvTitles, since titles and fields meet by position alone: a
    // field added to one list needs its partner at the same place in the other. A record without a
    // radio ID gives an empty cell rather than 0, which is an ID in its own right. The cell under
    // on_server is the reverse of waiting, and stays empty when no shared register is involved.
    const RegisterRecord& record = entry.record;
    return {record_time_text(record.time), record.bench, record.user, record.port, record.device,
            record.radio_id ? QString::number(*record.radio_id) : QString(), record.operation, record.plan_file,
            record.plan_sha256, record.backup_file, result_name(record.result), record.last_words,
            QString::number(record.milliseconds), shared ? (entry.waiting ? QStringLiteral("no") : QStringLiteral("yes")) : QString(),
            record.id.toString(QUuid::WithoutBraces)};
}

const QStringList kCsvTitles{QStringLiteral("time"),        QStringLiteral("bench"),       QStringLiteral("user"),
                             QStringLiteral("port"),        QStringLiteral("device"),      QStringLiteral("radio_id"),
                             QStringLiteral("operation"),   QStringLiteral("plan_file"),   QStringLiteral("plan_sha256"),
                             QStringLiteral("backup_file"), QStringLiteral("result"),      QStringLiteral("last_words"),
                             QStringLiteral("milliseconds"), QStringLiteral("on_server"),  QStringLiteral("id")};

int run_history(const CommandArguments& arguments)
{
    RegisterQuery filter;
    if (arguments.has(kRadioIdOption.long_name)) {
        filter.radio_id = radio_id_argument(arguments.value(kRadioIdOption.long_name));
        if (!filter.radio_id) {
            print_line(stderr, radio_id_refusal(arguments.value(kRadioIdOption.long_name)));
            return kExitBadInput;
        }
    }
    filter.port = arguments.value(kPortFilterOption.long_name);
    if (arguments.has(kSinceOption.long_name)) {
        filter.since = since_from(arguments.value(kSinceOption.long_name));
        if (!filter.since.isValid()) {
            print_line(stderr, Tool::tr("--since: \"%1\" is no date; write it as 2026-12-16 or 2026-12-16 21:04.")
                                   .arg(arguments.value(kSinceOption.long_name)));
            return kExitBadInput;
        }
    }
    const RegisterSettings settings = register_settings(arguments);
    const History history = read_history(settings, filter);
    // Problems are reported but do not end the run: the records that could be read are still
    // listed, and the status is then kExitOk.
    for (const QString& problem : history.problems)
        print_line(stderr, problem);
    if (history.entries.isEmpty()) {
        // An empty result counts as a failure when there were problems and the shared register was
        // not read, because "no records" would then claim too much. If the shared register was
        // read, the plain answer stands in spite of the problems.
        if (!history.problems.isEmpty() && !history.shared_read)
            return kExitBadInput;
        print_line(stderr, Tool::tr("No records in the register."));
        return kExitOk;
    }
    int waiting = 0;
    if (arguments.has(kCsvOption.long_name)) {
        QString text = csv_record(kCsvTitles);
        for (const HistoryEntry& entry : history.entries) {
            // The CSV carries last_words as recorded, while the table below passes them through
            // notice_words, so the locale does not change this column for a program that reads it.
            text += csv_record(csv_fields(entry, history.shared));
            waiting += entry.waiting ? 1 : 0;
        }
        print_text(stdout, text);
    } else {
        QStringList titles = history_column_titles();
        // Position 1 is used for this title and for the cell in the rows below; both inserts
        // depend on history.shared, which keeps titles and cells in line.
        if (history.shared)
            titles.insert(1, Tool::tr("Server"));
        QList<QStringList> rows{titles};
        for (const HistoryEntry& entry : history.entries) {
            QStringList columns = history_columns(entry);
            // The radio's last words as the operations said them, in the locale's language.
            columns.last() = notice_words(columns.last());
            if (history.shared)
                columns.insert(1, entry.waiting ? Tool::tr("waiting") : Tool::tr("yes"));
            rows.append(columns);
            waiting += entry.waiting ? 1 : 0;
        }
        print_text(stdout, aligned_columns(rows));
    }
    // This goes to standard error, so that a CSV redirected into a file holds the titles and
    // records alone.
    if (waiting > 0) {
        print_line(stderr, Tool::tr("%1 of these records are not yet on the shared register; they are sent on when"
                                          " the server answers.")
                               .arg(waiting));
    }
    return kExitOk;
}

// Must stay below the options it lists: objects in one file are initialised in the order of their
// definition, and this one reads them while it is being built.
const CommandRegistration history_command{
    {.name = QStringLiteral("history"),
     .synopsis = QStringLiteral("[--radio-id N] [--port PORT] [--since DATE] [--csv] [--register URL]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "list the register's records of every operation on a radio, newest first"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Lists the register's records, newest first: when, on which bench (host) and\n"
         "by whom, the port, the radio's ID, the operation, its result, the plan file,\n"
         "the backup read before a write, the milliseconds and the radio's last words.\n"
         "A backup named here goes back into the radio with 'write FILE'.\n"
         "\n"
         "The register is ~/.local/share/Tarvex/register.sqlite. With a shared register\n"
         "(--register, or the one the window's settings name) every bench's records are\n"
         "listed, and those of this bench that have not reached the server yet are\n"
         "marked \"waiting\". Put the server's password in ~/.pgpass or PGPASSWORD, not\n"
         "in the URL."),
     .options = {kRadioIdOption, kPortFilterOption, kSinceOption, kCsvOption, kRegisterOption},
     .run = at_once(run_history)},
};

}  // namespace
}  // namespace tarvex::cli
