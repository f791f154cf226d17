// SPDX-License-Identifier: GPL-3.0-or-later
// The write-time rules: what must hold before a plan may go to the radio.

#include "plan/channel_plan.h"
#include "plan/plan_words.h"
#include "plan/tuning.h"

#include <cmath>

namespace tarvex {
namespace {

constexpr int kMaxFrequencyLength = 9;   // "000.00000"

const QString kInputError = QStringLiteral("Channl Frequency Input error\uFF0CPlease edit again");

// "Channel 3 Rx frequency "4500.00000" is longer than 9 characters."
QString frequency_fault(int row, const char* side, const QString& text, const QString& fault)
{
    const QString quoted = text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text);
    return PlanWords::tr("Channel %1 %2 frequency%3 %4.").arg(row + 1).arg(QLatin1String(side), quoted, fault);
}

PlanViolation numbered(int row, const QString& detail)
{
    return {row, QStringLiteral("Num") + QString::number(row + 1) + kInputError, detail};
}

// The first frequency text of the row that is empty or longer than the radio's
// nine characters, as the detail of the violation.
QString text_fault(const ChannelRow& row, int index, bool (*faulty)(const QString&), const QString& fault)
{
    if (faulty(row.tx_freq) && !faulty(row.rx_freq))
        return frequency_fault(index, "Tx", row.tx_freq, fault);
    return frequency_fault(index, "Rx", row.rx_freq, fault);
}

bool empty_text(const QString& text) { return text.isEmpty(); }
bool long_text(const QString& text) { return text.size() > kMaxFrequencyLength; }

// `row`: the row index the text belongs to, -1 for a setting; `where`: said after the text.
PlanViolation unsendable(const QString& what, const QString& value, const QString& allowed, int row = -1,
                         const QString& where = {})
{
    return {row, PlanWords::tr("The %1 \"%2\"%3 cannot be sent to the radio: it must be %4.")
                    .arg(what, value, where, allowed)};
}

// The radio knows the four regions of the list by their position. An empty
// text is what a read gives for a region byte the list does not know, and it
// goes back as position 4, as it always has; any other text in no list is a
// slip of the user's and is refused.
std::optional<PlanViolation> region_violation(const QString& region_text)
{
    if (region_text.isEmpty() || region_list().contains(region_text))
        return std::nullopt;
    return unsendable(PlanWords::tr("region"), region_text,
                      PlanWords::tr("one of %1").arg(region_list().join(QStringLiteral(", "))));
}

// A code travels as its position in the list on offer, so a name outside it
// would reach the radio as another code or none. An empty code is what a read
// gives for a code byte the list does not know; it goes back as that byte
// came, the list's length, and reads back empty again.
std::optional<PlanViolation> code_violation(const ChannelPlan& plan, int row, const char* side, const QString& code)
{
    if (code.isEmpty() || plan.code_on_offer(code))
        return std::nullopt;
    const QString list = plan.codes.offered_count() == CodeTables::kSlots ? model_list().last() : model_list().first();
    return unsendable(PlanWords::tr("channel %1 %2 code").arg(row + 1).arg(QLatin1String(side)), code,
                      PlanWords::tr("a code of the %1 list").arg(list), row);
}

// The radio keeps one bit for the bandwidth: "wide" sets it, anything else
// would quietly become narrow.
std::optional<PlanViolation> bandwidth_violation(int row, const QString& bandwidth)
{
    if (bandwidth_list().contains(bandwidth))
        return std::nullopt;
    return unsendable(PlanWords::tr("channel %1 bandwidth").arg(row + 1), bandwidth,
                      bandwidth_list().join(PlanWords::tr(" or ")), row);
}

// The model, Tx and the two switches travel as one bit each: only the exact
// texts of their lists mean a bit, and any other ("disable", "On", "3:Super")
// would reach the radio as the other setting while the window and the files
// show it as the user typed it. A read gives the exact texts, so a plan read
// from a radio always passes. The line is where the channel file holds it.
struct SwitchSetting {
    const char* name;
    QString RadioSettings::*field;
    const QStringList& (*choices)();
    int file_line;
};

std::optional<PlanViolation> switch_violation(const RadioSettings& settings, const SwitchSetting& setting)
{
    const QString& text = settings.*setting.field;
    if (setting.choices().contains(text))
        return std::nullopt;
    return unsendable(PlanWords::tr("%1 setting").arg(PlanWords::tr(setting.name)), text,
                      setting.choices().join(PlanWords::tr(" or ")), -1,
                      PlanWords::tr(" (channel file line %1)").arg(setting.file_line));
}

// The radio has 25 channels and takes the number in use as one whole number.
std::optional<PlanViolation> channel_count_violation(const QString& channel_count)
{
    const auto value = parse_number(channel_count);
    if (value && *value == std::floor(*value) && *value >= 1 && *value <= kRowCount)
        return std::nullopt;
    return unsendable(PlanWords::tr("total number of channels"), channel_count,
                      PlanWords::tr("a whole number from 1 to %1").arg(kRowCount));
}

}  // namespace

std::optional<PlanViolation> ChannelPlan::check_plan() const
{
    for (int i = 0; i < kRowCount; ++i) {
        if (empty_text(rows[i].tx_freq) || empty_text(rows[i].rx_freq))
            return numbered(i, text_fault(rows[i], i, empty_text, PlanWords::tr("is empty")));
    }
    for (int i = 0; i < kRowCount; ++i) {
        if (long_text(rows[i].tx_freq) || long_text(rows[i].rx_freq))
            return PlanViolation{-1, kInputError,
                                 text_fault(rows[i], i, long_text,
                                            PlanWords::tr("is longer than %1 characters").arg(kMaxFrequencyLength))};
    }
    for (int i = 0; i < kRowCount; ++i) {
        const double rx = leading_number(rows[i].rx_freq);
        if (tuning::outside_band_mhz(rx))
            return numbered(i, frequency_fault(i, "Rx", rows[i].rx_freq,
                                               PlanWords::tr("is outside %1 to %2 MHz").arg(tuning::kBandLowMhz).arg(tuning::kBandHighMhz)));
    }
    // Then what each channel frame carries besides its frequencies.
    for (int i = 0; i < kRowCount; ++i) {
        const ChannelRow& row = rows[i];
        if (auto violation = code_violation(*this, i, "Rx", row.rx_code))
            return violation;
        if (auto violation = code_violation(*this, i, "Tx", row.tx_code))
            return violation;
        if (auto violation = bandwidth_violation(i, row.bandwidth))
            return violation;
    }
    // Then the settings, in the order the settings frame carries them.
    static const SwitchSetting kSwitches[] = {
        {QT_TRANSLATE_NOOP("tarvex::PlanWords", "model"), &RadioSettings::model, &model_list, 1},
        {"Tx", &RadioSettings::tx_enable, &tx_enable_list, 130},
        {"BusyCh Lock", &RadioSettings::busy_lock, &off_on_list, 131},
        {"FSK", &RadioSettings::fsk, &off_on_list, 132},
    };
    for (const SwitchSetting& setting : kSwitches) {
        if (auto violation = switch_violation(settings, setting))
            return violation;
    }
    if (auto violation = region_violation(settings.region_text))
        return violation;
    return channel_count_violation(channel_count);
}

}  // namespace tarvex
