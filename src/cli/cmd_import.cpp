// import: a CSV frequency list into a channel file.

#include <QDir>
#include <QFile>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/output_file.h"
#include "file/channel_csv.h"
#include "file/channel_file.h"

namespace tarvex::cli {
namespace {

// Turns a CSV list into a channel file in one pass: the output target is settled first, then the
// list is read whole, converted on top of a default plan and handed on as bytes. The conversion's
// report goes to standard error whether or not the import succeeds, and a refused import ends
// before put_output is reached. The registration at the end wraps the function in at_once, because
// it returns its exit status itself.
const QString kChannelFile = QStringLiteral("The channel file");

int run_import(const CommandArguments& arguments)
{
    // Settled before the list is opened, so an unusable output ends the command without any
    // conversion work.
    const std::optional<Output> output = output_of(arguments, kChannelFile);
    if (!output)
        return kExitBadInput;

    const QString path = arguments.positionals.first();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Both texts go into one arg() call, which fills them in a single pass; chained calls
        // would also replace a "%2" that happens to stand in the path.
        print_error(QStringLiteral("The list \"%1\" cannot be read: %2.")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
        return kExitBadInput;
    }
    const CsvImport import = import_csv(file.readAll(), ChannelPlan());
    const QStringList report = csv_import_report(import);
    if (import.refused) {
        print_error(QStringLiteral("Nothing was imported from \"%1\":").arg(QDir::toNativeSeparators(path)));
        for (const QString& line : report)
            print_line(stderr, printable_text(line));
        return kExitBadInput;
    }
    // Warnings of an accepted import. They must stay off standard output, which may be carrying
    // the channel file itself.
    for (const QString& line : report)
        print_line(stderr, printable_text(line));
    return put_output(*output, kChannelFile, channel_file_bytes(import.plan));
}

// Both argument bounds are 1, which run_import relies on when it takes positionals.first() without
// a check.
const CommandRegistration import_command{
    {.name = QStringLiteral("import"),
     .synopsis = QStringLiteral("IN.csv [-o FILE]"),
     .summary = QStringLiteral("turn a CSV frequency list into a channel file"),
     .help = QStringLiteral(
         "Reads a CSV frequency list (the column layout of \"export\"; columns found by\n"
         "their header names in any order, missing ones taking their neutral values) and\n"
         "writes a channel file: the rows with a frequency, in ascending Location order,\n"
         "become channels 1, 2, ... and set the number of channels; the rest is the\n"
         "default plan. A code that only the Professional list holds makes the plan\n"
         "\"2:Professional\".\n"
         "\n"
         "Nothing is written, and the exit status is 2, when a row cannot be held exactly:\n"
         "a frequency outside 400 to 490 MHz or off the 5 and 6.25 kHz rasters, a code in\n"
         "neither code list, reverse squelch, Duplex \"off\", a mode other than FM or NFM,\n"
         "a number that does not read; every such row is listed by its Location. Rows\n"
         "past the 25th, names, comments and other columns the radio has no place for are\n"
         "left out with a warning on standard error."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("FILE"),
                  QStringLiteral("the channel file to write (\"-\": standard output)")}},
     .min_arguments = 1,
     .max_arguments = 1,
     .run = at_once(run_import)},
};

}  // namespace
}  // namespace tarvex::cli
