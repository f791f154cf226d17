// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the plan into the radio: the settings ("X", up to three attempts),
// the 25 channels ("W", each after the previous one was acknowledged) and the
// end frame ("E").

#include "link/link.h"
#include "link/link_texts.h"
#include "link/step_operation.h"
#include "link/operation_steps.h"
#include "link/write_refusal.h"
#include "plan/channel_plan.h"

namespace tarvex {

bool Link::start_write()
{
    Lease lease = claim(OperationKind::Write);
    if (!lease)
        return false;
    begin_operation(std::move(lease), QStringLiteral("write"));
    when_reports_stopped([this] { begin_write(); });
    return true;
}

// The plan made ready and checked whole, the progress window up, then the settings.
void Link::begin_write()
{
    write_reach_ = {};
    try {
        // Fresh raster flags before anything is encoded. A frequency text that
        // is not a number stops the refresh there, and the write with it.
        Outcome refreshed = plan_.set_step_flags();
        if (refreshed)
            refreshed = plan_.refresh_and_commit_choosers();
        host_.plan_changed();
        if (!refreshed)
            return complete(transmission_failed(refreshed));

        channel_.hand_over_reports(false);

        if (const std::optional<WriteRefusal> refusal = refusal_of_refreshed_plan(plan_))
            return complete(write_refused(*refusal));

        // The radio is written with the plan as it stands now: edits made
        // while the write runs are for the next one.
        write_plan_ = plan_;
        set_write_or_read_running(true);
        host_.set_progress(0, true);
        host_.show_progress_window(link_text::kWriteCaption, full_scale(write_steps(write_plan_)));
        host_.show_status(link_text::kWriting);
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    run_steps(write_steps(write_plan_), [this] { write_ended(); });
}

void Link::write_ended()
{
    end_operation();
    say(Notice::status(link_text::kWriteOk));
    say(Notice::box(link_text::kWriteOk, link_text::kWriteOk));
    complete({});
}

// The write stops before its first frame, in the words of its reason.
Outcome Link::write_refused(const WriteRefusal& refusal)
{
    switch (refusal.reason) {
    case WriteRefusal::Reason::Rules: {
        say(Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning, refusal.detail));
        const QString detail = refusal.detail.isEmpty() ? refusal.message : refusal.detail;
        return Outcome(OutcomeKind::BadInput, detail).set_link_failure(LinkFailure::of(LinkFailure::Kind::PlanRefused, detail));
    }
    case WriteRefusal::Reason::FrequencyOutOfRange:
        say(Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning));
        return Outcome(OutcomeKind::BadInput, refusal.message)
            .set_link_failure(LinkFailure::of(LinkFailure::Kind::PlanRefused, refusal.message));
    case WriteRefusal::Reason::NotANumber:
    case WriteRefusal::Reason::DoesNotFit:
        break;
    }
    return transmission_failed(refusal.failure);
}

}  // namespace tarvex
