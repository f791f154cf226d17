// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Channel files given on the command line, loaded as the window's Open loads
// them (onto the default plan), for the commands that send, compare, export
// or show a plan.

#include <optional>

#include <QString>

#include "cli/command_table.h"
#include "plan/channel_plan.h"

namespace tarvex::cli {

// What to do with a file that loaded but is no complete channel file.
enum class IncompleteFile {
    Warn,     // say so on stderr and go on with the plan as loaded
    Refuse,   // say so and give up: such a file would pass for a plan it does not hold
};

// What the command meant to do with the plan, as a refusal names it.
enum class PlanFileUse { Write, Compare, Export, Sheet };

// The switch that takes a file that is no complete channel file all the same.
inline const QString kForceOption = QStringLiteral("--force");
// Warn with --force, Refuse without.
IncompleteFile incomplete_file_rule(const CommandArguments& arguments);

// The plan in the file; nothing on failure, said why on stderr. Lines past
// line 132 are told about on stderr too.
std::optional<ChannelPlan> load_plan(const QString& path, IncompleteFile incomplete,
                                     PlanFileUse use = PlanFileUse::Write);

}  // namespace tarvex::cli
