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
    if (!channel_.is_open()) {
        say(Notice::box(link_text::kReadPortClosed, link_text::kProgramTitle));
        return complete(OutcomeKind::PortClosed);
    }
    try {
        channel_.hand_over_reports(false);
        set_write_or_read_running(true);
        host_.show_progress_window(link_text::kReadCaption, kReadProgressEnd);
        show_progress();
        host_.show_status(link_text::kReading);
        channel_.clear_reply();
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
    exchange(build_settings_request, ReplyRule{kShortReplyInterval, 3, true}, [this](const ChannelFailure* failure) {
        if (failure) {
            return end_failed_step(*failure, [this](Outcome end) {
                // The reply timer has given up and said so; its next tick
                // repeats the give-up steps without a message.
                read_give_up_tick_.start(channel_.scaled_interval(kLongReplyInterval));
                return end;
            });
        }
        try {
            decode_settings(channel_.frames(), *read_target_);
            host_.plan_changed();
        } catch (...) {
            return complete(transmission_failed(caught_failure()));
        }
        ask_channel_for_read(0);
    });
}

void Link::ask_channel_for_read(int channel)
{
    if (channel == kRowCount)
        return finish_read();
    const auto build = [channel](LinkState& state) {
        state.channel_in_hand = channel;
        state.frame_index = channel;
        state.frame_sub = 0;
        build_channel_request(state);
    };
    exchange(build, ReplyRule{kLongReplyInterval, 1, false}, [this, channel](const ChannelFailure* failure) {
        if (failure)
            return end_failed_step(*failure, [this](Outcome end) { return read_error(std::move(end)); });
        try {
            decode_channel(channel_.frames(), *read_target_);
            host_.plan_changed();
            progress_value_ += kReadProgressStep;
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
    return result;
}

}  // namespace tarvex
