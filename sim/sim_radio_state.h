// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the simulated radio remembers: its radio-wide settings, the 25
// channel records exactly as they travel on the wire, the two RSSI squelch
// thresholds, its ID and whether it is sending live reports.

#include <QtGlobal>

#include <array>

namespace tarvex {

constexpr int kSimChannelCount = 25;

// One channel as the radio stores it: Rx step count (high, low), Tx step
// count (high, low), Rx code, Tx code, flags (bit 0 Rx on 6.25 kHz, bit 1 Tx
// on 6.25 kHz, bit 2 wide, bit 3 Rx code inverted, bit 4 Tx code inverted).
using SimChannelRecord = std::array<quint8, 7>;
constexpr int kSimFlagsByte = 6;
constexpr quint8 kSimFlagWide = 0x04;
constexpr quint8 kSimFlagRxInverted = 0x08;
constexpr quint8 kSimFlagTxInverted = 0x10;

SimChannelRecord sim_channel_record(quint16 rx_count, quint16 tx_count, quint8 rx_code,
                                    quint8 tx_code, quint8 flags);

// What the radio reports after "U": nothing, its receiver registers, or its battery.
enum class SimReportMode : quint8 { Off = 0, Registers = 1, Battery = 2 };

struct SimRadioState {
    quint8 settings_flags = 0x01;  // bit 0 always set; 4 busy lock, 32 FSK, 64 Professional, 128 Tx disabled
    quint8 region_index = 3;       // "4:custom"
    quint8 channel_count = kSimChannelCount;
    std::array<SimChannelRecord, kSimChannelCount> channels{};
    quint8 rssi_narrow = 42;
    quint8 rssi_wide = 40;
    quint32 id = 0;
    SimReportMode report_mode = SimReportMode::Off;

    bool operator==(const SimRadioState&) const = default;
};

// The radio as it leaves the factory: channel i on 450.125 + 0.5 * i MHz for
// both Rx and Tx on the 6.25 kHz raster, no codes, narrow; model Normal,
// transmit enabled, busy lock and FSK off, custom region, all 25 channels in use.
SimRadioState sim_default_radio_state();

// A Professional radio as another program may have left it: the factory
// frequencies, the model bit set and codes that only that model offers on
// every channel: inverted DCS codes on receive (I023, I032, ...), and on
// transmit tones of the 50-tone set (69.3, 79.7, ...) on channels 1, 3, 5, ...
// and inverted codes from I754 down on channels 2, 4, ..., which are wide.
SimRadioState sim_professional_radio_state();

}  // namespace tarvex
