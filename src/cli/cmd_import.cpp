// SPDX-License-Identifier: GPL-3.0-or-later
// import: a CSV frequency list into a channel file.

#include <QDir>
#include <QFile>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/output_file.h"
#include "file/channel_csv.h"
#include "file/channel_file.h"
#include "file/stock_lists.h"

namespace tarvex::cli {
namespace {

// Turns a CSV frequency list, given as a file or picked by name from the stock lists, into the
// bytes of a channel file. run_import settles the output, lets list_path find the source, reads it
// and has import_csv work from a default plan. The import report goes to standard error whether or
// not the list is refused, but put_output is reached only when it is not, so nothing is written
// from a refused list. With --list and no name, the stock lists are printed instead.
const char* const kChannelFile = QT_TRANSLATE_NOOP("tarvex::cli::Tool", "The channel file");
// Works as a switch: the name after it is an ordinary positional argument, so the same place holds
// a file path without the switch and a stock list's name with it.
const QString kListOption = QStringLiteral("--list");

QString known_lists()
{
    QStringList names;
    for (const StockList& list : stock_lists())
        names.append(list.name);
    return names.join(QStringLiteral(", "));
}

// `--list` alone: the stock lists, one a line, and where they are.
int print_stock_lists()
{
    const QString folder = stock_list_folder();
    for (const StockList& list : stock_lists()) {
        const QString path = stock_list_path(list);
        // An empty path and a path without a file both count as missing. Such a list is still
        // printed, with a mark, so that its name and profile stay visible.
        const bool there = !path.isEmpty() && QFile::exists(path);
        // Padding to 13 fills up short names and does not cut longer ones: "pmr446" gets seven
        // spaces, then the two of the format.
        print_line(stdout, QStringLiteral("%1  %2  (profile %3)%4")
                               .arg(list.name.leftJustified(13), list.title, list.profile_key,
                                    there ? QString() : QStringLiteral("  missing")));
    }
    print_line(stderr, folder.isEmpty() ? Tool::tr("The folder of the stock lists is missing.")
                                        : Tool::tr("Stock lists: %1").arg(QDir::toNativeSeparators(folder)));
    // The status depends on the folder alone; a single missing list is marked above and still
    // gives kExitOk.
    return folder.isEmpty() ? kExitBadInput : kExitOk;
}

// The file to import: IN.csv, or the stock list --list names.
std::optional<QString> list_path(const CommandArguments& arguments)
{
    if (!arguments.has(kListOption))
        return arguments.positionals.first();
    // first() needs a non-empty argument list, which run_import ensures by returning early when
    // there is no positional.
    const std::optional<StockList> list = find_stock_list(arguments.positionals.first());
    if (!list) {
        print_error(Tool::tr("There is no stock list \"%1\"; it must be one of %2.")
                        .arg(printable_text(arguments.positionals.first()), known_lists()));
        return std::nullopt;
    }
    // Said on standard error because the channel file itself may be going to standard output.
    print_line(stderr, Tool::tr("%1: check it with --profile %2.").arg(list->title, list->profile_key));
    return stock_list_path(*list);
}

int run_import(const CommandArguments& arguments)
{
    // min_arguments is 0 so that --list can stand alone, which means a call with neither a file
    // nor the switch has to be caught here.
    if (arguments.positionals.isEmpty()) {
        if (arguments.has(kListOption))
            return print_stock_lists();
        print_error(Tool::tr("import needs a CSV list (IN.csv), or --list NAME."));
        return kExitBadInput;
    }
    const std::optional<Output> output = output_of(arguments, Tool::tr(kChannelFile));
    if (!output)
        return kExitBadInput;

    const std::optional<QString> chosen = list_path(arguments);
    if (!chosen)
        return kExitBadInput;
    const QString path = *chosen;
    const SmallFileRead list = read_csv_list(path);
    if (!list.ok()) {
        print_error(Tool::tr("The list \"%1\" cannot be read: %2.")
                        .arg(QDir::toNativeSeparators(path), list.problem));
        return kExitBadInput;
    }
    const CsvImport import = import_csv(list.bytes, ChannelPlan());
    // Made before the refusal is looked at, because both outcomes print it: under the "Nothing was
    // imported" heading when the list is refused, on its own when the import goes ahead.
    const QStringList report = csv_import_report(import);
    if (import.refused) {
        print_error(Tool::tr("Nothing was imported from \"%1\":").arg(QDir::toNativeSeparators(path)));
        for (const QString& line : report)
            print_line(stderr, printable_text(line));
        return kExitBadInput;
    }
    for (const QString& line : report)
        print_line(stderr, printable_text(line));
    // Reached with a plan that import_csv has accepted; the exit status is now that of the write.
    return put_output(*output, Tool::tr(kChannelFile), channel_file_bytes(import.plan));
}

const CommandRegistration import_command{
    {.name = QStringLiteral("import"),
     .synopsis = QStringLiteral("IN.csv [-o FILE] | --list [NAME] [-o FILE]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "turn a CSV frequency list into a channel file"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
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
         "left out with a warning on standard error.\n"
         "\n"
         "With --list NAME the list is one of the stock lists that come with the program\n"
         "(frs-gmrs, pmr446, china-public, uhf-cb-au-nz, in share/tarvex/lists), imported\n"
         "the same way; --list alone lists them with the region profile each passes."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("FILE"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the channel file to write (\"-\": standard output)")},
                 {QString(), kListOption, QString(),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "import the stock list NAME; alone: list the stock lists")}},
     .min_arguments = 0,
     .max_arguments = 1,
     .run = at_once(run_import)},
};

}  // namespace
}  // namespace tarvex::cli
