// SPDX-License-Identifier: GPL-3.0-or-later
// The plan side of the grid's events: code choosers, the bandwidth toggle,
// the fill buttons and the key filter of the Rx frequency cells.

#include "plan/channel_plan.h"

#include <cmath>

namespace tarvex {
namespace {

bool valid_row(int row)
{
    return row >= 0 && row < kRowCount;
}

}  // namespace

void ChannelPlan::set_row_text(int row, QString ChannelRow::*field, const QString& text)
{
    if (!valid_row(row))
        return;
    rows[row].*field = text;
    announce_rows(row, row);
}

void ChannelPlan::refresh_after_choice()
{
    const auto gathered = batch();
    enable_rows_in_use();
    refresh_frequencies();
}

void ChannelPlan::on_rx_chooser_text_changed(int row, const QString& text)
{
    if (!valid_row(row))
        return;
    const auto gathered = batch();
    rows[row].rx_chooser.text = text;
    announce_rows(row, row);
    enable_rows_in_use();
    refresh_frequencies();
}

void ChannelPlan::set_tx_chooser_text(int row, const QString& text)
{
    if (!valid_row(row))
        return;
    rows[row].tx_chooser.text = text;
    announce_rows(row, row);
}

void ChannelPlan::open_code_chooser(Side column, int row)
{
    if (!valid_row(row))
        return;
    const auto gathered = batch();
    // Opening only formats the frequencies; the raster move waits for the
    // next full refresh. An Rx opening formats both columns, a Tx opening
    // only the Rx column.
    format_frequencies(Side::Rx);
    if (column == Side::Rx)
        format_frequencies(Side::Tx);
    commit_choosers(column);

    ChannelRow& target = rows[row];
    if (column == Side::Tx) {
        target.tx_chooser.open = true;
        target.tx_chooser.text = target.tx_code;   // raises no event
        announce_rows(row, row);
    } else {
        target.rx_chooser.open = true;
        // Setting an Rx chooser's text is a change of it and runs its refresh.
        on_rx_chooser_text_changed(row, target.rx_code);
    }
}

void ChannelPlan::toggle_bandwidth(int row)
{
    if (!valid_row(row))
        return;
    QString& bandwidth = rows[row].bandwidth;
    bandwidth = bandwidth == QLatin1String("wide") ? QStringLiteral("narrow")
                                                   : QStringLiteral("wide");
    announce_rows(row, row);
}

bool ChannelPlan::fill_frequencies(Side column)
{
    auto text_of = [column](ChannelRow& r) -> QString& {
        return column == Side::Rx ? r.rx_freq : r.tx_freq;
    };
    const auto step_khz = parse_number(freq_step);
    const auto first = parse_number(text_of(rows[0]));
    if (!step_khz || !first)
        return false;

    // Row 0 is rewritten with its own value and read back for every further
    // row, so the series starts from the first row's text as written.
    QStringList series;
    series.append(plain_decimal(*first));
    const double start = parse_number(series[0]).value_or(*first);
    for (int i = 1; i < kRowCount; ++i) {
        const double mhz = start + *step_khz / 1000.0 * i;
        if (!std::isfinite(mhz))
            return false;
        series.append(plain_decimal(mhz));
    }
    for (int i = 0; i < kRowCount; ++i)
        text_of(rows[i]) = canonical_frequency(series[i]);
    announce_rows(0, kRowCount - 1);
    return true;
}

bool ChannelPlan::rx_freq_key_accepted(QChar c)
{
    constexpr char16_t kBackspace = 8;
    constexpr char16_t kDelete = 127;
    const char16_t k = c.unicode();
    return (k >= u'0' && k <= u'9') || k == u'.' || k == kBackspace || k == kDelete;
}

}  // namespace tarvex
