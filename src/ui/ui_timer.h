#pragma once
// A window timer as the radio tool uses them: an interval in milliseconds and
// an enabled flag. It ticks every interval while enabled, and an interval of
// 0 never ticks, enabled or not (a QTimer with 0 would fire on every pass of
// the event loop instead).

#include <QObject>
#include <QTimer>

namespace tarvex {

class UiTimer : public QObject {
    Q_OBJECT
public:
    UiTimer(int interval_ms, bool enabled, QObject* parent = nullptr);

    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    // Ticking now: enabled with an interval above 0.
    bool running() const { return timer_.isActive(); }

    // A new interval restarts the count; enabling a running timer does not.
    void set_interval(int ms);
    void set_enabled(bool enabled);

signals:
    void tick();

private:
    void apply();

    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace tarvex
