// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer as the radio tool's windows use them: an interval in milliseconds
// and an enabled flag. It fires every interval while enabled, an interval of
// 0 never fires, enabled or not (a QTimer with 0 would fire on every pass of
// the event loop instead), enabling an enabled timer changes nothing, and
// setting the interval restarts a running countdown. Intervals are given in
// the product's milliseconds and run scaled by the time scale (1 unless set:
// tests run the link's reply time-out faster).

#include <QObject>
#include <QTimer>

namespace tarvex {

class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(int interval_ms = 0, bool enabled = false, QObject* parent = nullptr);

    void set_interval(int ms);
    int interval() const { return interval_ms_; }
    void set_enabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Ticking now: enabled with an interval above 0.
    bool running() const { return timer_.isActive(); }
    // Lets the running countdown start `extra_ms` later (real milliseconds,
    // not scaled); the ticks after the next keep the interval.
    void delay_next_tick(int extra_ms);
    // set_interval(ms), set_enabled(true) and delay_next_tick(extra_ms) in
    // one start of the countdown.
    void start_delayed(int ms, int extra_ms);

    void set_time_scale(double scale);
    double time_scale() const { return scale_; }
    // A product interval as it runs at the current scale (never below the floor
    // that keeps a scaled interval longer than the 20 ms settle of a frame).
    int scaled(int ms) const;

signals:
    void tick();

private:
    void apply();
    void on_timeout();

    QTimer timer_;
    int interval_ms_ = 0;
    bool enabled_ = false;
    double scale_ = 1.0;
    bool delayed_ = false;   // the countdown under way is longer than the interval
};

}  // namespace tarvex
