#include "sim/sim_radio_state.h"

namespace tarvex {

namespace {
constexpr quint8 kFlagsBothFineRasterNarrow = 0x03;
// Step counts above 400 MHz on the 6.25 kHz raster: 450.125 MHz is 8020
// steps and every further 0.5 MHz adds 80.
constexpr quint16 kFirstChannelCount = 8020;
constexpr quint16 kChannelSpacingCount = 80;
}  // namespace

SimChannelRecord sim_channel_record(quint16 rx_count, quint16 tx_count, quint8 rx_code,
                                    quint8 tx_code, quint8 flags)
{
    return {static_cast<quint8>(rx_count >> 8), static_cast<quint8>(rx_count & 0xFF),
            static_cast<quint8>(tx_count >> 8), static_cast<quint8>(tx_count & 0xFF),
            rx_code, tx_code, flags};
}

SimRadioState sim_default_radio_state()
{
    SimRadioState state;
    for (int i = 0; i < kSimChannelCount; ++i) {
        const auto count = static_cast<quint16>(kFirstChannelCount + i * kChannelSpacingCount);
        state.channels[i] = sim_channel_record(count, count, 0, 0, kFlagsBothFineRasterNarrow);
    }
    return state;
}

}  // namespace tarvex
