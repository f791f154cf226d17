// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_radio_state.h"

namespace tarvex {

namespace {
constexpr quint8 kFlagsBothFineRasterNarrow = 0x03;
// Step counts above 400 MHz on the 6.25 kHz raster: 450.125 MHz is 8020
// steps and every further 0.5 MHz adds 80.
constexpr quint16 kFirstChannelCount = 8020;
constexpr quint16 kChannelSpacingCount = 80;

// The Professional list's positions: the 50-tone set from 1 ("67.0"), the
// inverted codes from 161 ("I023") to 265 ("I754"). An inverted code travels
// as its position less 105, with its side's polarity flag.
constexpr int kFirstInvertedCode = 161;
constexpr int kLastInvertedCode = 265;
constexpr int kInvertedFold = 105;
constexpr quint8 kFlagsProfessional = 0x41;

quint8 inverted_wire(int position)
{
    return static_cast<quint8>(position - kInvertedFold);
}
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

SimRadioState sim_professional_radio_state()
{
    SimRadioState state = sim_default_radio_state();
    state.settings_flags = kFlagsProfessional;
    for (int i = 0; i < kSimChannelCount; ++i) {
        SimChannelRecord& record = state.channels[i];
        record[4] = inverted_wire(kFirstInvertedCode + 4 * i);
        record[kSimFlagsByte] |= kSimFlagRxInverted;
        if (i % 2 == 0) {
            record[5] = static_cast<quint8>(2 + 2 * i);
        } else {
            record[5] = inverted_wire(kLastInvertedCode + 1 - i);
            record[kSimFlagsByte] |= kSimFlagTxInverted | kSimFlagWide;
        }
    }
    return state;
}

}  // namespace tarvex
