// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the radio's plan: the settings ("S", up to three attempts, 1 s apart),
// then the 25 channels ("R"), each decoded into its row as it arrives.

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/link_texts.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {
constexpr int kReadProgressStep = 3;
// Every channel moves the bar one step.
constexpr int kReadProgressEnd = kRowCount * kReadProgressStep;
}  // namespace

bool Link::start_read(ChannelPlan& target, ReadOkBox box)
{
    Lease lease = claim(OperationKind::Read);
    if (!lease)
        return false;
    begin_operation(std::move(lease), QStringLiteral("read"));
    read_target_ = &target;
    read_ok_box_ = box;
    when_reports_stopped([this] { begin_read(); });
    return true;
}

// The port tested, the progress window up, then the settings request.
void Link::begin_read()
{
    if (!port_->is_open()) {
        say(Notice::box(link_text::kReadPortClosed, link_text::kProgramTitle));
        return complete(OutcomeKind::PortClosed);
    }
    try {
        state_.idle = 0;
        state_.reports_to_view = 0;
        set_write_or_read_running(true);
        host_.show_progress_window(link_text::kReadCaption, kReadProgressEnd);
        show_progress();
        host_.show_status(link_text::kReading);
        state_.rx_payload.fill(0);
        state_.frame_index = 0;
        state_.frame_sub = 0;
        state_.attempts_spent = 0;
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    ask_settings_for_read();
}

// The settings, asked for again after each of the first two time-outs, each
// time once the line is quiet. Only a reply of the settings' length answers
// (the late acknowledgement of a write stopped part-way does not).
void Link::ask_settings_for_read()
{
    when_line_quiet([this] {
        try {
            build_settings_request(state_);
            transmit_while_running(AfterFrame::Reply);
        } catch (...) {
            return complete(transmission_failed(caught_failure()));
        }
        await_settings_of_read();
    });
}

void Link::await_settings_of_read()
{
    expect_reply(kShortReplyInterval, [this](WaitOutcome waited) {
        if (waited == WaitOutcome::Cancelled)
            return complete(end_cancelled());
        if (waited == WaitOutcome::Reply)
            return take_settings_of_read();
        if (state_.given_up != 1)
            return ask_settings_for_read();
        // The reply timer has given up and said so; its next tick repeats the
        // give-up steps without a message and stops it.
        reply_timer_.set_interval(kLongReplyInterval);
        reply_timer_.set_enabled(true);
        complete(unanswered());
    });
}

void Link::take_settings_of_read()
{
    state_.attempts_spent = 2;
    reply_read_step();
    try {
        decode_settings(state_, *read_target_);
        host_.plan_changed();
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    ask_channel_for_read(0);
}

// The reply timer after a reply of the read: stopped, back at the long interval.
void Link::reply_read_step()
{
    reply_timer_.set_enabled(false);
    reply_timer_.set_interval(kLongReplyInterval);
    state_.reply_timer_ticked = 0;
}

void Link::ask_channel_for_read(int channel)
{
    if (channel == kRowCount)
        return finish_read();
    before_request([this, channel] { send_channel_request(channel); });
}

void Link::send_channel_request(int channel)
{
    state_.channel_in_hand = channel;
    state_.frame_index = channel;
    state_.frame_sub = 0;
    try {
        build_channel_request(state_);
        transmit_while_running(AfterFrame::Reply);
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    expect_reply(kLongReplyInterval, [this, channel](WaitOutcome waited) {
        if (waited == WaitOutcome::Cancelled)
            return complete(end_cancelled());
        if (waited == WaitOutcome::TimedOut)
            return complete(read_error(unanswered()));
        reply_read_step();
        try {
            decode_channel(state_, *read_target_);
            host_.plan_changed();
            state_.progress_value += kReadProgressStep;
            show_progress();
        } catch (...) {
            return complete(transmission_failed(caught_failure()));
        }
        ask_channel_for_read(channel + 1);
    });
}

void Link::finish_read()
{
    try {
        ChannelPlan& target = *read_target_;
        target.refresh_and_commit_choosers();
        host_.plan_changed();
        end_operation();
        say(Notice::status(link_text::kReadOk));
        if (read_ok_box_ == ReadOkBox::Show)
            say(Notice::box(link_text::kReadOk, link_text::kReadOk));
        const auto channels = parse_number(target.channel_count);
        if (channels && *channels > kMaxChannelsInUse)
            say(Notice::box(link_text::kReadFinished, link_text::kChannelNumberError));
        state_.idle = 1;
        reply_timer_.set_enabled(false);
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    complete({});
}

// A channel did not come, or what came was no channel: the rows read so far
// keep their new contents, the others their old ones.
Outcome Link::read_error(Outcome result)
{
    end_operation();
    // A cancel has said what it left behind already.
    if (result != OutcomeKind::Cancelled) {
        say(Notice::status(link_text::kReadError));
        // A time-out has said what went unanswered in its own message already.
        say(Notice::box(link_text::kReadError, link_text::kReadError, MessageIcon::None,
                        result == OutcomeKind::TimedOut ? QString() : result.detail()));
    }
    state_.idle = 1;
    reply_timer_.set_enabled(false);
    return result;
}

}  // namespace tarvex
