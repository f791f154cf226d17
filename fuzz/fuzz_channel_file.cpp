// Fuzzes the channel file reader: arbitrary bytes as a file, split into lines
// and loaded into a plan, then the plan saved again and every channel put
// into its "W" frame as a write would (a text the frame cannot carry raises
// CodecError, which the write reports; nothing else may escape).
// Every input is read into the plan of start-up, as a file opened just after
// start-up would be.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "file/channel_file.h"
#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"
#include "start_up_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     qsizetype(size));
    ChannelPlan plan = start_up_plan();
    apply_channel_file(plan, split_channel_file(bytes));
    (void)channel_file_bytes(plan);
    (void)plan.check_plan();

    LinkState state;
    try {
        build_settings_frame(state, plan);
    } catch (const CodecError&) {
    }
    for (int row = 0; row < kRowCount; ++row) {
        (void)channel_frequency_fault(plan, row);
        state.chan_loop = row;
        state.frame_index = row;
        try {
            build_channel_frame(state, plan);
        } catch (const CodecError&) {
        }
    }
    return 0;
}
