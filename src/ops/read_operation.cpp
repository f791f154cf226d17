// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the radio's plan: the settings ("S", up to three attempts, 1 s apart),
// then the 25 channels ("R"), each decoded into its row as it arrives.

#include "link/operation_steps.h"
#include "link/settings_codec.h"
#include "ops/link_failure_words.h"
#include "ops/notices.h"
#include "ops/plan_transfer.h"

namespace tarvex {

ReadOperation::ReadOperation(ChannelPlan& target, ReadOkBox box, QObject* parent)
    : PlanTransfer({}, parent), target_(target), box_(box)
{
}

// The port tested, the progress window up, then the settings request.
void ReadOperation::start(FrameChannel& channel)
{
    if (!channel.is_open())
        return end(Outcome(OutcomeKind::PortClosed).set_link_failure(LinkFailure::of(LinkFailure::Kind::PortClosed)),
                   notices::read_port_closed());
    try {
        channel.hand_over_reports(false);
        set_steps(read_steps(target_));
        raise_window(full_scale());
        channel.clear_reply();
    } catch (...) {
        return transmission_failed(caught_failure());
    }
    StepOperation::start(channel);
}

void ReadOperation::went_through()
{
    QList<Notice> told;
    try {
        target_.refresh_and_commit_choosers();
        emit plan_changed();
        put_window_back();
        const auto channels = parse_number(target_.channel_count);
        told = notices::read_ok(box_ == ReadOkBox::Show, channels && *channels > kMaxChannelsInUse);
    } catch (...) {
        return transmission_failed(caught_failure());
    }
    end({}, told);
}

}  // namespace tarvex
