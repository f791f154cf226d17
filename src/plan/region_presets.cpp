// SPDX-License-Identifier: GPL-3.0-or-later
// Regional channel sets: the licence-free channels of USA (FRS/GMRS), China
// and Taiwan, and a custom ladder.

#include "plan/channel_plan.h"

#include <span>

namespace tarvex {
namespace {

// Fills the plan with a ready-made set of channels for the region picked. The region text is
// stored first, the region index derived from it selects a preset, and the preset's frequency list
// sets both the channel count and the rows. Each filled row becomes simplex, narrow and without
// codes. The order within a table is the channel order, so entry 0 lands in row 0.
constexpr double kUsa[] = {
    462.5625, 462.5875, 462.6125, 462.6375, 462.6625, 462.6875, 462.7125, 467.5625,
    467.5875, 467.6125, 467.6375, 467.6625, 467.6875, 467.7125, 462.5500, 462.5750,
    462.6000, 462.6250, 462.6500, 462.6750, 462.7000, 462.7250,
};
constexpr double kChina[] = {
    409.7500, 409.7625, 409.7750, 409.7875, 409.8000, 409.8125, 409.8250, 409.8375,
    409.8500, 409.8625, 409.8750, 409.8875, 409.9000, 409.9125, 409.9250, 409.9375,
    409.9500, 409.9625, 409.9750, 409.9875,
};
constexpr double kTaiwan[] = {
    467.5125, 467.5250, 467.5375, 467.5500, 467.5625, 467.5750, 467.5875, 467.6000,
    467.6125, 467.6250, 467.6375, 467.6500, 467.6625, 467.6750,
};

struct RegionPreset {
    const char* caption;
    std::span<const double> frequencies;   // empty: the custom ladder
};

// Indexed by region_index; anything past the list takes the custom ladder.
const RegionPreset kPresets[] = {
    {"USA", kUsa},
    {"CHINA", kChina},
    {"Taiwan", kTaiwan},
    {"Custom", {}},
};

QList<double> preset_frequencies(const RegionPreset& preset)
{
    if (!preset.frequencies.empty())
        return QList<double>(preset.frequencies.begin(), preset.frequencies.end());
    // With 25 rows the ladder climbs from 400.125 (j = 0) to 412.125 (j = 24), so it fills every
    // row.
    QList<double> ladder;
    for (int j = 0; j < kRowCount; ++j)
        ladder.append(400.125 + 0.5 * j);
    return ladder;
}

}  // namespace

void ChannelPlan::apply_region_preset()
{
    const auto gathered = batch();
    announce_all();
    update_region_and_bases();
    const int last = int(std::size(kPresets)) - 1;
    // The clamp keeps the lookup inside the table: an index of 7 becomes 3, the custom ladder, and
    // a negative one becomes 0, USA.
    const RegionPreset& preset = kPresets[qBound(0, int(settings.region_index), last)];
    const QList<double> frequencies = preset_frequencies(preset);
    window_caption = QString::fromLatin1(preset.caption);
    channel_count = QString::number(frequencies.size());

    // Read after the new count is stored; Taiwan's 14 frequencies leave rows 14 to 24 out of both
    // loops.
    const int n = channels_in_use();
    for (int i = 0; i < n; ++i) {
        rows[i].rx_freq = plain_decimal(frequencies[i]);
        rows[i].tx_freq = rows[i].rx_freq;
    }
    for (int i = 0; i < n; ++i) {
        ChannelRow& row = rows[i];
        row.tx_chooser.text = kNoCode;
        row.tx_code = kNoCode;
        on_rx_chooser_text_changed(i, kNoCode);   // its change event refreshes
        row.rx_code = kNoCode;
        row.bandwidth = QStringLiteral("narrow");
    }
    format_frequencies(Side::Rx);
    format_frequencies(Side::Tx);
    enable_rows_in_use();
}

void ChannelPlan::pick_region(const QString& region_text)
{
    const auto gathered = batch();
    settings.region_text = region_text;
    // Its outcome does not hold back the preset.
    refresh_and_commit_choosers();
    apply_region_preset();
}

}  // namespace tarvex
