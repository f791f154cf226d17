// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/plan_differences.h"
#include "plan/plan_words.h"

#include <array>

namespace tarvex {
namespace {

// Compares two plans text by text and words what differs. plan_differences walks the channel
// fields of each row through a table of member pointers, then the radio-wide fields through
// setting_text, and marks the latter with row -1. difference_line relies on that mark to choose
// between a line with a channel number and one without. A field takes part in the comparison only
// if one of the two tables lists it.
struct RowField {
    PlanField field;
    QString ChannelRow::*text;
};
// The order here is the order of the entries within a row.
constexpr std::array<RowField, 5> kRowFields{{
    {PlanField::RxFrequency, &ChannelRow::rx_freq},
    {PlanField::TxFrequency, &ChannelRow::tx_freq},
    {PlanField::RxCode, &ChannelRow::rx_code},
    {PlanField::TxCode, &ChannelRow::tx_code},
    {PlanField::Bandwidth, &ChannelRow::bandwidth},
}};

// The text of a radio-wide field.
QString setting_text(const ChannelPlan& plan, PlanField field)
{
    switch (field) {
    case PlanField::Model: return plan.settings.model;
    case PlanField::Region: return plan.settings.region_text;
    case PlanField::ChannelCount: return plan.channel_count;
    case PlanField::FillStep: return plan.freq_step;
    case PlanField::TxEnable: return plan.settings.tx_enable;
    case PlanField::BusyLock: return plan.settings.busy_lock;
    case PlanField::Fsk: return plan.settings.fsk;
    // A radio-wide field listed in kSettingFields but without a case here would compare empty with
    // empty and never show up as a difference.
    default: return QString();
    }
}

constexpr std::array<PlanField, 7> kSettingFields{
    PlanField::Model, PlanField::Region, PlanField::ChannelCount, PlanField::FillStep,
    PlanField::TxEnable, PlanField::BusyLock, PlanField::Fsk,
};

// An empty text would leave nothing to read on its side of the arrow.
QString shown(const QString& text)
{
    // A code cleared from "D023" thus reads "D023 -> (empty)".
    return text.isEmpty() ? PlanWords::tr("(empty)") : text;
}

}  // namespace

QString plan_field_name(PlanField field)
{
    switch (field) {
    case PlanField::RxFrequency: return PlanWords::tr("Rx MHz");
    case PlanField::TxFrequency: return PlanWords::tr("Tx MHz");
    case PlanField::RxCode: return PlanWords::tr("Rx code");
    case PlanField::TxCode: return PlanWords::tr("Tx code");
    case PlanField::Bandwidth: return PlanWords::tr("Band");
    case PlanField::Model: return PlanWords::tr("Model");
    case PlanField::Region: return PlanWords::tr("Region");
    case PlanField::ChannelCount: return PlanWords::tr("Channels in use");
    case PlanField::FillStep: return PlanWords::tr("Fill step");
    case PlanField::TxEnable: return PlanWords::tr("Transmit");
    case PlanField::BusyLock: return PlanWords::tr("Busy-channel lock");
    case PlanField::Fsk: return QStringLiteral("FSK");
    }
    // Reached only by a value outside the enumeration; without a default label, compilers can warn
    // when a new field has no name.
    return QString();
}

QList<PlanDifference> plan_differences(const ChannelPlan& before, const ChannelPlan& after)
{
    QList<PlanDifference> differences;
    for (int row = 0; row < kRowCount; ++row) {
        for (const RowField& f : kRowFields) {
            const QString& a = before.rows[row].*f.text;
            const QString& b = after.rows[row].*f.text;
            if (a != b)
                differences.append({row, f.field, a, b});
        }
    }
    for (PlanField field : kSettingFields) {
        const QString a = setting_text(before, field);
        const QString b = setting_text(after, field);
        // The entry holds its own copies of both texts, so the result stays valid after the plans
        // are gone.
        if (a != b)
            differences.append({-1, field, a, b});
    }
    return differences;
}

QString difference_line(const PlanDifference& difference)
{
    const QString change = QStringLiteral("%1  %2 -> %3")
                               .arg(plan_field_name(difference.field), shown(difference.before),
                                    shown(difference.after));
    if (difference.row < 0)
        return change;
    // Rows count from 0 and channels from 1, so row 6 prints as "ch 7". The number is filled in
    // first and the change last, so percent signs in a plan's texts are not substituted.
    return PlanWords::tr("ch %1  %2").arg(difference.row + 1).arg(change);
}

QStringList difference_lines(const QList<PlanDifference>& differences)
{
    QStringList lines;
    for (const PlanDifference& difference : differences)
        lines.append(difference_line(difference));
    return lines;
}

}  // namespace tarvex
