// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/interval_timer.h"

#include <cmath>

namespace tarvex {

namespace {
// A scaled interval shorter than this could run out while a frame is still
// settling on the line; tests never need it shorter.
constexpr int kShortestScaledInterval = 50;
}  // namespace

IntervalTimer::IntervalTimer(int interval_ms, bool enabled, QObject* parent)
    : QObject(parent), interval_ms_(qMax(0, interval_ms)), enabled_(enabled)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &IntervalTimer::on_timeout);
    apply();
}

int IntervalTimer::scaled(int ms) const
{
    if (ms <= 0)
        return 0;
    const int value = int(std::lround(ms * scale_));
    // The floor never stretches an interval beyond its own unscaled length. At scale 0.1, 1000
    // runs as 100, 200 as 50 rather than 20, and 30 stays 30.
    return qMax(value, qMin(ms, kShortestScaledInterval));
}

void IntervalTimer::set_interval(int ms)
{
    interval_ms_ = qMax(0, ms);
    apply();
}

void IntervalTimer::set_enabled(bool enabled)
{
    // apply() would restart the countdown, so a repeated enable must not reach it.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void IntervalTimer::set_time_scale(double scale)
{
    scale_ = scale > 0 ? scale : 1.0;
    // A running countdown begins again at its full length in the new scale, and a pending delay is
    // dropped.
    if (timer_.isActive())
        apply();
}

void IntervalTimer::delay_next_tick(int extra_ms)
{
    if (extra_ms <= 0 || !timer_.isActive())
        return;
    // Counts from now: with 500 ms at scale 1 and 40 extra, the next tick comes 540 ms after this
    // call, however much had already elapsed.
    timer_.start(scaled(interval_ms_) + extra_ms);
    delayed_ = true;
}

void IntervalTimer::start_delayed(int ms, int extra_ms)
{
    interval_ms_ = qMax(0, ms);
    enabled_ = true;
    if (interval_ms_ == 0 || extra_ms <= 0)
        return apply();
    timer_.start(scaled(interval_ms_) + extra_ms);
    delayed_ = true;
}

void IntervalTimer::on_timeout()
{
    // QTimer would repeat the lengthened interval, so the normal one is set again. This precedes
    // the signal so that a slot which stops or changes the timer has the last word.
    if (delayed_) {
        delayed_ = false;
        timer_.start(scaled(interval_ms_));
    }
    emit tick();
}

void IntervalTimer::apply()
{
    delayed_ = false;
    if (enabled_ && interval_ms_ > 0)
        timer_.start(scaled(interval_ms_));
    else
        timer_.stop();
}

}  // namespace tarvex
