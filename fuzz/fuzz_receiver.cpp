// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reply receiver: arbitrary bytes from the line, fed one at a time
// as the receive event does. The accepted frames are taken as a read takes its
// replies: the first as the settings (the read gives up on one shorter than
// the settings record), the next 25 as the channel records of rows 0 to 24
// (it gives up on any other length), and after the last channel the read ends
// with refresh_and_commit_choosers; the next frame starts another read. The receiver must never
// leave its states or its payload buffer, and the decoders must take any
// payload a read hands them.
// Every input starts from the plan of start-up and a fresh link state; the
// plan is copied only once a reply is accepted, which most inputs never reach.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "link/channel_codec.h"
#include "link/receiver.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"
#include "start_up_plan.h"

namespace {

class BufferSource : public tarvex::ByteSource {
public:
    BufferSource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int read_byte() override { return pos_ < size_ ? data_[pos_++] : -1; }
private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A read in progress: how many of its replies have been decoded. 0 means the
// next reply is the settings, k > 0 that it is the channel of row k - 1.
class Read {
public:
    explicit Read(tarvex::LinkState& state) : state_(state) { start(); }

    void take_reply(int length, tarvex::ChannelPlan& plan)
    {
        using namespace tarvex;
        if (decoded_ == 0) {
            if (length < kSettingsRecordLength) {
                start();   // the read gives up
                return;
            }
            decode_settings(state_, plan);
        } else {
            if (length != kChannelRecordLength) {
                start();
                return;
            }
            state_.channel_in_hand = decoded_ - 1;
            decode_channel(state_, plan);
        }
        if (++decoded_ > kRowCount) {
            plan.refresh_and_commit_choosers();
            start();
        }
    }

private:
    void start()
    {
        state_.rx_payload.fill(0);   // as every read begins
        decoded_ = 0;
    }

    tarvex::LinkState& state_;
    int decoded_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    LinkState state;
    std::optional<ChannelPlan> plan;
    Read read(state);
    BufferSource source(data, size);
    for (;;) {
        const ReceiveStep step = receive_byte(state, source);
        if (!step.consumed)
            break;
        check(state.rx_state >= 0 && state.rx_state <= 3);
        check(state.rx_count >= 0 && state.rx_count <= kMaxReplyPayload);
        if (!step.accepted)
            continue;
        check(step.length >= 0 && step.length <= kMaxReplyPayload);
        if (!plan)
            plan.emplace(start_up_plan());
        read.take_reply(step.length, *plan);
    }
    return 0;
}
