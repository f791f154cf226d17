// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console side of holding the radio up against a plan: "diff" against a
// file and "write --verify" read the radio the same way and print what
// differs in the same lines.

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "cli/plan_file_input.h"
#include "ops/radio_check.h"
#include "plan/channel_plan.h"
#include "plan/plan_differences.h"

namespace tarvex::cli {

class LinkSession;

struct ConsoleCheck {
    std::optional<int> failed;          // the exit status when the read did not go through
    QList<PlanDifference> differences;  // expected -> radio
};

// Reads the radio over the session and compares it with `expected`; `then`
// hears the check once the read has ended. A read that fails has said why;
// an interrupted one says so, with `consequence`. `purpose` names the read in
// the link log ("verify after write").
// The radio's ID goes to standard error ("Radio ID: 1042") once the read went
// through, and the session's record ends as the check did (`record_as`).
void compare_with_radio(const std::shared_ptr<LinkSession>& session, const ChannelPlan& expected,
                        const QString& purpose, CheckPurpose record_as, const QString& consequence,
                        std::function<void(const ConsoleCheck&)> then);

// The differences on standard output, one line each; kExitOk when there are
// none, 1 (as diff(1)) when there are.
int print_differences(const QList<PlanDifference>& differences);

// A channel file given on the command line, refreshed as a write refreshes
// it, so that "450.125" and "450.12500" do not count as a difference.
// Nothing when it cannot be loaded, is refused as no complete channel file,
// or a frequency is not a number (said why).
std::optional<ChannelPlan> load_plan_as_written(const QString& path, IncompleteFile incomplete);

}  // namespace tarvex::cli
