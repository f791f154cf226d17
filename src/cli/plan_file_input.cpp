// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plan_file_input.h"

#include "cli/console_text.h"
#include "file/channel_file.h"

namespace tarvex::cli {
namespace {

// What a refused file did not get, and that --force does it all the same.
QString refusal_consequence(PlanFileUse use)
{
    // Write leaves the switch for the return below it, which also serves as the answer for a value
    // no case names. The Sheet text is the one that does not offer --force.
    switch (use) {
    case PlanFileUse::Compare:
        return Tool::tr("Nothing was compared; --force compares it all the same.");
    case PlanFileUse::Export:
        return Tool::tr("Nothing was exported; --force exports it all the same.");
    case PlanFileUse::Sheet:
        return Tool::tr("No sheet was made.");
    case PlanFileUse::Write:
        break;
    }
    return Tool::tr("Nothing was sent to the radio; --force writes it all the same.");
}

}  // namespace

IncompleteFile incomplete_file_rule(const CommandArguments& arguments)
{
    return arguments.has(kForceOption) ? IncompleteFile::Warn : IncompleteFile::Refuse;
}

std::optional<ChannelPlan> load_plan(const QString& path, IncompleteFile incomplete, PlanFileUse use)
{
    ChannelPlan plan;
    const ChannelFileLoad loaded = load_channel_file(path, plan);
    // A file that fails to load gives nothing even under Warn: --force lifts only the refusal of
    // an incomplete file, never a failed load.
    if (!loaded.outcome) {
        print_error(loaded.outcome.detail());
        return std::nullopt;
    }
    if (loaded.incomplete()) {
        const QString warning = incomplete_file_warning(path, loaded);
        if (incomplete == IncompleteFile::Refuse) {
            // Warning and consequence go out as one message; the plain warning further down is for
            // the Warn case, so it is never printed twice.
            print_error(warning + QLatin1Char(' ') + refusal_consequence(use));
            return std::nullopt;
        }
        print_error(warning);
    }
    // Reached by complete files and by incomplete ones under Warn; a refused file has returned
    // already and says nothing of extra lines. An empty text means there is nothing to tell.
    if (const QString extra = extra_lines_warning(path, loaded); !extra.isEmpty())
        print_error(extra);
    return plan;
}

}  // namespace tarvex::cli
