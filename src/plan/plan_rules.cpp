// The write-time rules: what must hold before a plan may go to the radio.

#include "plan/channel_plan.h"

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
    return std::nullopt;
}

}  // namespace tarvex
