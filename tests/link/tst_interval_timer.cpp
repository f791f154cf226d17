// SPDX-License-Identifier: GPL-3.0-or-later
// The window timer the link and the main window share: when it runs, and how
// a product interval shrinks under the test time scale without dropping below
// the floor that outlasts a frame's settle.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include "link/interval_timer.h"
#include "support/operation_end.h"

using namespace tarvex;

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
        IntervalTimer timer(400, true);
        QSignalSpy ticks(&timer, &IntervalTimer::tick);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(200);
        // The kept countdown ticks 200 ms from here, a restarted one 400.
        const test::Deadline restarted_would_tick(300);
        timer.set_enabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() > 0, 2000);
        QVERIFY(!restarted_would_tick.passed());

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
        const test::Deadline second_delay(200);
        QVERIFY(ticks.wait(2000));
        QVERIFY(!second_delay.passed());

        timer.delay_next_tick(400);
        const test::Deadline delay_kept(400);
        timer.set_interval(100);
        QVERIFY(ticks.wait(2000));
        QVERIFY(!delay_kept.passed());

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
