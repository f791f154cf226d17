// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan checks on the command line: the --profile a command checks
// against, and findings as lines.

#include <QList>
#include <QString>

#include <cstdio>

#include "cli/command_table.h"
#include "plan/plan_checks.h"

namespace tarvex::cli {

inline const QString kProfileOption = QStringLiteral("--profile");
inline const QString kCheckOption = QStringLiteral("--check");
CommandOption profile_option();

// The profile of --profile, or the one the plan's region suggests without
// it; nothing (said why on stderr) for a name no profile has.
const RegionProfile* chosen_profile(const CommandArguments& arguments, const ChannelPlan& plan);
// What write --check asks before a write: false (the findings and why on
// stderr) when the checks find an error, or the profile is unknown. Other
// findings are printed on stderr and the plan passes.
bool plan_passes_checks(const CommandArguments& arguments, const ChannelPlan& plan);
CommandOption check_option();
// One finding a line, as the window lists them; plan texts made printable.
void print_findings(std::FILE* stream, const QList<PlanFinding>& findings);

}  // namespace tarvex::cli
