// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/plan_table.h"

#include "cli/text_columns.h"

namespace tarvex::cli {

// Lays a plan out as two blocks of text: a grid with a heading and one line for each of the
// kRowCount channels, then label and value pairs for the radio-wide settings. Each block goes
// through aligned_columns() on its own, so long setting texts do not widen the channel columns.
QString plan_table(const ChannelPlan& plan)
{
    // The heading is simply the first row; its order must match the cells appended in the loop, or
    // values end up under the wrong title.
    QList<QStringList> channels{{QStringLiteral("Ch"), QStringLiteral("Rx MHz"), QStringLiteral("Tx MHz"),
                                 QStringLiteral("Rx code"), QStringLiteral("Tx code"),
                                 QStringLiteral("Band"), QStringLiteral("In use")}};
    for (int row = 0; row < kRowCount; ++row) {
        const ChannelRow& channel = plan.rows[row];
        // Rows count from 0 and channels from 1, so row 0 is shown as channel 1. Channels not in
        // use are listed too, marked "no".
        channels.append({QString::number(row + 1), channel.rx_freq, channel.tx_freq, channel.rx_code,
                         channel.tx_code, channel.bandwidth,
                         channel.enabled ? QStringLiteral("yes") : QStringLiteral("no")});
    }

    const RadioSettings& settings = plan.settings;
    const QList<QStringList> radio{
        {QStringLiteral("Model"), settings.model},
        {QStringLiteral("Region"), settings.region_text},
        {QStringLiteral("Channels in use"), plan.channel_count},
        {QStringLiteral("Fill step"), plan.freq_step},
        {QStringLiteral("Transmit"), settings.tx_enable},
        {QStringLiteral("Busy-channel lock"), settings.busy_lock},
        {QStringLiteral("FSK"), settings.fsk},
    };
    return aligned_columns(channels) + QLatin1Char('\n') + aligned_columns(radio);
}

}  // namespace tarvex::cli
