// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the plan into the radio: the settings ("X", up to three attempts),
// the 25 channels ("W", each after the previous one was acknowledged) and the
// end frame ("E").

#include "link/operation_steps.h"
#include "ops/notices.h"
#include "ops/plan_transfer.h"
#include "ops/write_refusal.h"

namespace tarvex {

WriteOperation::WriteOperation(ChannelPlan& plan, QObject* parent) : PlanTransfer({}, parent), plan_(plan)
{
    reach_ = WriteReach{};
}

// The plan made ready and checked whole, the progress window up, then the settings.
void WriteOperation::start(FrameChannel& channel)
{
    try {
        // Fresh raster flags before anything is encoded. A frequency text that
        // is not a number stops the refresh there, and the write with it.
        Outcome refreshed = plan_.set_step_flags();
        if (refreshed)
            refreshed = plan_.refresh_and_commit_choosers();
        emit plan_changed();
        if (!refreshed)
            return transmission_failed(refreshed);

        channel.hand_over_reports(false);

        if (const std::optional<WriteRefusal> refusal = refusal_of_refreshed_plan(plan_))
            return refused(*refusal);

        // The radio is written with the plan as it stands now: edits made
        // while the write runs are for the next one.
        sent_ = plan_;
        set_steps(write_steps(sent_));
        raise_window(full_scale());
    } catch (...) {
        return transmission_failed(caught_failure());
    }
    reach_->sent = true;
    StepOperation::start(channel);
}

// The write's table is the settings, then the channels in order: the rows
// done before it ended say how far down the plan the radio has taken it.
void WriteOperation::ended(const Outcome& outcome)
{
    const std::size_t rows = rows_done();
    reach_->settings_taken = rows >= 1;
    reach_->channels_taken = rows >= 1 ? int(std::min<std::size_t>(rows - 1, std::size_t(kRowCount))) : 0;
    PlanTransfer::ended(outcome);
}

void WriteOperation::went_through()
{
    put_window_back();
    end({}, notices::write_ok());
}

// The write stops before its first frame, in the words of its reason.
void WriteOperation::refused(const WriteRefusal& refusal)
{
    switch (refusal.reason) {
    case WriteRefusal::Reason::Rules:
    case WriteRefusal::Reason::FrequencyOutOfRange: {
        const QString detail = refusal.detail.isEmpty() ? refusal.message : refusal.detail;
        return end(Outcome(OutcomeKind::BadInput, detail)
                       .set_link_failure(LinkFailure::of(LinkFailure::Kind::PlanRefused, refusal.message)),
                   notices::write_refused(refusal));
    }
    case WriteRefusal::Reason::NotANumber:
    case WriteRefusal::Reason::DoesNotFit:
        break;
    }
    transmission_failed(refusal.failure);
}

}  // namespace tarvex
