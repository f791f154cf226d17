// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between two plans, in the words the tool shows a plan in:
// one entry per channel field or radio-wide setting whose text differs. The
// one comparison behind "diff", the check after a write and the window's
// "Compare with Radio".

#include <QList>
#include <QString>
#include <QStringList>

#include "plan/channel_plan.h"

namespace tarvex {

enum class PlanField {
    RxFrequency, TxFrequency, RxCode, TxCode, Bandwidth,   // per channel
    Model, Region, ChannelCount, FillStep, TxEnable, BusyLock, Fsk,   // radio-wide
};

struct PlanDifference {
    int row = -1;        // channel row 0..24; -1 for a radio-wide setting
    PlanField field = PlanField::Model;
    QString before;      // the text in the first plan
    QString after;       // the text in the second plan

    bool operator==(const PlanDifference&) const = default;
};

// The field's name as the tool's plan table shows it ("Tx code", "Model").
QString plan_field_name(PlanField field);

// Every field of all 25 rows and every setting whose text differs, the
// channels first in row order, then the settings. Both plans are taken as
// they stand: refresh them first when raw texts ("450.125") may meet
// canonical ones ("450.12500").
QList<PlanDifference> plan_differences(const ChannelPlan& before, const ChannelPlan& after);

// One line: "ch 7  Tx code  D023 -> I023", "Model  1:Normal -> 2:Professional".
QString difference_line(const PlanDifference& difference);
QStringList difference_lines(const QList<PlanDifference>& differences);

}  // namespace tarvex
