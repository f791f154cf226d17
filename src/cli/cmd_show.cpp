// SPDX-License-Identifier: GPL-3.0-or-later
// show: a channel file as a table, without a radio.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/plan_file_input.h"
#include "cli/plan_table.h"

namespace tarvex::cli {
namespace {

// Loads a channel file into a plan and prints that plan as a table on standard output, with no
// session and no port involved. A file that cannot be loaded ends as kExitBadInput before anything
// is printed there. The work is finished when the function returns, so at_once adapts it to the
// command table.
int run_show(const CommandArguments& arguments)
{
    // Warn rather than Refuse: showing an incomplete file changes nothing, so a warning is enough.
    const std::optional<ChannelPlan> plan = load_plan(arguments.positionals.first(), IncompleteFile::Warn);
    if (!plan)
        return kExitBadInput;
    print_text(stdout, plan_table(*plan));
    return kExitOk;
}

const CommandRegistration show_command{
    {.name = QStringLiteral("show"),
     .synopsis = QStringLiteral("FILE"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "print a channel file as a table"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Opens the channel file FILE as the window's Open command does and prints the\n"
         "channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the\n"
         "radio-wide settings. A file with fewer than 132 lines or with NUL bytes is\n"
         "shown as loaded, with a warning on standard error; so is one with more lines,\n"
         "and the warning says which settings stand (blank lines at the end of a file\n"
         "are left out)."),
     .min_arguments = 1,
     .max_arguments = 1,
     .run = at_once(run_show)},
};

}  // namespace
}  // namespace tarvex::cli
