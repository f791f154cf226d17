// export: a channel file as a frequency list for spreadsheets and other
// radio programmers.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/output_file.h"
#include "cli/plan_file_input.h"
#include "file/channel_csv.h"

namespace tarvex::cli {
namespace {

const QString kList = QStringLiteral("The list");

int run_export(const CommandArguments& arguments)
{
    const std::optional<Output> output = output_of(arguments, kList);
    if (!output)
        return kExitBadInput;
    const QString path = arguments.positionals.first();
    const std::optional<ChannelPlan> plan = load_plan(path, IncompleteFile::Warn);
    if (!plan)
        return kExitBadInput;
    const CsvExport list = export_csv(*plan);
    if (!list.error.isEmpty()) {
        print_error(QStringLiteral("\"%1\" cannot be exported: %2.").arg(path, list.error));
        return kExitBadInput;
    }
    return put_output(*output, kList, list.bytes);
}

const CommandRegistration export_command{
    {.name = QStringLiteral("export"),
     .synopsis = QStringLiteral("FILE [-o OUT.csv]"),
     .summary = QStringLiteral("write a channel file as a CSV frequency list"),
     .help = QStringLiteral(
         "Opens the channel file FILE and writes its channels in use (1 to the number of\n"
         "channels) as Locations 1..n of a CSV frequency list in the column layout that\n"
         "spreadsheets and other radio programmers share: Location, Name, Frequency,\n"
         "Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode,\n"
         "CrossMode, Mode, TStep, ... A different Tx frequency becomes Duplex \"+\" or \"-\"\n"
         "with Offset, the pair of codes the simplest tone mode that holds it, narrow\n"
         "\"NFM\" and wide \"FM\". To OUT.csv, or standard output without -o."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("OUT.csv"),
                  QStringLiteral("the list to write (\"-\": standard output)")}},
     .min_arguments = 1,
     .max_arguments = 1,
     .run = run_export},
};

}  // namespace
}  // namespace tarvex::cli
