// SPDX-License-Identifier: GPL-3.0-or-later
// What a region profile allows: where a channel may send, where it must be
// narrow, whether the service has repeaters, and which channels it keeps for
// something other than voice.

#include "plan/plan_check_rules.h"

#include <algorithm>

namespace tarvex::checks {
namespace {

// Gives the first entry whose span holds the frequency, so table order decides where spans
// overlap. The result points into the profile's own table, not at a copy, and is null when nothing
// holds it.
template <typename Entry>
const Entry* entry_holding(std::span<const Entry> entries, long long hz)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [hz](const Entry& e) { return e.span.holds(hz); });
    return found == entries.end() ? nullptr : &*found;
}

// False for an empty list too, which is why the caller tests for that first.
bool on_a_channel(const RegionProfile& profile, long long hz)
{
    return std::any_of(profile.tx_channels.begin(), profile.tx_channels.end(),
                       [hz](const ChannelSpan& span) { return span.holds(hz); });
}

void narrow_rule(const CheckedChannel& channel, const RegionProfile& profile, Findings& findings)
{
    if (!channel.wide())
        return;
    // Tx comes before Rx, so a channel with both in narrow-only spans is reported for its Tx.
    for (const std::optional<long long>& hz : {channel.tx_hz, channel.rx_hz}) {
        if (!hz)
            continue;
        if (const NarrowOnly* narrow = entry_holding(profile.narrow_only, *hz)) {
            findings.append({channel.number, FindingLevel::Error,
                             finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "wide on %1 MHz, %2")).arg(mhz_text(*hz), finding_words(narrow->what))});
            // One finding is enough: a simplex channel would otherwise be reported twice for the
            // same frequency.
            return;
        }
    }
}

}  // namespace

// The checks do not exclude one another, so one channel can collect several findings, in the order
// below.
void profile_rules(const Channels& channels, const RegionProfile& profile, Findings& findings)
{
    for (const CheckedChannel& channel : channels) {
        // An empty tx_channels means the profile sets no limit on Tx; without that test every
        // channel with a Tx would be an error.
        if (channel.tx_hz && !profile.tx_channels.empty() && !on_a_channel(profile, *channel.tx_hz))
            findings.append({channel.number, FindingLevel::Error,
                             finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Tx %1 MHz is none of %2 (%3)"))
                                 .arg(mhz_text(*channel.tx_hz), finding_words(profile.service), QLatin1String(profile.name))});
        narrow_rule(channel, profile, findings);
        // ErrorSimplex makes this an error, and any other rule except Allowed a note. Both
        // dereferences rely on split() being true only when Rx and Tx are present.
        if (channel.split() && profile.split != SplitRule::Allowed)
            findings.append({channel.number,
                             profile.split == SplitRule::ErrorSimplex ? FindingLevel::Error : FindingLevel::Note,
                             finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Rx %1 MHz and Tx %2 MHz differ, but %3 has no repeaters"))
                                 .arg(mhz_text(*channel.rx_hz), mhz_text(*channel.tx_hz), QLatin1String(profile.name))});
        // Only the Tx counts here: listening on a kept channel gives no finding.
        if (channel.tx_hz)
            if (const KeptChannels* kept = entry_holding(profile.kept, *channel.tx_hz))
                findings.append({channel.number, FindingLevel::Warning,
                                 finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Tx %1 MHz is %2")).arg(mhz_text(*channel.tx_hz), finding_words(kept->what))});
    }
}

}  // namespace tarvex::checks
