// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plan_findings.h"

#include "cli/console_text.h"

namespace tarvex::cli {

// Describes the --profile and --check options and runs the plan checks behind them. The profile
// keys are joined into the %1 of the help text, so the help follows the list of profiles.
// plan_passes_checks() gets its profile from chosen_profile(), prints all findings on stderr and
// refuses the plan only if errors are among them.
CommandOption profile_option()
{
    return {QString(), kProfileOption, QStringLiteral("NAME"),
            QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp",
                              "the region profile to check against (%1); without it, the one the plan's region suggests"),
            {region_profile_keys().join(QStringLiteral(", "))}};
}

const RegionProfile* chosen_profile(const CommandArguments& arguments, const ChannelPlan& plan)
{
    // The profile is handed out by address and stays owned elsewhere: callers must not delete it.
    // Null comes back only for an unknown name, never when the option is absent.
    if (!arguments.has(kProfileOption))
        return &suggested_region_profile(plan.settings);
    const QString name = arguments.value(kProfileOption);
    if (const RegionProfile* profile = find_region_profile(name))
        return profile;
    // The name is echoed as the user typed it, so it goes through printable_text() first.
    print_error(Tool::tr("There is no region profile \"%1\"; it must be one of %2.")
                    .arg(printable_text(name), region_profile_keys().join(QStringLiteral(", "))));
    return nullptr;
}

CommandOption check_option()
{
    return {QString(), kCheckOption, QString(),
            QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "refuse the plan when the plan checks find an error (see 'check')")};
}

bool plan_passes_checks(const CommandArguments& arguments, const ChannelPlan& plan)
{
    const RegionProfile* profile = chosen_profile(arguments, plan);
    // chosen_profile() has already said why; an unknown name stops the write before any check
    // runs.
    if (!profile)
        return false;
    const QList<PlanFinding> findings = check_plan_findings(plan, *profile);
    print_findings(stderr, findings);
    const FindingCounts counts = count_findings(findings);
    // Only errors count here: three findings with no error among them pass, a single error
    // refuses.
    if (counts.errors == 0)
        return true;
    print_error(Tool::tr("Nothing was sent to the radio: the plan checks (profile %1) found %2.")
                    .arg(QLatin1String(profile->name), findings_summary(counts)));
    return false;
}

void print_findings(std::FILE* stream, const QList<PlanFinding>& findings)
{
    for (const PlanFinding& finding : findings)
        print_line(stream, printable_text(finding_line(finding)));
}

}  // namespace tarvex::cli
