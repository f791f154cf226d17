// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/radio_comparison.h"

#include <QDir>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/plan_file_input.h"
#include "cli/tool_records.h"
#include "ops/operation_record.h"

namespace tarvex::cli {

// Compares what a radio holds with an expected plan for the console and turns the outcome into
// printed lines and exit statuses. A plan file comes in through load_plan_as_written, and
// check_radio does the read and the comparison. The result reaches the command only through
// `then`, so whatever depends on it belongs in that callback; print_differences serves for a check
// that went through.
void compare_with_radio(const std::shared_ptr<LinkSession>& session, const ChannelPlan& expected,
                        const QString& purpose, CheckPurpose record_as, const QString& consequence,
                        std::function<void(const ConsoleCheck&)> then)
{
    session->link().name_next_operation(purpose);
    check_radio(session->operations(), expected, ReadOkBox::Show,
                [session, record_as, consequence, then = std::move(then)](const RadioCheck& check) {
                    // The host is told and the record finished before any branch returns, so
                    // cancelled and failed reads end their record too.
                    session->host().tell(check.result);
                    finish_check_record(session->record(), check, record_as);
                    if (check.result == OutcomeKind::Ok)
                        print_line(stderr, radio_id_line(check.radio_id));
                    // Tested ahead of the general failure below, which would also match a
                    // cancelled read but never report `consequence`.
                    if (check.result == OutcomeKind::Cancelled)
                        return then({session->report_interrupt(consequence), {}});
                    if (check.result != OutcomeKind::Ok)
                        return then({exit_status_for(check.result), {}});
                    then({std::nullopt, check.differences});
                });
}

int print_differences(const QList<PlanDifference>& differences)
{
    for (const QString& line : difference_lines(differences))
        print_line(stdout, printable_text(line));
    return differences.isEmpty() ? kExitOk : kExitRadioFailed;
}

std::optional<ChannelPlan> load_plan_as_written(const QString& path, IncompleteFile incomplete)
{
    std::optional<ChannelPlan> plan = load_plan(path, incomplete, PlanFileUse::Compare);
    if (!plan)
        return std::nullopt;
    // Refreshes the loaded plan in place, so the plan returned is the refreshed one.
    if (const Outcome refreshed = plan->refresh_and_commit_choosers(); !refreshed) {
        print_error(Tool::tr("\"%1\": a frequency is not a number, so no radio could hold this plan.")
                        .arg(QDir::toNativeSeparators(path)));
        print_error(refreshed.detail());
        return std::nullopt;
    }
    return plan;
}

}  // namespace tarvex::cli
