// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of start-up, region lookup and which rows are in use.

#include "plan/channel_plan.h"
#include "plan/tuning.h"

#include <cmath>

namespace tarvex {

ChannelPlan::ChannelPlan()
{
    // A ladder of 25 channels 500 kHz apart from 450.125 MHz, no codes.
    for (int i = 0; i < kRowCount; ++i) {
        ChannelRow& row = rows[i];
        row.rx_freq = canonical_frequency(450.125 + 0.5 * i);
        row.tx_freq = row.rx_freq;
        row.rx_code = kNoCode;
        row.tx_code = kNoCode;
        row.bandwidth = QStringLiteral("narrow");
        row.rx_chooser.text = kNoCode;
        row.tx_chooser.text = kNoCode;
    }
}

void ChannelPlan::announce_all()
{
    const auto gathered = batch();
    announce_rows(0, kRowCount - 1);
    announce_settings();
}

void ChannelPlan::replace_with(const ChannelPlan& other)
{
    *this = other;   // the notifier stays this plan's own
    announce_all();
}

void ChannelPlan::set_radio_setting(QString RadioSettings::*field, const QString& text)
{
    settings.*field = text;
    announce_settings();
}

void ChannelPlan::set_channel_count(const QString& text)
{
    channel_count = text;
    announce_settings();
}

void ChannelPlan::set_freq_step(const QString& text)
{
    freq_step = text;
    announce_settings();
}

void ChannelPlan::update_region_and_bases()
{
    const qsizetype position = region_list().indexOf(settings.region_text);
    settings.region_index = qint16(position < 0 ? region_list().size() : position);
    band_base = tuning::kBandLowMhz;
    tx_base = tuning::kTxRasterBaseMhz;
    announce_settings();
}

int ChannelPlan::channels_in_use() const
{
    // The choosers offer only "1" to "25"; a file or a radio reply can bring
    // anything. A number is cut to its whole part and kept within 1..25; a text
    // that is no number leaves every row usable rather than hiding the plan.
    const auto value = parse_number(channel_count);
    if (!value)
        return kRowCount;
    const double whole = std::floor(*value);
    if (whole < 1)
        return 1;
    if (whole > kRowCount)
        return kRowCount;
    return int(whole);
}

void ChannelPlan::enable_rows_in_use()
{
    const int in_use = channels_in_use();
    for (int i = 0; i < kRowCount; ++i)
        rows[i].enabled = i < in_use;
    announce_rows(0, kRowCount - 1);
}

// Plans are equal when they show and send the same. The code lists compare by
// what they offer: slots a model switch left stale are never offered.
bool ChannelPlan::operator==(const ChannelPlan& other) const
{
    return rows == other.rows && channel_count == other.channel_count
        && freq_step == other.freq_step && settings == other.settings
        && band_base == other.band_base && tx_base == other.tx_base
        && codes.offered() == other.codes.offered() && window_caption == other.window_caption;
}

}  // namespace tarvex
