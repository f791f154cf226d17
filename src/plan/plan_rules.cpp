// The write-time rules: what must hold before a plan may go to the radio.

#include "plan/channel_plan.h"

#include <cmath>

namespace tarvex {
namespace {

constexpr int kMaxFrequencyLength = 9;   // "000.00000"
constexpr double kLowestRxMhz = 400.0;
constexpr double kHighestRxMhz = 490.0;

const QString kInputError = QStringLiteral("Channl Frequency Input error\uFF0CPlease edit again");

PlanViolation numbered(int row)
{
    return {row, QStringLiteral("Num") + QString::number(row + 1) + kInputError};
}

PlanViolation unsendable(const QString& what, const QString& value, const QString& allowed)
{
    return {-1, QStringLiteral("The %1 \"%2\" cannot be sent to the radio: it must be %3.")
                    .arg(what, value, allowed)};
}

// The radio knows the four regions of the list by their position; a text
// that is in no list would travel as position 4, which it does not know.
std::optional<PlanViolation> region_violation(const QString& region_text)
{
    if (region_list().contains(region_text))
        return std::nullopt;
    return unsendable(QStringLiteral("region"), region_text,
                      QStringLiteral("one of ") + region_list().join(QStringLiteral(", ")));
}

// The radio has 25 channels and takes the number in use as one whole number.
std::optional<PlanViolation> channel_count_violation(const QString& channel_count)
{
    const auto value = parse_number(channel_count);
    if (value && *value == std::floor(*value) && *value >= 1 && *value <= kRowCount)
        return std::nullopt;
    return unsendable(QStringLiteral("total number of channels"), channel_count,
                      QStringLiteral("a whole number from 1 to %1").arg(kRowCount));
}

}  // namespace

std::optional<PlanViolation> ChannelPlan::check_plan() const
{
    for (int i = 0; i < kRowCount; ++i) {
        if (rows[i].tx_freq.isEmpty() || rows[i].rx_freq.isEmpty())
            return numbered(i);
    }
    for (const ChannelRow& row : rows) {
        if (row.tx_freq.size() > kMaxFrequencyLength || row.rx_freq.size() > kMaxFrequencyLength)
            return PlanViolation{-1, kInputError};
    }
    for (int i = 0; i < kRowCount; ++i) {
        const double rx = leading_number(rows[i].rx_freq);
        if (rx < kLowestRxMhz || rx > kHighestRxMhz)
            return numbered(i);
    }
    // Then the settings, in the order the settings frame carries them.
    if (auto violation = region_violation(settings.region_text))
        return violation;
    return channel_count_violation(channel_count);
}

}  // namespace tarvex
