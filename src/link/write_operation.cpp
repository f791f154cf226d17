// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the plan into the radio: the settings ("X", up to three attempts),
// the 25 channels ("W", each after the previous one was acknowledged) and the
// end frame ("E").

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/link_texts.h"
#include "link/settings_codec.h"
#include "link/write_refusal.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {
constexpr int kWriteProgressStep = 6;
// The settings and every channel each move the bar one step.
constexpr int kWriteProgressEnd = (1 + kRowCount) * kWriteProgressStep;
}  // namespace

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

        set_write_or_read_running(true);
        show_progress();
        host_.show_progress_window(link_text::kWriteCaption, kWriteProgressEnd);
        host_.show_status(link_text::kWriting);
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    send_settings_for_write();
}

// The settings, resent after each of the first two time-outs, each time
// once the line is quiet.
void Link::send_settings_for_write()
{
    const auto build = [this](LinkState& state) { build_settings_frame(state, plan_); };
    exchange(build, ReplyRule{kLongReplyInterval, 3, true}, [this](const ChannelFailure* failure) {
        if (failure)
            return end_failed_step(*failure, [](Outcome end) { return end; });
        write_step_done();
        send_channel_for_write(0);
    });
}

// The channels, each sent once; the first time-out gives the write up.
void Link::send_channel_for_write(int channel)
{
    if (channel == kRowCount)
        return finish_write();
    const auto build = [this, channel](LinkState& state) {
        state.channel_in_hand = channel;
        state.frame_index = channel;
        state.frame_sub = 0;
        build_channel_frame(state, plan_);
    };
    exchange(build, ReplyRule{kLongReplyInterval, 1, false}, [this, channel](const ChannelFailure* failure) {
        if (failure)
            return end_failed_step(*failure, [](Outcome end) { return end; });
        write_step_done();
        send_channel_for_write(channel + 1);
    });
}

// A frame of the write was acknowledged: the bar moves on one step.
void Link::write_step_done()
{
    progress_value_ += kWriteProgressStep;
    show_progress();
}

// The closing step: "E"; the write has ended once the frame has left the
// port and the line has settled after it. A write whose progress window was
// closed meanwhile sends no more.
void Link::finish_write()
{
    if (!write_or_read_running_)
        return write_ended();
    send(build_end_frame, [this](const ChannelFailure* failure) {
        if (failure)
            return complete(transmission_failed(failure_outcome(*failure)));
        write_ended();
    });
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
    case WriteRefusal::Reason::Rules:
        say(Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning, refusal.detail));
        return {OutcomeKind::BadInput, refusal.detail.isEmpty() ? refusal.message : refusal.detail};
    case WriteRefusal::Reason::FrequencyOutOfRange:
        say(Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning));
        return {OutcomeKind::BadInput, refusal.message};
    case WriteRefusal::Reason::NotANumber:
    case WriteRefusal::Reason::DoesNotFit:
        break;
    }
    return transmission_failed(refusal.failure);
}

void Link::show_progress()
{
    host_.set_progress(progress_value_, true);
}

}  // namespace tarvex
