// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a channel sheet is made of: the plan, its name, its fingerprint and
// the date of printing. Core only, so that the command-line tool can gather a
// sheet without taking Qt's GUI side; the painting lives in channel_sheet.h.

#include <QDateTime>
#include <QString>

#include "plan/channel_plan.h"

namespace tarvex {

struct SheetPlan {
    ChannelPlan plan;
    QString name;          // the heading: the file's name, or radio_plan_name()
    QString fingerprint;   // plan_fingerprint() of the channel file's bytes
    QDateTime printed;     // the date of printing
};

// A date and time on a sheet, as a technician writes them in a log, whatever
// the locale: "2026-12-16 09:30".
QString sheet_date_time(const QDateTime& when);

// The name of a plan read from a radio: "Radio on COM1, read 2026-12-16 09:30".
QString radio_plan_name(const QString& port, const QDateTime& read_at);

}  // namespace tarvex
