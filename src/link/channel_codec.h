// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One channel of the plan as it travels to the radio ("W") and back (the reply
// to "R"). Frequencies travel as counts of raster steps above band_base, two
// bytes high first; codes as their position in the offered code list, the
// inverted DCS codes (positions above 160) folded down by 105 with a polarity
// bit, so that they share the wire values of the normal ones.

#include <QString>

#include <optional>

#include "link/link_state.h"

namespace tarvex {

class ChannelPlan;
struct ChannelRow;

// Channel record flags (byte 10 of "W", payload byte 6 of a channel reply).
namespace channel_flag {
constexpr int kRxFine = 1;        // Rx on the 6.25 kHz raster (else 5 kHz)
constexpr int kTxFine = 2;        // Tx on the 6.25 kHz raster
constexpr int kWide = 4;          // bandwidth "wide" (else "narrow")
constexpr int kRxInverted = 8;    // Rx code is an inverted DCS code
constexpr int kTxInverted = 16;   // Tx code is an inverted DCS code
}  // namespace channel_flag

// Positions above this are inverted DCS codes, sent as position - 105.
constexpr int kLastPlainCodePosition = 160;
constexpr int kInvertedCodeFold = 105;

// Length of a channel record in a reply to "R".
constexpr int kChannelRecordLength = 7;

// Raster steps above band_base of a frequency text (MHz), on 6.25 kHz when
// step_flag is 1 and 5 kHz otherwise; halves go to the even neighbour.
// Nothing when the text is not a number or the count is beyond any integer.
std::optional<long long> step_count(const QString& frequency, qint16 step_flag, qint16 band_base);

// Which frequency of a row the "W" frame cannot carry: the frame holds a count
// of 0..32767 (a frequency below band_base, or far above the band, does not fit).
enum class FrequencyFault { None, Rx, Tx };
// The first frequency of the row whose count lies outside 0..32767. A text that
// is not a number is not judged here (build_channel_frame raises an error for it).
FrequencyFault channel_frequency_fault(const ChannelPlan& plan, int row);

// Fills tx_frame 0..11 with the "W" frame of row channel_in_hand and sets tx_len to 12.
// Throws CodecError when a frequency text is not a number or its count is
// outside the signed 16-bit range.
void build_channel_frame(LinkState& state, const ChannelPlan& plan);

// Writes the five fields of row channel_in_hand from the channel record in
// rx_payload 0..6. The polarity bits add 105 to rx_payload 4 and 5 in place.
// Counts are read unsigned (0..65535), so the row shows what the radio holds.
void decode_channel(LinkState& state, ChannelPlan& plan);

}  // namespace tarvex
