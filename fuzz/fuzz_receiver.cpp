// Fuzzes the reply receiver: arbitrary bytes from the line, fed one at a time
// as the receive event does, with every accepted frame decoded as a channel
// record and as the radio-wide settings. The receiver must never leave its
// states or its payload buffer, and the decoders must take any payload.
// Every input starts from the plan of start-up and a fresh link state.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tarvex;
    LinkState state;
    ChannelPlan plan = start_up_plan();
    BufferSource source(data, size);
    int frames = 0;
    for (;;) {
        const ReceiveStep step = receive_byte(state, source);
        if (!step.consumed)
            break;
        check(state.rx_state >= 0 && state.rx_state <= 3);
        check(state.rx_count >= 0 && state.rx_count <= kMaxReplyPayload);
        if (!step.accepted)
            continue;
        check(state.reply_flag == 1);
        check(step.length >= 0 && step.length <= kMaxReplyPayload);
        state.reply_flag = 0;
        // Decode the frame the way a read would, into a row chosen by the frame count.
        state.chan_loop = frames++ % kRowCount;
        if (step.length == kSettingsRecordLength)
            decode_settings(state, plan);
        else
            decode_channel(state, plan);
    }
    return 0;
}
