// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio held up against a plan: read what it holds, without touching the
// plan in hand, and list what differs. Every check of a radio goes through
// here: "diff" against a file, the check that follows a write, the window's
// "Compare with Radio".

#include <QList>

#include <functional>
#include <optional>

#include "ops/plan_operations.h"
#include "plan/channel_plan.h"
#include "plan/plan_differences.h"

namespace tarvex {

class OperationRecord;

struct RadioReading {
    Outcome result = OutcomeKind::Ok;
    ChannelPlan plan;   // what the radio holds, when result is Ok
    std::optional<quint32> radio_id;   // the radio's ID, when it told it
};

// Reads the radio into a copy of `base`, so that what the radio does not keep
// (the fill step) stays as in base and never counts as a difference, then
// asks it for its ID (ask_radio_id). `then` gets the reading from the event
// loop once both have ended; a stop while the ID is asked ends the reading
// as cancelled.
void read_radio_plan(PlanOperations& link, const ChannelPlan& base, ReadOkBox box,
                     std::function<void(const RadioReading&)> then);

struct RadioCheck {
    Outcome result = OutcomeKind::Ok;   // of the read
    QList<PlanDifference> differences;   // expected -> radio, when the read went through
    std::optional<quint32> radio_id;     // the radio's ID, when it told it

    bool same() const { return result == OutcomeKind::Ok && differences.isEmpty(); }
};

// Reads the radio and compares it with `expected` as given. A plan from a
// file or the grid is compared as a write would send it: refresh it first
// (refresh_and_commit_choosers, the refresh a write runs).
// `box`: Skip where the caller's own report follows at once (the window).
// `then` gets the check from the event loop once the read has ended.
void check_radio(PlanOperations& link, const ChannelPlan& expected, ReadOkBox box, std::function<void(const RadioCheck&)> then);

// What a check is for, as its record says how it ended.
enum class CheckPurpose { Verify, Compare };
// Ends the record of a check (the write's, for a verify): verified when the
// radio holds the plan, failed with what differs, or as the read ended.
void finish_check_record(OperationRecord& record, const RadioCheck& check, CheckPurpose purpose);

}  // namespace tarvex
