#pragma once
// The plan every fuzz input starts from: the plan of start-up, built once.
// An input works on a copy; the texts are shared until written, so the copy
// costs little, and whatever the input changes stays out of the next one.

#include "plan/channel_plan.h"

inline const tarvex::ChannelPlan& start_up_plan()
{
    static const tarvex::ChannelPlan plan;
    return plan;
}
