// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plan every fuzz input starts from: the plan of start-up, built once.
// An input works on a copy; the texts are shared until written, so the copy
// costs little, and whatever the input changes stays out of the next one.

#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "file/channel_file.h"
#include "plan/channel_plan.h"

inline const tarvex::ChannelPlan& start_up_plan()
{
    static const tarvex::ChannelPlan plan;
    return plan;
}

// The input as a channel file, decoded, split into lines and loaded into a
// copy of the plan of start-up, as opening a file just after start-up does.
inline tarvex::ChannelPlan plan_from_file_bytes(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     qsizetype(size));
    ChannelPlan plan = start_up_plan();
    apply_channel_file_text(plan, decode_channel_file(bytes));
    return plan;
}
