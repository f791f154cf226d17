// A read against a radio that misbehaves, a port that goes away and a user
// who does not wait: each ends in bounded time with its own texts, and only
// the rows of the channels that came are changed.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "fault_cases.h"
#include "radio_plans.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Ends without "Read Error", so it fits reads that time out before any channel came.
const QStringList kTimeoutStatuses = timeout_statuses("Reading......");
// Used where the settings reply came and the read broke off among the channels.
const QStringList kReadErrorStatuses = kTimeoutStatuses + QStringList{"Read Error"};
const QStringList kReadErrorMessages = {kTimeout, "Read Error"};

// One "S" for each settings attempt, then one "R" for each channel: two attempts give "SS" and 25
// times "R". The rows for ridden-out faults get it as a function pointer, which does not carry the
// default argument along.
QByteArray complete_read(int settings_attempts = 1)
{
    return QByteArray(settings_attempts, 'S') + QByteArray(25, 'R');
}

// Rows below `read` hold the radio's channels, the others what they held before.
void verify_rows(const SimLinkFixture& f, int read)
{
    // Stands for the plan before the read, which holds as long as a test leaves f.plan alone until
    // then.
    const ChannelPlan before;
    for (int i = 0; i < kRowCount; ++i) {
        const RowFields expected = i < read ? distinct_radio_row(f.plan, i) : fields(before.rows[i]);
        // A failed QCOMPARE returns from this helper only; the calling test goes on.
        QCOMPARE(fields(f.plan.rows[i]), expected);
    }
}

}  // namespace

class TstReadFaults : public QObject {
    Q_OBJECT
private slots:
    void radio_faults_data()
    {
        add_radio_fault_columns();
        // The outcome column holds an int, so the enum is converted once here.
        const auto timed_out = int(OutcomeKind::TimedOut);
        // The settings request goes out three times before the read gives up, so no "R" follows.
        QTest::newRow("silent radio") << options([](auto& o) { o.silent = true; }) << timed_out
                                      << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        // Channels 0 to 11 answer, which makes 12 rows. The 13th "R" asks for channel 12 and is
        // not repeated, unlike the settings request.
        QTest::newRow("silent from channel 12") << options([](auto& o) { o.stop_at_channel = 12; }) << timed_out
                                                << QByteArray("S") + QByteArray(13, 'R') << 12
                                                << kReadErrorStatuses << kReadErrorMessages;
        // A reply with a wrong checksum counts as no reply, so this runs like the silent radio.
        QTest::newRow("bad checksum") << options([](auto& o) { o.bad_checksum = true; }) << timed_out
                                      << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("replies cut short") << options([](auto& o) { o.cut_short = true; }) << timed_out
                                           << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        add_ridden_out_fault_rows(&complete_read, {"Reading......", "Read OK"}, "Read OK");
    }
    void radio_faults()
    {
        const RadioFaultCase expected = fetch_radio_fault_case();
        SimLinkFixture f(expected.radio);
        QVERIFY2(f.start(), qPrintable(f.error()));
        // Values unlike the defaults let verify_rows tell a row that was read from one left alone.
        f.radio().set_state(distinct_radio());
        check_fault_run(f, expected, [&] { return f.link().read_radio(); });
        // A check that fails inside the helper only leaves the helper, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed())
            return;
        verify_rows(f, expected.channels);
        // With no channel read, the settings reply did not get through either, so the settings
        // must be untouched too.
        if (expected.channels == 0)
            QCOMPARE(f.plan.settings, ChannelPlan().settings);
    }

    void port_closed_sends_nothing()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().close_port();
        QCOMPARE(f.link().read_radio().kind(), OutcomeKind::PortClosed);
        // The read finds the port closed before it sends or shows progress; a write in the same
        // state runs into its time-out instead.
        QCOMPARE(f.commands(), QByteArray());
        QCOMPARE(f.host.message_texts(), QStringList{"please check COM Port"});
        QCOMPARE(f.host.messages[0].caption, QString());
        QVERIFY(f.host.status_texts.isEmpty());
        QVERIFY(f.host.button_changes.isEmpty());
        QVERIFY(f.host.progress_calls.isEmpty());
        QCOMPARE(f.host.plan_changes, 0);
    }

    void line_hung_up_mid_read()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.radio().set_state(distinct_radio());
        QElapsedTimer since_hang_up;
        // Progress grows by 3 with each channel, so 15 means rows 0 to 4 are in when the line
        // drops.
        at_progress(f, 3 * 5, [&] {
            f.hang_up();
            since_hang_up.start();
        });
        QCOMPARE(f.link().read_radio().kind(), OutcomeKind::TimedOut);
        // The clock starts inside the callback, so this also proves that the hang-up took place.
        QVERIFY(since_hang_up.isValid());
        // The read has to notice the lost line, not sit out a full reply interval.
        QVERIFY(since_hang_up.elapsed() < f.link().scaled_interval(kLongReplyInterval));
        QCOMPARE(f.host.statuses(), kReadErrorStatuses);
        QCOMPARE(f.host.message_texts(), kReadErrorMessages);
        verify_rows(f, 5);
    }

    void second_operation_refused_while_reading()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QList<OutcomeKind> refused;
        at_progress(f, 30, [&] {
            // The timer fires in the event loop that the outer read runs while it waits, so both
            // calls arrive in the middle of it.
            QTimer::singleShot(10, [&] { refused << f.link().read_radio().kind() << f.link().write_radio().kind(); });
        });
        QVERIFY(f.link().read_radio().ok());
        QCOMPARE(refused, QList<OutcomeKind>(2, OutcomeKind::Refused));
        // Exactly one read's commands: the refused calls sent nothing.
        QCOMPARE(f.commands(), complete_read());
    }

    void progress_window_closed_mid_wait()
    {
        // Slow enough to close the window during a wait, quick enough for the
        // settings request's short interval (500 ms at this scale).
        SimLinkFixture f(options([](auto& o) { o.latency_ms = 300; }), 0.5);
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.radio().set_state(distinct_radio());
        QElapsedTimer since_close;
        // Progress 6 means two channels are in. The window closes 60 ms later, while the reply for
        // the third is still held back by the 300 ms latency.
        at_progress(f, 6, [&] {
            QTimer::singleShot(60, [&] {
                since_close.start();
                f.link().progress_window_closed();
            });
        });
        // The read says it was cancelled, not that the radio failed.
        QCOMPARE(f.link().read_radio().kind(), OutcomeKind::Cancelled);
        QVERIFY(since_close.isValid());
        QVERIFY(since_close.elapsed() < 300);
        QCOMPARE(f.host.statuses(), (QStringList{"Reading......", "Read cancelled", "COM"}));
        QCOMPARE(f.host.message_texts(),
                 QStringList{"Read cancelled. The channels read before it stopped are in the window: "
                             "read again for the whole plan."});
        // The two channels that came before the cancel stay in the plan.
        verify_rows(f, 2);
    }
};

// The timers and the waits need an event loop, which the core application made here provides
// without a display.
QTEST_GUILESS_MAIN(TstReadFaults)
#include "tst_read_faults.moc"
