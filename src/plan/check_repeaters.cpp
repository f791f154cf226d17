// SPDX-License-Identifier: GPL-3.0-or-later
// Split channels: a radio that sends elsewhere than it listens is talking
// through a repeater, which listens on its input a fixed offset from where it
// sends (its output). A split that is not the band's usual offset, or that
// sends a code the repeater does not send back (or the other way round), is
// worth a second look.

#include "plan/plan_check_rules.h"

#include <algorithm>

namespace tarvex::checks {
namespace {

const RepeaterBand* band_of(const RegionProfile& profile, long long rx_hz)
{
    const auto found = std::find_if(profile.repeaters.begin(), profile.repeaters.end(),
                                    [rx_hz](const RepeaterBand& band) { return band.outputs.holds(rx_hz); });
    return found == profile.repeaters.end() ? nullptr : &*found;
}

QString usual_offsets(const RepeaterBand& band)
{
    QStringList offsets;
    for (long long offset : band.offsets_hz)
        offsets.append(offset_text(offset));
    return offsets.join(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", " or ")));
}

bool no_code(const QString& code)
{
    return code.isEmpty() || code == kNoCode;
}

}  // namespace

void repeater_offsets(const Channels& channels, const RegionProfile& profile, Findings& findings)
{
    if (profile.repeaters.empty())
        return;
    for (const CheckedChannel& channel : channels) {
        if (!channel.split())
            continue;
        const long long offset = *channel.tx_hz - *channel.rx_hz;
        const RepeaterBand* band = band_of(profile, *channel.rx_hz);
        if (!band) {
            findings.append({channel.number, FindingLevel::Note,
                             finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "split by %1 MHz on Rx %2 MHz, which is no repeater output of %3"))
                                 .arg(offset_text(offset), mhz_text(*channel.rx_hz), QLatin1String(profile.name))});
            continue;
        }
        if (std::find(band->offsets_hz.begin(), band->offsets_hz.end(), offset) != band->offsets_hz.end())
            continue;
        findings.append({channel.number, FindingLevel::Note,
                         finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "split by %1 MHz, not the usual repeater offset of %2 MHz of %3 at Rx %4 MHz"))
                             .arg(offset_text(offset), usual_offsets(*band), QLatin1String(profile.name),
                                  mhz_text(*channel.rx_hz))});
    }
}

void split_codes(const Channels& channels, Findings& findings)
{
    for (const CheckedChannel& channel : channels) {
        const QString& rx = channel.row->rx_code;
        const QString& tx = channel.row->tx_code;
        if (!channel.split() || (no_code(rx) && no_code(tx)) || rx == tx)
            continue;
        QString text;
        if (no_code(rx))
            text = finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Tx code %1 without the matching Rx code on a split channel")).arg(tx);
        else if (no_code(tx))
            text = finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Rx code %1 without the matching Tx code on a split channel")).arg(rx);
        else
            text = finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Tx code %1 and Rx code %2 differ on a split channel")).arg(tx, rx);
        findings.append({channel.number, FindingLevel::Note, text});
    }
}

}  // namespace tarvex::checks
