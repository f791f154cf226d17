/*
 * Wraps a QTimer so that apply() alone decides, from the interval and the flag, whether it runs;
 * negative intervals become 0.
 */
#include "ui/ui_timer.h"

namespace tarvex {

UiTimer::UiTimer(int interval_ms, bool enabled, QObject* parent)
    : QObject(parent), interval_(qMax(0, interval_ms)), enabled_(enabled)
{
    connect(&timer_, &QTimer::timeout, this, &UiTimer::tick);
    apply();
}

void UiTimer::set_interval(int ms)
{
    ms = qMax(0, ms);
    if (ms == interval_)
        return;
    interval_ = ms;
    // Without this stop, apply() would find the timer active and leave the old interval running.
    timer_.stop();
    apply();
}

void UiTimer::set_enabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void UiTimer::apply()
{
    if (!enabled_ || interval_ == 0) {
        timer_.stop();
        return;
    }
    if (!timer_.isActive())
        timer_.start(interval_);
}

}  // namespace tarvex
