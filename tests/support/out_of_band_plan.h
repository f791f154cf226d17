// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plan with exactly one finding of the plan checks under no profile: three
// PMR446 channels, no two of them in line for intermodulation, the third
// sending on 512 MHz, out of the radio's reach (which no write-time rule
// refuses).

#include "plan/channel_plan.h"

namespace tarvex::test {

inline ChannelPlan out_of_band_plan()
{
    ChannelPlan plan;
    plan.channel_count = QStringLiteral("3");
    const char* rx[] = {"446.00625", "446.01875", "446.05625"};
    for (int i = 0; i < 3; ++i)
        plan.rows[i].rx_freq = plan.rows[i].tx_freq = QLatin1String(rx[i]);
    plan.rows[2].tx_freq = QStringLiteral("512.00000");
    plan.refresh_and_commit_choosers();
    plan.enable_rows_in_use();
    return plan;
}

}  // namespace tarvex::test
