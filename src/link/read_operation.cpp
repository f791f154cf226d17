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

Outcome Link::read_radio()
{
    return read_radio_into(plan_);
}

Outcome Link::read_radio_into(ChannelPlan& target)
{
    Lease lease = claim(OperationKind::Read);
    if (!lease)
        return OutcomeKind::Refused;
    return logged(QStringLiteral("read"), [&] { return run_read(target); });
}

Outcome Link::run_read(ChannelPlan& target)
{
    if (!port_->is_open()) {
        host_.message(link_text::kReadPortClosed, link_text::kProgramTitle, MessageIcon::None,
                      MessageButtons::Ok);
        return OutcomeKind::PortClosed;
    }
    try {
        state_.link_idle = 0;
        state_.monitor_mode = 0;
        host_.set_main_buttons_enabled(false);
        host_.show_progress_window(link_text::kReadCaption, kReadProgressEnd);
        show_progress();
        host_.show_status(link_text::kReading);
        state_.rx_payload.fill(0);
        host_.set_timer_enabled(HostTimer::PortStatusRefresh, false);
        state_.frame_index = 0;
        state_.frame_sub = 0;
        state_.op_stage = 0;

        // The settings, asked for again after each of the first two time-outs.
        // A frame too short to be them is no answer to this request while the
        // radio may still give one: it is the late acknowledgement of a frame
        // sent before (a write stopped part-way, then this read at once). The
        // read waits on; only a radio that sends nothing better before the
        // time-out has answered with it.
        bool short_reply = false;
        for (;;) {
            if (!short_reply) {
                build_settings_request(state_);
                send_if_running(AfterFrame::Reply);
                arm_reply_wait(kShortReplyInterval);
            }
            const WaitOutcome waited = await_reply();
            if (waited == WaitOutcome::Reply && last_reply_length_ >= kSettingsRecordLength)
                break;
            if (waited == WaitOutcome::Reply) {
                short_reply = true;
                state_.reply_flag = 0;
                continue;
            }
            if (state_.op_abort == 1) {
                // The reply timer has given up and said so; its next tick
                // repeats the give-up steps without a message and stops it.
                reply_timer_.set_interval(kLongReplyInterval);
                reply_timer_.set_enabled(true);
                return unanswered();
            }
            // Nothing better came: the radio's answer was that short frame.
            if (short_reply)
                break;
        }
        state_.op_stage = 2;
        reply_timer_.set_enabled(false);
        reply_timer_.set_interval(kLongReplyInterval);
        state_.timeout_flag = 0;
        // A reply too short to be the settings would read stale bytes as settings.
        if (last_reply_length_ < kSettingsRecordLength)
            return read_error({OutcomeKind::BadReply,
                               QStringLiteral("The radio's reply to the settings request holds %1 bytes, "
                                              "too few for the settings.")
                                   .arg(last_reply_length_)});
        decode_settings(state_, target);
        host_.plan_changed();

        for (int channel = 0; channel < kRowCount; ++channel) {
            state_.chan_loop = channel;
            state_.frame_index = channel;
            state_.frame_sub = 0;
            build_channel_request(state_);
            send_if_running(AfterFrame::Reply);
            arm_reply_wait(kLongReplyInterval);
            if (await_reply() == WaitOutcome::TimedOut)
                return read_error(unanswered());
            reply_timer_.set_enabled(false);
            reply_timer_.set_interval(kLongReplyInterval);
            state_.timeout_flag = 0;
            // Anything but a 7-byte record is no channel: the row keeps what it had.
            if (last_reply_length_ != kChannelRecordLength)
                return read_error({OutcomeKind::BadReply,
                                   QStringLiteral("The radio's reply for channel %1 holds %2 bytes, not a "
                                                  "channel record of %3.")
                                       .arg(channel + 1)
                                       .arg(last_reply_length_)
                                       .arg(kChannelRecordLength)});
            decode_channel(state_, target);
            host_.plan_changed();
            state_.progress_value += kReadProgressStep;
            show_progress();
        }

        target.refresh_and_commit_choosers();
        host_.plan_changed();
        end_operation();
        host_.show_status(link_text::kReadOk);
        host_.message(link_text::kReadOk, link_text::kReadOk, MessageIcon::None,
                      MessageButtons::Ok);
        const auto channels = parse_number(target.channel_count);
        if (channels && *channels > kMaxChannelsInUse)
            host_.message(link_text::kReadFinished, link_text::kChannelNumberError,
                          MessageIcon::None, MessageButtons::Ok);
        state_.link_idle = 1;
        reply_timer_.set_enabled(false);
        arm_port_status_refresh();
        return {};
    } catch (const Cancelled&) {
        return end_cancelled();
    } catch (...) {
        return read_failed(caught_failure());
    }
}

// A channel did not come, or what came was no channel: the rows read so far
// keep their new contents, the others their old ones.
Outcome Link::read_error(Outcome result)
{
    end_operation();
    // A cancel has said what it left behind already.
    if (result != OutcomeKind::Cancelled) {
        host_.show_status(link_text::kReadError);
        // A time-out has said what went unanswered in its own message already.
        host_.message(link_text::kReadError, link_text::kReadError, MessageIcon::None, MessageButtons::Ok,
                      result == OutcomeKind::TimedOut ? QString() : result.detail());
    }
    state_.link_idle = 1;
    reply_timer_.set_enabled(false);
    arm_port_status_refresh();
    return result;
}

// An error inside the read (the port failing under it): the window is put
// back and the failure said plainly, as for a write.
Outcome Link::read_failed(Outcome failure)
{
    end_operation();
    reply_timer_.set_enabled(false);
    host_.show_status(link_text::kTransmissionError);
    host_.message(link_text::kTransmissionError, link_text::kProgramTitle, MessageIcon::None,
                  MessageButtons::Ok, failure.detail());
    return failure;
}

}  // namespace tarvex
