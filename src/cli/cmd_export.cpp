// SPDX-License-Identifier: GPL-3.0-or-later
// export: a channel file as a frequency list for spreadsheets and other
// radio programmers.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/output_file.h"
#include "cli/plan_file_input.h"
#include "file/channel_csv.h"

namespace tarvex::cli {
namespace {

// Reads a channel file into a plan, turns the plan into CSV bytes and puts them in a file or on
// standard output. run_export takes these steps in order and leaves with kExitBadInput when the
// file does not load or the plan cannot be expressed as a list, so nothing is written in those
// cases. A successful run ends with a note on standard error, built by what_the_list_leaves_out
// from the same plan, which keeps the CSV on standard output free of it.
const char* const kList = QT_TRANSLATE_NOOP("tarvex::cli::Tool", "The list");

// A frequency list has columns for channels only. Said once, with the values
// left behind, so that nobody takes an import of the list for the plan.
QString what_the_list_leaves_out(const ChannelPlan& plan)
{
    const RadioSettings& settings = plan.settings;
    // One arg() call takes all six values and replaces the markers in a single pass, so a "%2"
    // inside a model or region text stays as it is; chained calls would fill it in. %6 is the
    // first entry of model_list(), so that list must not be empty.
    return Tool::tr("The list cannot carry the model \"%1\", the region \"%2\" or the radio-wide settings "
                          "(Tx \"%3\", BusyCh Lock \"%4\", FSK \"%5\"): an import of it comes back with the "
                          "defaults there, and as \"%6\" unless a code needs the Professional list.")
        .arg(settings.model, settings.region_text, settings.tx_enable, settings.busy_lock, settings.fsk,
             model_list().first());
}

int run_export(const CommandArguments& arguments)
{
    // The destination is settled before the channel file is opened, so a bad one ends the command
    // without any loading.
    const std::optional<Output> output = output_of(arguments, Tool::tr(kList));
    if (!output)
        return kExitBadInput;
    const QString path = arguments.positionals.first();
    const std::optional<ChannelPlan> plan = load_plan(path, incomplete_file_rule(arguments), PlanFileUse::Export);
    if (!plan)
        return kExitBadInput;
    const CsvExport list = export_csv(*plan);
    if (!list.error.isEmpty()) {
        print_error(Tool::tr("\"%1\" cannot be exported: %2.").arg(path, list.error));
        return kExitBadInput;
    }
    // The result of the write decides about the note: after a failed write there is no list whose
    // gaps could be named.
    const int status = put_output(*output, Tool::tr(kList), list.bytes);
    if (status == kExitOk)
        print_line(stderr, printable_text(what_the_list_leaves_out(*plan)));
    return status;
}

const CommandRegistration export_command{
    {.name = QStringLiteral("export"),
     .synopsis = QStringLiteral("FILE [-o OUT.csv]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "write a channel file as a CSV frequency list"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Opens the channel file FILE and writes its channels in use (1 to the number of\n"
         "channels) as Locations 1..n of a CSV frequency list in the column layout that\n"
         "spreadsheets and other radio programmers share: Location, Name, Frequency,\n"
         "Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,\n"
         "CrossMode, Mode, TStep, ... A different Tx frequency becomes Duplex \"+\" or \"-\"\n"
         "with Offset, the pair of codes the simplest tone mode that holds it, narrow\n"
         "\"NFM\" and wide \"FM\". To OUT.csv, or standard output without -o.\n"
         "\n"
         "The list has no place for the model, the region and the radio-wide settings:\n"
         "standard error names what stays behind. A file with fewer than 132 lines or\n"
         "with NUL bytes, which is no complete channel file and would export lines of\n"
         "the default plan, is refused unless --force is given."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("OUT.csv"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the list to write (\"-\": standard output)")},
                 {QString(), kForceOption, QString(),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "export a file that is no complete channel file all the same")}},
     .min_arguments = 1,
     .max_arguments = 1,
     .run = at_once(run_export)},
};

}  // namespace
}  // namespace tarvex::cli
