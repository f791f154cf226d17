// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules behind check_plan_findings, one function each. A rule reads the
// channels in use and adds its findings; it never changes the plan.

#include <QList>
#include <QString>

#include <optional>

#include "plan/plan_checks.h"

namespace tarvex::checks {

// One channel in use, its frequencies read to whole Hz where they are numbers.
struct CheckedChannel {
    int number = 0;                     // 1..25
    const ChannelRow* row = nullptr;
    std::optional<long long> rx_hz;     // nothing: the text is no number
    std::optional<long long> tx_hz;
    bool rx_whole_hz = true;            // false: the text has digits below 1 Hz
    bool tx_whole_hz = true;

    bool wide() const { return row->bandwidth == QStringLiteral("wide"); }
    bool split() const { return rx_hz && tx_hz && *rx_hz != *tx_hz; }
};

using Channels = QList<CheckedChannel>;
using Findings = QList<PlanFinding>;

// The channels in use, 1 to channels_in_use().
Channels read_channels(const ChannelPlan& plan);

// "462.56250": a frequency in Hz as the plan writes it in MHz.
QString mhz_text(long long hz);
// "+5.00000", "-0.75000": an offset in MHz with its sign.
QString offset_text(long long hz);

// Tx outside the radio's band, a frequency off both rasters or no number (error).
void radio_limits(const Channels& channels, Findings& findings);
// Two channels alike, or alike in Rx with another Tx or codes (warning).
void duplicates(const Channels& channels, Findings& findings);
// A split that is not the usual repeater offset of the profile's band (note).
void repeater_offsets(const Channels& channels, const RegionProfile& profile, Findings& findings);
// A split channel that sends a code it does not listen for, or the other way round (note).
void split_codes(const Channels& channels, Findings& findings);
// 2 x f1 - f2 of two Tx frequencies within half a channel of an Rx frequency (note).
void intermodulation(const Channels& channels, Findings& findings);
// The profile's own rules: where it may send, bandwidths, repeaters, kept channels.
void profile_rules(const Channels& channels, const RegionProfile& profile, Findings& findings);

}  // namespace tarvex::checks
