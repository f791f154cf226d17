// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the channel file reader: arbitrary bytes as a file, decoded, split
// into lines and loaded into a plan, as opening a file does. Every input is
// read into the plan of start-up, as a file opened just after start-up would
// be. What a loaded plan meets on its way to the radio is fuzz_channel_frames.

#include <cstddef>
#include <cstdint>

#include "start_up_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)plan_from_file_bytes(data, size);
    return 0;
}
