// Fuzzes the channel file reader: arbitrary bytes as a file, decoded, split
// into lines and loaded into a plan, as opening a file does. Every input is
// read into the plan of start-up, as a file opened just after start-up would
// be. What a loaded plan meets on its way to the radio is fuzz_channel_frames.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "file/channel_file.h"
#include "plan/channel_plan.h"
#include "start_up_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     qsizetype(size));
    ChannelPlan plan = start_up_plan();
    const QString text = decode_channel_file(bytes);
    apply_channel_file(plan, channel_file_line_views(text));
    return 0;
}
