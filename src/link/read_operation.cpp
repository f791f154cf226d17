// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the radio's plan: the settings ("S", up to three attempts, 1 s apart),
// then the 25 channels ("R"), each decoded into its row as it arrives.

#include "link/link.h"
#include "link/link_texts.h"
#include "link/step_operation.h"
#include "link/operation_steps.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

namespace tarvex {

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
        return complete(Outcome(OutcomeKind::PortClosed).set_link_failure(LinkFailure::of(LinkFailure::Kind::PortClosed)));
    }
    try {
        channel_.hand_over_reports(false);
        set_write_or_read_running(true);
        host_.show_progress_window(link_text::kReadCaption, full_scale(read_steps(*read_target_)));
        host_.set_progress(0, true);
        host_.show_status(link_text::kReading);
        channel_.clear_reply();
    } catch (...) {
        return complete(transmission_failed(caught_failure()));
    }
    run_steps(read_steps(*read_target_), [this] { finish_read(); });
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
