// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/input_arrivals.h"

#include <algorithm>

namespace tarvex {

void InputArrivals::taken_in(qint64 held) {
    // Everything held now was taken in before this moment.
    const qint64 total = consumed_total_ + held;
    if (total <= taken_total_) return;
    taken_total_ = total;
    arrivals_.push_back({Clock::now(), total});
}

void InputArrivals::consumed(qint64 count) {
    consumed_total_ += std::max<qint64>(count, 0);
    while (!arrivals_.empty() && arrivals_.front().taken_total <= consumed_total_)
        arrivals_.pop_front();
}

void InputArrivals::forget() {
    drop_until_.reset();
    arrivals_.clear();
    taken_total_ = 0;
    consumed_total_ = 0;
}

qint64 InputArrivals::due_to_drop(qint64 held) {
    if (!drop_until_) return 0;
    const Clock::time_point deadline = *drop_until_;
    qint64 arrived_in_time = consumed_total_;
    for (const Arrival& arrival : arrivals_) {
        if (arrival.at >= deadline) break;
        arrived_in_time = arrival.taken_total;
    }
    // Whatever is taken in from now on arrives after the deadline.
    if (Clock::now() >= deadline) drop_until_.reset();
    return std::clamp<qint64>(arrived_in_time - consumed_total_, 0, held);
}

}  // namespace tarvex
