// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/plan_changes.h"

#include <algorithm>

namespace tarvex {

// Gathers announced row spans and settings changes as pending state and emits them as signals, at
// once with no batch open, otherwise when the outermost batch closes.
PlanNotifier::~PlanNotifier() = default;

PlanChanges& PlanNotifier::changes()
{
    if (!changes_)
        changes_ = std::make_unique<PlanChanges>();
    return *changes_;
}

void PlanNotifier::rows(int first, int last)
{
    if (!changes_)
        return;
    first_ = first_ < 0 ? first : std::min(first_, first);
    last_ = std::max(last_, last);
    if (depth_ == 0)
        flush();
}

void PlanNotifier::settings()
{
    if (!changes_)
        return;
    settings_ = true;
    if (depth_ == 0)
        flush();
}

void PlanNotifier::flush()
{
    const int first = first_;
    const int last = last_;
    const bool settings = settings_;
    // Pending state is cleared before emitting, so an announcement made from a connected slot
    // starts a fresh span instead of being wiped afterwards.
    first_ = last_ = -1;
    settings_ = false;
    if (first >= 0)
        emit changes_->rows_changed(first, last);
    if (settings)
        emit changes_->settings_changed();
}

PlanNotifier::Batch::~Batch()
{
    if (--notifier_.depth_ == 0 && notifier_.changes_)
        notifier_.flush();
}

}  // namespace tarvex
