// SPDX-License-Identifier: GPL-3.0-or-later
// diff: what differs between the radio and a channel file, or between two files.

#include "cli/command_table.h"
#include "cli/link_session.h"
#include "cli/radio_comparison.h"
#include "cli/tool_records.h"

namespace tarvex::cli {
namespace {

// Compares a channel file with a second file or with what the radio holds, and prints the
// differences. Two files are compared on the spot; the radio is read through a link session, whose
// result arrives in a callback. Every path has to end in a call of done, since that call is what
// ends the tool's event loop.
void run_diff(const CommandArguments& arguments, const CommandDone& done)
{
    // One rule serves both files, so --force lets either of them be incomplete.
    const IncompleteFile incomplete = incomplete_file_rule(arguments);
    const std::optional<ChannelPlan> first = load_plan_as_written(arguments.positionals.first(), incomplete);
    if (!first)
        return done(kExitBadInput);
    // With two files the command ends here, before a session is opened, so no port is needed.
    if (arguments.positionals.size() == 2) {
        const std::optional<ChannelPlan> second = load_plan_as_written(arguments.positionals.last(), incomplete);
        if (!second)
            return done(kExitBadInput);
        return done(print_differences(plan_differences(*first, *second)));
    }

    // Handed to open(), whose value is passed on when there is no session. The file was loaded
    // before this, so a bad one is refused without touching the port.
    int status = kExitOk;
    const QString& path = arguments.positionals.first();
    const std::shared_ptr<LinkSession> session = LinkSession::open(
        arguments.port, *first, &status, {tool_records(arguments), record_operation::kCompare, recorded_plan_of(path)});
    if (!session)
        return done(status);
    // done is captured by value because the callback may run after run_diff has returned.
    compare_with_radio(session, *first, QStringLiteral("compare with radio"), CheckPurpose::Compare,
                       QStringLiteral("the read was stopped; nothing was compared."),
                       [done](const ConsoleCheck& check) {
                           // A set failed carries the exit status itself; only without it are
                           // there differences to print, and print_differences then supplies the
                           // status.
                           done(check.failed ? *check.failed : print_differences(check.differences));
                       });
}

// The limits of 1 and 2 arguments are what run_diff relies on: first() has something to return,
// and any count other than 2 means the radio is the other side.
const CommandRegistration diff_command{
    {.name = QStringLiteral("diff"),
     .synopsis = QStringLiteral("FILE [OTHER]"),
     .summary = QStringLiteral("compare the radio with a channel file, or two files"),
     .help = QStringLiteral(
         "With FILE alone: reads the radio and compares it with the plan in FILE, taken as\n"
         "a write would send it (frequencies refreshed onto their raster). With OTHER:\n"
         "compares the two files. Prints only what differs, one line per channel field or\n"
         "setting, first plan -> second (FILE -> radio, FILE -> OTHER), e.g.\n"
         "  ch 7  Tx code  D023 -> I023\n"
         "The fill step is no part of the radio and counts only between two files.\n"
         "A file with fewer than 132 lines or with NUL bytes, which is no complete\n"
         "channel file and would compare lines of the default plan, is refused unless\n"
         "--force is given.\n"
         "\n"
         "Exit status: 0 the same, 1 different (or, with stderr saying so, the radio did\n"
         "not answer), 2 bad input (arguments, an unreadable or incomplete file, a port\n"
         "that cannot be opened)."),
     .options = {{QString(), kForceOption, QString(),
                  QStringLiteral("compare a file that is no complete channel file all the same")},
                 kRegisterOption},
     .min_arguments = 1,
     .max_arguments = 2,
     .uses_port = true,
     .run = run_diff},
};

}  // namespace
}  // namespace tarvex::cli
