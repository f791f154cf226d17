// SPDX-License-Identifier: GPL-3.0-or-later
// The window timer the link and the main window share: when it runs, and how
// a product interval shrinks under the test time scale without dropping below
// the floor that outlasts a frame's settle.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

#include "link/interval_timer.h"
#include "support/operation_end.h"

using namespace tarvex;

namespace {

// Whether a reference timer had fired when the timer under test first
// ticked: the order of the two events, looked at as the tick comes. A busy
// machine may hold the event loop up past both, but the loop then hands the
// timers over in the order they fell due, so only a tick that really came
// late finds the reference passed.
class FirstTickBefore {
public:
    FirstTickBefore(const IntervalTimer& timer, int reference_ms) : reference_(reference_ms)
    {
        QObject::connect(&timer, &IntervalTimer::tick, &context_, [this] {
            if (!ticked_)
                reference_passed_then_ = reference_.passed();
            ticked_ = true;
        });
    }
    bool ticked() const { return ticked_; }
    bool in_time() const { return ticked_ && !reference_passed_then_; }

private:
    QObject context_;
    test::Deadline reference_;
    bool ticked_ = false;
    bool reference_passed_then_ = false;
};

}  // namespace

class TstIntervalTimer : public QObject {
    Q_OBJECT
private slots:
    void interval_zero_never_fires()
    {
        IntervalTimer timer(0, true);
        QSignalSpy ticks(&timer, &IntervalTimer::tick);
        QVERIFY(timer.enabled());
        QVERIFY(!timer.running());
        QTest::qWait(30);
        QCOMPARE(ticks.count(), 0);

        timer.set_interval(-5);   // nothing below 0 either
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.running());

        timer.set_interval(10);
        QVERIFY(timer.running());
        QVERIFY(ticks.wait(1000));
        timer.set_enabled(false);
        QVERIFY(!timer.running());
    }

    // Enabling an enabled timer keeps its countdown; a new interval starts a
    // fresh one.
    void countdown_kept_or_restarted()
    {
        // A restart at 200 ms would tick at 600 ms, the kept countdown at 400.
        // Enabled again from a timer of its own: a loop held up past both
        // still runs that before the tick, which falls due later.
        IntervalTimer timer(400, true);
        QSignalSpy ticks(&timer, &IntervalTimer::tick);
        QElapsedTimer clock;
        clock.start();
        std::optional<FirstTickBefore> restarted_would_tick;
        QTimer::singleShot(200, Qt::PreciseTimer, [&] {
            // The kept countdown ticks 200 ms from here, a restarted one 400.
            restarted_would_tick.emplace(timer, 300);
            timer.set_enabled(true);
        });
        QTRY_VERIFY_WITH_TIMEOUT(restarted_would_tick && restarted_would_tick->ticked(), 2000);
        QVERIFY(restarted_would_tick->in_time());

        // Left alone the next tick comes 300 ms from here; the new interval
        // makes it 400.
        QTest::qWait(100);
        ticks.clear();
        clock.restart();
        timer.set_interval(400);
        QVERIFY(ticks.wait(2000));
        QVERIFY2(clock.elapsed() >= 390, qPrintable(QString::number(clock.elapsed())));
    }

    // A delayed countdown: the next tick comes that much later, the ticks
    // after it keep the interval; a new interval drops the delay.
    void next_tick_delayed_once()
    {
        IntervalTimer timer(100, true);
        QSignalSpy ticks(&timer, &IntervalTimer::tick);
        QElapsedTimer clock;
        clock.start();
        timer.delay_next_tick(150);
        QVERIFY(ticks.wait(2000));
        QVERIFY2(clock.elapsed() >= 245, qPrintable(QString::number(clock.elapsed())));
        {
            const FirstTickBefore second_delay(timer, 200);
            QVERIFY(ticks.wait(2000));
            QVERIFY(second_delay.in_time());
        }

        timer.delay_next_tick(400);
        const FirstTickBefore delay_kept(timer, 400);
        timer.set_interval(100);
        QVERIFY(ticks.wait(2000));
        QVERIFY(delay_kept.in_time());

        // Nothing to delay on a stopped timer.
        timer.set_enabled(false);
        timer.delay_next_tick(100);
        QVERIFY(!timer.running());
    }

    void scaled_intervals_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("scaled");
        QTest::newRow("unscaled") << 1.0 << 5000 << 5000;
        QTest::newRow("tenth") << 0.1 << 5000 << 500;
        QTest::newRow("rounded") << 0.1 << 1005 << 101;   // 100.5 rounds up
        QTest::newRow("floor") << 0.01 << 1000 << 50;
        QTest::newRow("short intervals keep their own length") << 0.01 << 30 << 30;
        QTest::newRow("zero stays zero") << 0.1 << 0 << 0;
        QTest::newRow("bad scale means unscaled") << -1.0 << 1000 << 1000;
    }
    void scaled_intervals()
    {
        QFETCH(double, scale);
        QFETCH(int, ms);
        QFETCH(int, scaled);
        IntervalTimer timer;
        timer.set_time_scale(scale);
        QCOMPARE(timer.scaled(ms), scaled);
    }
};

QTEST_GUILESS_MAIN(TstIntervalTimer)
#include "tst_interval_timer.moc"
