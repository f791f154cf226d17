// Writing the plan into the radio: the settings ("X", up to three attempts),
// the 25 channels ("W", each after the previous one was acknowledged) and the
// end frame ("E").

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/link_texts.h"
#include "link/settings_codec.h"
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

        state_.reports_to_view = 0;
        state_.idle = 0;

        if (const auto violation = plan_.check_plan()) {
            say(Notice::box(violation->message, link_text::kNote, MessageIcon::Warning, violation->detail));
            return complete(
                {OutcomeKind::BadInput, violation->detail.isEmpty() ? violation->message : violation->detail});
        }
        if (Outcome fits = write_plan_fits(); !fits)
            return complete(fits);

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
            say(Notice::box(message, link_text::kNote, MessageIcon::Warning));
            return {OutcomeKind::BadInput, message};
        }
        probe.channel_in_hand = row;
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

void Link::show_progress()
{
    host_.set_progress(state_.progress_value, true);
}

}  // namespace tarvex
