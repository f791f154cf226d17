// SPDX-License-Identifier: GPL-3.0-or-later
// A plan out as a frequency list: the channels in use, each row with the
// simplest tone mode that holds its pair of codes exactly.

#include <cmath>

#include "file/channel_csv.h"
#include "file/file_words.h"
#include "file/csv_layout.h"
#include "file/csv_text.h"
#include "plan/tuning.h"

namespace tarvex {
namespace {

using namespace csv;

// Hz as MHz with six decimals, counted in whole numbers so that no binary
// fraction creeps into the last digit.
// Six decimals, the sign in front: "-0.500000", never "0.-500000".
QString mhz_text(long long hz)
{
    const long long size = std::llabs(hz);
    // The sign is written apart because whole division loses it: -500000 / 1000000 is 0. The
    // remainder is padded to six digits, so 433075000 Hz splits into 433 and 75000 and reads
    // "433.075000".
    return QStringLiteral("%1%2.%3")
        .arg(hz < 0 ? QStringLiteral("-") : QString())
        .arg(size / 1000000)
        .arg(size % 1000000, 6, 10, QLatin1Char('0'));
}

long long hz_of(const QString& frequency)
{
    // Rounded rather than cut, since a decimal times 1e6 can land just below the whole number.
    // Text that does not parse counts as 0 Hz, so a caller that must tell the two apart has to
    // check beforehand.
    return std::llround(parse_number(frequency).value_or(0) * 1e6);
}

QChar polarity(const CodeParts& code)
{
    return code.kind == CodeKind::Dcs && code.inverted ? QLatin1Char('R') : QLatin1Char('N');
}

// Fills Tone and the code columns of a record from the pair of codes.
void put_codes(QStringList& record, const CodeParts& tx, const CodeParts& rx)
{
    // Set before the first return, so the column holds two letters even for a pair without DCS; a
    // side that is no DCS code counts as N.
    record[DtcsPolarity] = QString(polarity(tx)) + polarity(rx);
    if (tx.kind == CodeKind::Off && rx.kind == CodeKind::Off)
        return;
    if (tx.kind == CodeKind::Tone && rx.kind == CodeKind::Off) {
        record[Tone] = QStringLiteral("Tone");
        record[RToneFreq] = tx.tone;
        return;
    }
    if (tx.kind == CodeKind::Tone && rx.kind == CodeKind::Tone && tx.tone == rx.tone) {
        record[Tone] = QStringLiteral("TSQL");
        record[RToneFreq] = record[CToneFreq] = tx.tone;
        return;
    }
    // The polarities may differ here, as they have a column of their own: an inverted Tx and a
    // normal Rx code with the same digits still go out as DTCS, with "RN".
    if (tx.kind == CodeKind::Dcs && rx.kind == CodeKind::Dcs && tx.dcs == rx.dcs) {
        record[Tone] = QStringLiteral("DTCS");
        record[DtcsCode] = record[RxDtcsCode] = tx.dcs;
        return;
    }
    // What is left fits no simpler mode, such as two different tones, a tone against DCS, or a
    // code on the Rx side alone. Each side then fills only the column of its own kind.
    record[Tone] = QStringLiteral("Cross");
    for (const CrossModeSpec& mode : cross_modes()) {
        if (mode.tx == tx.kind && mode.rx == rx.kind) {
            record[CrossMode] = QString::fromLatin1(mode.name);
            break;
        }
    }
    if (tx.kind == CodeKind::Tone)
        record[RToneFreq] = tx.tone;
    if (tx.kind == CodeKind::Dcs)
        record[DtcsCode] = tx.dcs;
    if (rx.kind == CodeKind::Tone)
        record[CToneFreq] = rx.tone;
    if (rx.kind == CodeKind::Dcs)
        record[RxDtcsCode] = rx.dcs;
}

// The first frequency of the plan that is not a number, as a sentence.
QString frequency_problem(const ChannelPlan& plan)
{
    // Searches the whole plan, not just the channels in use, Rx before Tx in each row. Empty texts
    // are passed over, so the search can end without a find; the general sentence at the end
    // serves then.
    for (int row = 0; row < kRowCount; ++row) {
        for (const QString* text : {&plan.rows[row].rx_freq, &plan.rows[row].tx_freq}) {
            if (!text->isEmpty() && !parse_number(*text))
                return FileWords::tr("channel %1: the frequency \"%2\" is not a number")
                    .arg(row + 1)
                    .arg(*text);
        }
    }
    return FileWords::tr("a frequency is not a number");
}

}  // namespace

std::optional<DuplexShift> duplex_shift(const ChannelRow& channel)
{
    // Compared in whole Hz, so "433.5" and "433.500000" count as the same frequency. Rx 433 with
    // Tx 438 gives "+" and "5.000000".
    const long long rx_hz = hz_of(channel.rx_freq);
    const long long tx_hz = hz_of(channel.tx_freq);
    if (tx_hz == rx_hz)
        return std::nullopt;
    return DuplexShift{tx_hz > rx_hz ? QStringLiteral("+") : QStringLiteral("-"),
                       mhz_text(std::llabs(tx_hz - rx_hz))};
}

CsvExport export_csv(const ChannelPlan& source)
{
    // The refresh works on the plan it is called on, so it gets a copy and the caller's plan stays
    // as it is. A problem is looked up in the source instead, to quote the text as it was entered.
    ChannelPlan plan = source;
    if (!plan.refresh_and_commit_choosers())
        return {QByteArray(), frequency_problem(source)};

    QString text = csv_record(header_names());
    for (int row = 0; row < plan.channels_in_use(); ++row) {
        const ChannelRow& channel = plan.rows[row];
        const std::optional<CodeParts> tx = code_parts(channel.tx_code);
        const std::optional<CodeParts> rx = code_parts(channel.rx_code);
        if (!tx || !rx)
            return {QByteArray(), FileWords::tr("channel %1: \"%2\" is no code")
                                      .arg(row + 1)
                                      .arg(tx ? channel.rx_code : channel.tx_code)};

        QStringList record = neutral_record();
        record[Location] = QString::number(row + 1);
        record[Frequency] = mhz_text(hz_of(channel.rx_freq));
        if (const std::optional<DuplexShift> shift = duplex_shift(channel)) {
            record[Duplex] = shift->direction;
            record[Offset] = shift->offset_mhz;
        }
        put_codes(record, *tx, *rx);
        record[Mode] = channel.bandwidth == QStringLiteral("wide") ? QStringLiteral("FM") : QStringLiteral("NFM");
        // Two decimals, so a 5 kHz step reads "5.00" in the same form as "6.25".
        record[TStep] = QString::number(tuning::raster_khz(channel.rx_step_flag != 0), 'f', 2);
        text += csv_record(record);
    }
    return {text.toUtf8(), QString()};
}

}  // namespace tarvex
