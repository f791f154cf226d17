// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's write and read end: through, broken down, or given up.

#include "ops/plan_transfer.h"

#include "ops/link_failure_words.h"
#include "ops/notices.h"

namespace tarvex {

void PlanTransfer::stop()
{
    stopped_ = true;
    StepOperation::stop();
}

void PlanTransfer::raise_window(int full_scale)
{
    window_up_ = true;
    emit window_up(full_scale);
}

void PlanTransfer::put_window_back()
{
    emit window_released();
    emit window_down();
}

void PlanTransfer::end(Outcome outcome, const QList<Notice>& told)
{
    outcome.add_notices(told);
    if (!outcome.ok() && !outcome.link_failure())
        outcome.set_link_failure(LinkFailure::of(LinkFailure::Kind::FrameRefused, outcome.detail()));
    if (reach_ && outcome.link_failure()) {
        LinkFailure failure = *outcome.link_failure();
        failure.reach = reach_;
        outcome.set_link_failure(std::move(failure));
    }
    emit finished(outcome);
}

void PlanTransfer::transmission_failed(Outcome failure)
{
    put_window_back();
    end(failure, notices::transmission_error(failure));
}

Outcome PlanTransfer::given_up(const ChannelFailure& failure)
{
    emit window_down();
    if (!stopped_)
        return worded(channel_failure_outcome(failure));
    // The user closed the progress window: nothing was left unanswered by the radio.
    LinkFailure stopped = link_failure(failure);
    stopped.kind = LinkFailure::Kind::Stopped;
    return Outcome(OutcomeKind::Cancelled, QStringLiteral("The progress window was closed."))
        .set_link_failure(std::move(stopped));
}

void PlanTransfer::ended(const Outcome& link_end)
{
    const Outcome outcome = worded(link_end);
    if (outcome.ok())
        return went_through();
    const std::optional<ChannelFailure>& channel_failure = failure();
    if (!channel_failure)   // a decoder failed on what came
        return transmission_failed(outcome);
    switch (channel_failure->kind) {
    case ChannelFailure::Kind::Cancelled:
        // The window back as after any operation; no message.
        put_window_back();
        return end(outcome);
    case ChannelFailure::Kind::FrameRefused:
    case ChannelFailure::Kind::PortFailed:
        return transmission_failed(outcome);
    case ChannelFailure::Kind::TimedOut:
    case ChannelFailure::Kind::PortLost:
    case ChannelFailure::Kind::Stopped:
        break;
    }
    // A write or read the window follows, or one whose progress window the
    // user closed meanwhile: its end says why it stopped.
    const bool followed = window_up_ || stopped_;
    const Outcome unanswered = given_up(*channel_failure);
    QList<Notice> told;
    if (followed) {
        told = notices::given_up(is_write(), unanswered);
        emit window_released();
    }
    switch (failed_step()->unanswered) {
    case OperationStep::Unanswered::End:
        return end(unanswered, told);
    case OperationStep::Unanswered::ReadError:
        put_window_back();
        return end(unanswered, told + notices::read_error(unanswered));
    case OperationStep::Unanswered::TickOnce:
        // The reply timer has given up and said so; its next tick repeats
        // the give-up steps without a message.
        tick_once_more_ = true;
        return end(unanswered, told);
    }
}

}  // namespace tarvex
