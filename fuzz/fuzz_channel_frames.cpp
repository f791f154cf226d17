// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes what a plan loaded from a file meets on its way out: arbitrary bytes
// loaded as a channel file into the plan of start-up, then the plan saved
// again, checked against the write-time rules, and put into its "X" and "W"
// frames in the order a write tries them: the channels one by one until the
// first that cannot travel (a frequency out of the frame's range, or a text
// the frame cannot carry, which raises CodecError; nothing else may escape).
// The rules' verdict is not awaited, so the frames also meet plans that a
// write would refuse earlier.

#include "file/channel_file.h"
#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"
#include "start_up_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    ChannelPlan plan = plan_from_file_bytes(data, size);
    (void)channel_file_bytes(plan);
    (void)plan.check_plan();

    LinkState state;
    try {
        build_settings_frame(state, plan);
    } catch (const CodecError&) {
    }
    try {
        for (int row = 0; row < kRowCount; ++row) {
            if (channel_frequency_fault(plan, row) != FrequencyFault::None)
                break;
            state.channel_in_hand = row;
            state.frame_index = row;
            build_channel_frame(state, plan);
        }
    } catch (const CodecError&) {
    }
    return 0;
}
