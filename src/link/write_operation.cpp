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

        state_.reports_to_view = 0;
        state_.idle = 0;

        if (const std::optional<WriteRefusal> refusal = refusal_of_refreshed_plan(plan_))
            return complete(write_refused(*refusal));

        set_write_or_read_running(true);
        show_progress();
        state_.frame_index = 0;
        state_.frame_sub = 0;
        host_.show_progress_window(link_text::kWriteCaption, kWriteProgressEnd);
        host_.show_status(link_text::kWriting);
        state_.attempts_spent = 0;
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    send_settings_for_write();
}

// The settings, resent after each of the first two time-outs, each time
// once the line is quiet.
void Link::send_settings_for_write()
{
    when_line_quiet([this] {
        try {
            build_settings_frame(state_, plan_);
            transmit_while_running(AfterFrame::Reply);
            write_reach_.sent = true;
        } catch (...) {
            complete(transmission_failed(caught_failure()));
            return;
        }
        await_settings_acknowledgement();
    });
}

void Link::await_settings_acknowledgement()
{
    expect_reply(kLongReplyInterval, [this](WaitOutcome waited) {
        if (waited == WaitOutcome::Cancelled)
            return complete(end_cancelled());
        if (waited == WaitOutcome::TimedOut)
            return state_.given_up == 1 ? complete(unanswered()) : send_settings_for_write();
        state_.attempts_spent = 2;
        write_reach_.settings_taken = true;
        write_step_done();
        send_channel_for_write(0);
    });
}

// The channels, each sent once; the first time-out gives the write up.
void Link::send_channel_for_write(int channel)
{
    if (channel == kRowCount)
        return finish_write();
    before_request([this, channel] { send_channel_frame(channel); });
}

void Link::send_channel_frame(int channel)
{
    state_.channel_in_hand = channel;
    state_.frame_index = channel;
    state_.frame_sub = 0;
    try {
        build_channel_frame(state_, plan_);
        transmit_while_running(AfterFrame::Reply);
    } catch (...) {
        complete(transmission_failed(caught_failure()));
        return;
    }
    expect_reply(kLongReplyInterval, [this, channel](WaitOutcome waited) {
        if (waited == WaitOutcome::Cancelled)
            return complete(end_cancelled());
        if (waited == WaitOutcome::TimedOut)
            return complete(unanswered());
        write_reach_.channels_taken = channel + 1;
        write_step_done();
        send_channel_for_write(channel + 1);
    });
}

// A frame of the write was acknowledged: the bar moves on one step.
void Link::write_step_done()
{
    reply_timer_.set_interval(kLongReplyInterval);
    reply_timer_.set_enabled(false);
    state_.progress_value += kWriteProgressStep;
    show_progress();
}

// The closing step: "E" unless the last wait timed out; the write has ended
// once the frame has left the port and the line has settled after it.
void Link::finish_write()
{
    if (state_.reply_timer_ticked != 0)
        return write_ended();
    try {
        build_end_frame(state_);
        transmit_while_running(AfterFrame::SettleLater);
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    when_line_settled([this](Outcome settled) {
        if (!settled)
            return complete(transmission_failed(settled));
        write_ended();
    });
}

void Link::write_ended()
{
    end_operation();
    state_.idle = 1;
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
    host_.set_progress(state_.progress_value, true);
}

}  // namespace tarvex
