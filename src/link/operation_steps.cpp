// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/operation_steps.h"

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {

// The first request of an operation: up to three sends, each once the line
// is quiet. Every later request: one send, the first time-out gives up.
constexpr ReplyRule first_request(int interval_ms) { return ReplyRule{interval_ms, 3, true}; }
constexpr ReplyRule later_request(int interval_ms) { return ReplyRule{interval_ms, 1, false}; }

// A request about channel `channel`: the channel in frame byte 2 and in hand
// for the codec.
StepChannel::FrameBuilder for_channel(int channel, void (*build)(LinkState&, const ChannelPlan&),
                                       const ChannelPlan* plan)
{
    return [channel, build, plan](LinkState& state) {
        state.channel_in_hand = channel;
        state.frame_index = channel;
        state.frame_sub = 0;
        build(state, *plan);
    };
}

}  // namespace

StepTable write_steps(const ChannelPlan& plan)
{
    StepTable steps;
    steps.push_back({[&plan](LinkState& state) { build_settings_frame(state, plan); },
                     first_request(kLongReplyInterval), {}, kWriteProgressStep});
    for (int channel = 0; channel < kRowCount; ++channel)
        steps.push_back({for_channel(channel, build_channel_frame, &plan), later_request(kLongReplyInterval), {},
                         kWriteProgressStep});
    steps.push_back({build_end_frame, std::nullopt, {}, 0});
    return steps;
}

StepTable read_steps(ChannelPlan& target)
{
    StepTable steps;
    steps.push_back({build_settings_request, first_request(kShortReplyInterval),
                     [&target](LinkState& state) { decode_settings(state, target); }, 0,
                     OperationStep::Unanswered::TickOnce});
    for (int channel = 0; channel < kRowCount; ++channel) {
        const auto request = [](LinkState& state, const ChannelPlan&) { build_channel_request(state); };
        steps.push_back({for_channel(channel, request, &target), later_request(kLongReplyInterval),
                         [&target](LinkState& state) { decode_channel(state, target); }, kReadProgressStep,
                         OperationStep::Unanswered::ReadError});
    }
    return steps;
}

int full_scale(const StepTable& steps)
{
    int sum = 0;
    for (const OperationStep& step : steps)
        sum += step.progress;
    return sum;
}

}  // namespace tarvex
