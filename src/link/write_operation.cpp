// Writing the plan into the radio: the settings ("X", up to three attempts),
// the 25 channels ("W", each after the previous one was acknowledged) and the
// end frame ("E").

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/link_texts.h"
#include "link/settings_codec.h"
#include "link/wire_bytes.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {
constexpr int kWriteProgressStep = 6;
// The settings and every channel each move the bar one step.
constexpr int kWriteProgressEnd = (1 + kRowCount) * kWriteProgressStep;
}  // namespace

Outcome Link::write_radio()
{
    Lease lease = claim(OperationKind::Write);
    if (!lease)
        return OutcomeKind::Refused;
    return logged(QStringLiteral("write"), [this] { return run_write(); });
}

Outcome Link::run_write()
{
    try {
        // Fresh raster flags before anything is encoded. A frequency text that
        // is not a number stops the refresh there, and the write with it.
        Outcome refreshed = plan_.set_step_flags();
        if (refreshed)
            refreshed = plan_.refresh_and_commit_choosers();
        host_.plan_changed();
        if (!refreshed)
            return write_failed(refreshed);

        state_.monitor_mode = 0;
        state_.link_idle = 0;
        host_.set_timer_enabled(HostTimer::PortStatusRefresh, false);
        host_.set_timer_enabled(HostTimer::Splash, false);

        if (const auto violation = plan_.check_plan()) {
            host_.message(violation->message, link_text::kNote, MessageIcon::Warning,
                          MessageButtons::Ok, violation->detail);
            return {OutcomeKind::BadInput,
                    violation->detail.isEmpty() ? violation->message : violation->detail};
        }
        if (Outcome fits = write_plan_fits(); !fits)
            return fits;

        host_.set_main_buttons_enabled(false);
        show_progress();
        state_.frame_index = 0;
        state_.frame_sub = 0;
        host_.show_progress_window(link_text::kWriteCaption, kWriteProgressEnd);
        host_.show_status(link_text::kWriting);
        state_.op_stage = 0;

        // The settings, resent after each of the first two time-outs.
        for (;;) {
            build_settings_frame(state_, plan_);
            send_if_running(AfterFrame::Reply);
            arm_reply_wait(kLongReplyInterval);
            if (await_reply() == WaitOutcome::Reply)
                break;
            if (state_.op_abort == 1)
                return unanswered();
        }
        state_.op_stage = 2;
        reply_timer_.set_interval(kLongReplyInterval);
        reply_timer_.set_enabled(false);
        state_.progress_value += kWriteProgressStep;
        show_progress();

        // The channels, each sent once; the first time-out gives the write up.
        for (int channel = 0; channel < kRowCount; ++channel) {
            state_.chan_loop = channel;
            state_.frame_index = channel;
            state_.frame_sub = 0;
            build_channel_frame(state_, plan_);
            send_if_running(AfterFrame::Reply);
            arm_reply_wait(kLongReplyInterval);
            if (await_reply() == WaitOutcome::TimedOut)
                return unanswered();
            reply_timer_.set_interval(kLongReplyInterval);
            reply_timer_.set_enabled(false);
            state_.progress_value += kWriteProgressStep;
            show_progress();
        }

        send_end_frame();
        state_.link_idle = 1;
        arm_port_status_refresh();
        host_.show_status(link_text::kWriteOk);
        host_.message(link_text::kWriteOk, link_text::kWriteOk, MessageIcon::None,
                      MessageButtons::Ok);
        return {};
    } catch (const Cancelled&) {
        return end_cancelled();
    } catch (...) {
        return write_failed(caught_failure());
    }
}

// Every frame of the write is built once before the first byte goes out, so a
// plan that cannot travel is refused whole instead of leaving the radio half
// written. A frequency whose step count the frame cannot carry gets the
// write-time rules' kind of message; a text that is not a number raises the
// builder's error (the write then ends with "Transmission ERROR").
Outcome Link::write_plan_fits()
{
    LinkState probe = state_;
    probe.frame_index = 0;
    probe.frame_sub = 0;
    build_settings_frame(probe, plan_);
    if (!frame_fits_wire(probe))
        throw CodecError("the settings do not fit their frame");

    for (int row = 0; row < kRowCount; ++row) {
        const FrequencyFault fault = channel_frequency_fault(plan_, row);
        if (fault != FrequencyFault::None) {
            const QString which = fault == FrequencyFault::Rx ? QStringLiteral("Rx")
                                                              : QStringLiteral("Tx");
            const QString message = link_text::frequency_out_of_range(row + 1, which);
            host_.message(message, link_text::kNote, MessageIcon::Warning, MessageButtons::Ok);
            return {OutcomeKind::BadInput, message};
        }
        probe.chan_loop = row;
        probe.frame_index = row;
        try {
            build_channel_frame(probe, plan_);
        } catch (const CodecError& error) {
            throw CodecError("channel " + std::to_string(row + 1) + ": " + error.what());
        }
        if (!frame_fits_wire(probe))
            throw CodecError("channel " + std::to_string(row + 1) + " does not fit its frame");
    }
    return {};
}

void Link::send_end_frame()
{
    if (state_.timeout_flag == 0) {
        build_end_frame(state_);
        send_if_running();
    }
    end_operation();
}

Outcome Link::write_failed(Outcome failure)
{
    end_operation();
    host_.show_status(link_text::kTransmissionError);
    host_.message(link_text::kTransmissionError, link_text::kProgramTitle, MessageIcon::None,
                  MessageButtons::Ok, failure.detail());
    return failure;
}

void Link::show_progress()
{
    host_.set_progress(state_.progress_value, true);
}

}  // namespace tarvex
