// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the write would stop before its first frame, and why. One rule for
// every front: the write itself, the read that backs a radio up before it (a
// plan the write refuses reads nothing) and the fleet's check before it asks
// any radio. A refused plan leaves the radio untouched: every frame is built
// before the first byte goes out, so a plan that cannot travel is refused
// whole instead of leaving the radio half written.

#include <QString>

#include <optional>

#include "plan/outcome.h"

namespace tarvex {

class ChannelPlan;
class CodecError;

struct WriteRefusal {
    enum class Reason {
        NotANumber,           // a frequency text is no number: the plan cannot be refreshed
        Rules,                // a write-time rule ("NOTE" box with the rule's message)
        FrequencyOutOfRange,  // a frequency whose step count the channel frame cannot carry
        DoesNotFit,           // a frame cannot be built or does not fit the wire
    };
    Reason reason = Reason::Rules;
    // Rules: the rule's message and detail. FrequencyOutOfRange: the message
    // in the write-time rules' words ("Num7Channl Tx Frequency out of range，Please edit again").
    // NotANumber and DoesNotFit: the refresh's or the builder's outcome, whose
    // detail says what and where.
    QString message;
    QString detail;
    Outcome failure;
};

// For a plan already refreshed as the write refreshes it (set_step_flags,
// refresh_and_commit_choosers): the rules, then every frame of the write.
std::optional<WriteRefusal> refusal_of_refreshed_plan(const ChannelPlan& plan);

// For any plan: a copy is refreshed first, the plan itself stays as it is.
std::optional<WriteRefusal> write_refusal(const ChannelPlan& plan);

}  // namespace tarvex
