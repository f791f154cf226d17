// SPDX-License-Identifier: GPL-3.0-or-later
// The radio's own limits: it sends only inside its band, and holds a
// frequency only as whole steps of one of its rasters. The write-time rules
// keep the Rx frequency in the band; a Tx frequency up to about 604.79 MHz
// still fits the step count of a channel frame and goes out without a word.

#include "plan/plan_check_rules.h"
#include "plan/tuning.h"

namespace tarvex::checks {
namespace {

void check_side(const CheckedChannel& channel, const char* side, const QString& text,
                const std::optional<long long>& hz, bool whole_hz, Findings& findings)
{
    const auto error = [&](const QString& text_) {
        findings.append({channel.number, FindingLevel::Error, QLatin1String(side) + QLatin1Char(' ') + text_});
    };
    if (text.trimmed().isEmpty())
        return error(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "frequency is empty")));
    if (!hz)
        return error(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "\"%1\" is no frequency")).arg(text));
    if (tuning::outside_band_hz(*hz))
        return error(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "%1 MHz is outside the radio's band %2 to %3 MHz"))
                         .arg(mhz_text(*hz))
                         .arg(tuning::kBandLowMhz)
                         .arg(tuning::kBandHighMhz));
    if (!whole_hz || !tuning::on_a_raster_hz(*hz))
        error(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "%1 MHz is off both of the radio's rasters (%2 and %3 kHz steps from %4 MHz)"))
                  .arg(text)
                  .arg(tuning::kCoarseRasterKhz)
                  .arg(tuning::kFineRasterKhz)
                  .arg(tuning::kBandLowMhz));
}

}  // namespace

void radio_limits(const Channels& channels, Findings& findings)
{
    for (const CheckedChannel& channel : channels) {
        check_side(channel, "Rx", channel.row->rx_freq, channel.rx_hz, channel.rx_whole_hz, findings);
        check_side(channel, "Tx", channel.row->tx_freq, channel.tx_hz, channel.tx_whole_hz, findings);
    }
}

}  // namespace tarvex::checks
