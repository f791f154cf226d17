// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_plan.h"

#include <QCoreApplication>

namespace tarvex {

// Writes dates year first with a 24-hour clock, so that text order is time order;
// radio_plan_name() sets the same form into its translated sentence.
QString sheet_date_time(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString radio_plan_name(const QString& port, const QDateTime& read_at)
{
    return QCoreApplication::translate("tarvex::ChannelSheet", "Radio on %1, read %2").arg(port, sheet_date_time(read_at));
}

}  // namespace tarvex
