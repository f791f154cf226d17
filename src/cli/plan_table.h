// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A channel plan as a table a technician can read at the bench: one line per
// channel, then the radio-wide settings.

#include <QString>

#include "plan/channel_plan.h"

namespace tarvex::cli {

QString plan_table(const ChannelPlan& plan);

}  // namespace tarvex::cli
