// SPDX-License-Identifier: GPL-3.0-or-later
// check: the findings of the plan checks on a channel file.

#include <QDir>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/plan_file_input.h"
#include "cli/plan_findings.h"

namespace tarvex::cli {
namespace {

// Findings are no failure of the tool's, but a script wants to know of them.
constexpr int kExitFindings = 1;

// Loads one channel file, runs the plan checks on it under a region profile and tells the outcome
// by its exit status. The findings go to standard output and the summary to standard error, so
// that a script can take the findings alone. Nothing here needs the radio or its port.
int run_check(const CommandArguments& arguments)
{
    // first() needs an argument to be there, which min_arguments below sees to.
    const QString path = arguments.positionals.first();
    const std::optional<ChannelPlan> plan = load_plan(path, IncompleteFile::Warn);
    if (!plan)
        return kExitBadInput;
    // The plan has to be loaded first, because the choice of profile may depend on it: a plan for
    // region 1 suggests us-part90 when no profile is named.
    const RegionProfile* profile = chosen_profile(arguments, *plan);
    if (!profile)
        return kExitBadInput;
    const QList<PlanFinding> findings = check_plan_findings(*plan, *profile);
    print_findings(stdout, findings);
    // The three texts are filled in by one arg() call, so a "%2" inside the file's path is printed
    // as it stands.
    print_line(stderr, Tool::tr("%1, profile %2: %3")
                           .arg(printable_text(QDir::toNativeSeparators(path)), QLatin1String(profile->name),
                                findings_summary(count_findings(findings))));
    // The level plays no part: a plan with a single note ends with 1 just as one with errors does.
    return findings.isEmpty() ? kExitOk : kExitFindings;
}

// run_check returns its status, whereas the table's run is handed a callback for it; at_once joins
// the two.
const CommandRegistration check_command{
    {.name = QStringLiteral("check"),
     .synopsis = QStringLiteral("[--profile NAME] FILE"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "list what the plan checks find in a channel file"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Opens the channel file FILE as the window's Open command does and prints the\n"
         "findings of the plan checks, one a line: the channel (or \"settings\"), the\n"
         "level (error: the radio will not work as meant; warning: probably not what was\n"
         "meant; note) and a sentence with the numbers, as in\n"
         "\n"
         "  ch 3  error  Tx 512.00000 MHz is outside the radio's band 400 to 490 MHz\n"
         "\n"
         "The checks: a Tx frequency outside the radio's band, a frequency off both\n"
         "rasters (errors); duplicated channels, the same Rx frequency with another Tx\n"
         "or codes (warnings); a split that is not the band's repeater offset, a split\n"
         "channel sending a code it does not listen for or the other way round,\n"
         "third-order intermodulation of two Tx frequencies on an Rx frequency (notes);\n"
         "and the rules of the region profile, by default the one the plan's region\n"
         "suggests (1:USA: us-part90, 2:CHINA: china-public, otherwise none). A line on\n"
         "standard error counts them. The exit status is 0 without findings, 1 with any\n"
         "and 2 when the file or the profile is wrong. Findings never stop a write;\n"
         "'write --check' refuses a plan with errors."),
     .options = {profile_option()},
     .min_arguments = 1,
     .max_arguments = 1,
     .run = at_once(run_check)},
};

}  // namespace
}  // namespace tarvex::cli
