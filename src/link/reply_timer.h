#pragma once
// The reply time-out of the link, with the behaviour of the window
// timer it stands for: it fires every interval while enabled, an interval of
// 0 never fires, enabling an enabled timer changes nothing, and a new interval
// restarts a running countdown. Intervals are given in the product's
// milliseconds and run scaled by the link's time scale (tests run faster).

#include <QObject>
#include <QTimer>

namespace tarvex {

class ReplyTimer : public QObject {
    Q_OBJECT
public:
    explicit ReplyTimer(QObject* parent = nullptr);

    void set_interval(int ms);
    int interval() const { return interval_ms_; }
    void set_enabled(bool enabled);
    bool enabled() const { return enabled_; }

    void set_time_scale(double scale);
    double time_scale() const { return scale_; }
    // A product interval as it runs at the current scale (never below the floor
    // that keeps a scaled interval longer than the 20 ms settle of a frame).
    int scaled(int ms) const;

signals:
    void tick();

private:
    void apply();

    QTimer timer_;
    int interval_ms_ = 0;
    bool enabled_ = false;
    double scale_ = 1.0;
};

}  // namespace tarvex
