// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio-wide settings as they travel to the radio ("X") and back (the
// reply to "S"): one flags byte, the region index and the number of channels
// in use.

#include "link/link_state.h"

namespace tarvex {

class ChannelPlan;

// Settings flags byte.
namespace settings_flag {
constexpr int kAlwaysSet = 1;      // set in every "X"; ignored when reading
constexpr int kBusyLock = 4;       // busy_lock "ON"
constexpr int kFsk = 32;           // fsk "ON"
constexpr int kProfessional = 64;  // model "2:Professional" (clear: "1:Normal")
constexpr int kTxDisabled = 128;   // tx_enable "Disable" (clear: "Enable")
}  // namespace settings_flag

// Length of the settings record in a reply to "S": flags, region, channels in use.
constexpr int kSettingsRecordLength = 3;
constexpr int kMaxChannelsInUse = 25;

// The flags byte of the plan's settings (exact, case-sensitive texts).
int settings_flags(const ChannelPlan& plan);

// Fills the "X" frame (tx_len 9). Throws CodecError when channel_count is not
// a number or does not fit a 16-bit integer.
void build_settings_frame(LinkState& state, const ChannelPlan& plan);

// Applies a settings reply in rx_payload 0..2 to the plan: model (switching the
// code lists only when the model changes), Tx enable, busy lock, FSK, region
// and channels in use (more than 25 is taken as 25, in rx_payload too), then
// enable_rows_in_use.
void decode_settings(LinkState& state, ChannelPlan& plan);

}  // namespace tarvex
