// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan for the channel sheet tests: every kind of code (none, a tone, a DCS
// code, an inverted DCS code, a tone of the Professional list only), a Tx
// above and below the Rx frequency, both bandwidths, and settings off their
// defaults, with six of the 25 channels in use.

#include <QCryptographicHash>
#include <QStringList>

#include "plan/channel_plan.h"

namespace tarvex::test {

struct SheetChannel {
    const char* rx;
    const char* rx_code;
    const char* tx;
    const char* tx_code;
    const char* bandwidth;
};

inline constexpr SheetChannel kSheetChannels[] = {
    {"446.00625", "OFF", "446.00625", "OFF", "narrow"},
    {"440.10000", "67.0", "440.10000", "67.0", "wide"},
    {"445.50000", "D023", "450.50000", "D023", "narrow"},
    {"462.55000", "I023", "467.55000", "I754", "wide"},
    {"450.00000", "254.1", "445.00000", "D754", "narrow"},
    {"430.01250", "OFF", "430.01250", "159.8", "wide"},
};

inline ChannelPlan sheet_sample_plan()
{
    ChannelPlan plan;
    plan.settings.model = QStringLiteral("2:Professional");
    plan.switch_model();
    plan.settings.busy_lock = QStringLiteral("ON");
    plan.settings.fsk = QStringLiteral("ON");
    int row = 0;
    for (const SheetChannel& channel : kSheetChannels) {
        ChannelRow& r = plan.rows[row++];
        r.rx_freq = QString::fromLatin1(channel.rx);
        r.rx_code = r.rx_chooser.text = QString::fromLatin1(channel.rx_code);
        r.tx_freq = QString::fromLatin1(channel.tx);
        r.tx_code = r.tx_chooser.text = QString::fromLatin1(channel.tx_code);
        r.bandwidth = QString::fromLatin1(channel.bandwidth);
    }
    plan.channel_count = QString::number(row);
    plan.enable_rows_in_use();
    plan.refresh_and_commit_choosers();
    return plan;
}

// The fingerprint a sheet must show for a channel file: the first 12 hex
// digits of its SHA-256, worked out here on its own.
inline QString expected_fingerprint(const QByteArray& file_bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(file_bytes, QCryptographicHash::Sha256).toHex().left(12));
}

// What the sheet of sheet_sample_plan() must show, besides its heading and
// fingerprint: every channel's frequencies and codes, the shifts of the
// split channels, the settings.
inline QStringList sheet_sample_texts()
{
    QStringList texts;
    for (const SheetChannel& channel : kSheetChannels)
        texts << QString::fromLatin1(channel.rx) << QString::fromLatin1(channel.rx_code)
              << QString::fromLatin1(channel.tx) << QString::fromLatin1(channel.tx_code);
    texts << QStringLiteral("Duplex + 5 MHz") << QStringLiteral("Duplex - 5 MHz")
          << QStringLiteral("Model: 2:Professional") << QStringLiteral("Region: 4:custom")
          << QStringLiteral("Total number of channels: 6") << QStringLiteral("Tx: Enable")
          << QStringLiteral("BusyCh Lock: ON") << QStringLiteral("FSK: ON") << QStringLiteral("page 1 of 1");
    return texts;
}

}  // namespace tarvex::test
