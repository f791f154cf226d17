// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/reply_fit.h"

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/settings_codec.h"

namespace tarvex {

namespace {

// An acknowledgement is shorter than any record the radio sends back.
constexpr int kLongestAcknowledgement = kSettingsRecordLength - 1;
// The ID and the thresholds come as four bytes; a longer reply is still taken
// (only the first four are read), but never one of a channel record's length.
constexpr int kFourByteRecord = 4;

struct ReplyShape {
    quint8 command;
    int shortest;
    int longest;
};

constexpr ReplyShape kReplyShapes[] = {
    {command::kSettingsWrite, 0, kLongestAcknowledgement},
    {command::kChannelWrite, 0, kLongestAcknowledgement},
    {command::kThresholdWrite, 0, kLongestAcknowledgement},
    {command::kIdWrite, 0, kLongestAcknowledgement},
    {command::kSettingsRead, kSettingsRecordLength, kSettingsRecordLength},
    {command::kChannelRead, kChannelRecordLength, kChannelRecordLength},
    {command::kThresholdRead, kFourByteRecord, kChannelRecordLength - 1},
    {command::kIdRead, kFourByteRecord, kChannelRecordLength - 1},
};

}  // namespace

bool reply_fits_request(quint8 request_command, int payload_length)
{
    for (const ReplyShape& shape : kReplyShapes) {
        if (shape.command == request_command)
            return payload_length >= shape.shortest && payload_length <= shape.longest;
    }
    return true;
}

}  // namespace tarvex
