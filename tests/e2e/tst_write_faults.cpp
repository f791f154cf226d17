// A write against a radio that misbehaves, a port that goes away, a plan the
// frames cannot carry and a user who does not wait: each ends in bounded time
// with its own texts, and the radio holds exactly the channels acknowledged.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "fault_cases.h"
#include "radio_plans.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

const QStringList kTimeoutStatuses = timeout_statuses("Writing......");

QByteArray complete_write(int settings_attempts = 1)
{
    return QByteArray(settings_attempts, 'X') + QByteArray(25, 'W') + QByteArray("E");
}

// The radio holds the plan's records for channels below `written`, its own
// defaults from there on.
void verify_radio_channels(SimLinkFixture& f, int written)
{
    const SimRadioState radio = f.radio().state();
    const SimRadioState factory = sim_default_radio_state();
    for (int i = 0; i < kRowCount; ++i) {
        const SimChannelRecord expected = i < written ? record_of(f.plan, i) : factory.channels[i];
        QVERIFY2(radio.channels[i] == expected, qPrintable(QStringLiteral("channel %1").arg(i)));
    }
}

}  // namespace

class TstWriteFaults : public QObject {
    Q_OBJECT
private slots:
    void radio_faults_data()
    {
        add_radio_fault_columns();
        const auto timed_out = int(OutcomeKind::TimedOut);
        QTest::newRow("silent radio") << options([](auto& o) { o.silent = true; }) << timed_out
                                      << QByteArray("XXX") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("silent from channel 10") << options([](auto& o) { o.stop_at_channel = 10; }) << timed_out
                                                << QByteArray("X") + QByteArray(11, 'W') << 10
                                                << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("bad checksum") << options([](auto& o) { o.bad_checksum = true; }) << timed_out
                                      << QByteArray("XXX") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        // An acknowledgement cut after "A", 0 leaves the receiver waiting for a
        // checksum; the head of the next one completes it, so the settings pass
        // at the second attempt and the first channel gives up.
        QTest::newRow("replies cut short") << options([](auto& o) { o.cut_short = true; }) << timed_out
                                           << QByteArray("XXW") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        add_ridden_out_fault_rows(&complete_write, {"Writing......", "Write OK"}, "Write OK");
    }
    void radio_faults()
    {
        const RadioFaultCase expected = fetch_radio_fault_case();
        SimLinkFixture f(expected.radio);
        QVERIFY2(f.start(), qPrintable(f.error()));
        apply_usa(f.plan);
        check_fault_run(f, expected, [&] { return f.link().write_radio(); });
        if (QTest::currentTestFailed())
            return;
        if (expected.result != int(OutcomeKind::Ok)) {
            QCOMPARE(f.host.messages[0].caption, QStringLiteral("NOTE"));
            QCOMPARE(f.host.messages[0].icon, MessageIcon::Warning);
        }
        if (!expected.radio.cut_short && !expected.radio.bad_checksum)
            verify_radio_channels(f, expected.channels);
        // The window is back in every case.
        QVERIFY(f.host.timers[HostTimer::PortStatusRefresh].enabled);
        QVERIFY(f.host.timers[HostTimer::Splash].enabled);
    }

    // A closed port: the transmit path says so at each settings attempt, then
    // the reply timer gives up.
    void port_closed()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().close_port();
        QCOMPARE(f.link().write_radio().kind(), OutcomeKind::TimedOut);
        QCOMPARE(f.commands(), QByteArray());
        QCOMPARE(f.host.message_texts(), (QStringList{"Please check COM Port", "Please check COM Port",
                                                      "Please check COM Port", kTimeout}));
        QCOMPARE(f.host.statuses(), kTimeoutStatuses);
    }

    // The cable pulled in the middle: the write ends at once as a time-out.
    void line_hung_up_mid_write()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QElapsedTimer since_hang_up;
        at_progress(f, 6 * 6, [&] {
            f.hang_up();
            since_hang_up.start();
        });
        QCOMPARE(f.link().write_radio().kind(), OutcomeKind::TimedOut);
        QVERIFY(since_hang_up.isValid());
        QVERIFY(since_hang_up.elapsed() < f.link().scaled_interval(kLongReplyInterval));
        QVERIFY(!f.link().port_open());
        QCOMPARE(f.host.statuses(), kTimeoutStatuses);
        QCOMPARE(f.host.message_texts(), QStringList{kTimeout});
        QVERIFY(f.host.buttons_enabled);
        QCOMPARE(f.commands().count('E'), 0);
    }

    // A frequency whose step count the "W" frame cannot carry is refused before
    // anything is sent, naming the channel.
    void frequency_the_frame_cannot_carry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("message");
        QTest::newRow("Tx below 400 MHz") << 6 << "399.99000"
                                          << "Num7Channl Tx Frequency out of range，Please edit again";
        QTest::newRow("Tx far above the band") << 11 << "700.00000"
                                               << "Num12Channl Tx Frequency out of range，Please edit again";
    }
    void frequency_the_frame_cannot_carry()
    {
        QFETCH(int, row);
        QFETCH(QString, tx);
        QFETCH(QString, message);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.plan.rows[row].tx_freq = tx;
        QCOMPARE(f.link().write_radio().kind(), OutcomeKind::BadInput);
        QCOMPARE(f.commands(), QByteArray());
        QCOMPARE(f.host.message_texts(), QStringList{message});
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("NOTE"));
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Warning);
        QVERIFY(f.host.button_changes.isEmpty());
        QVERIFY(f.host.statuses().isEmpty());
        QCOMPARE(f.radio().state(), sim_default_radio_state());
    }

    void second_operation_refused_while_writing()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QList<OutcomeKind> refused;
        at_progress(f, 30, [&] {
            QTimer::singleShot(10, [&] { refused << f.link().write_radio().kind() << f.link().read_radio().kind(); });
        });
        QVERIFY(f.link().write_radio().ok());
        QCOMPARE(refused, QList<OutcomeKind>(2, OutcomeKind::Refused));
        QCOMPARE(f.commands(), complete_write());
        QCOMPARE(f.host.message_texts(), QStringList{"Write OK"});
    }

    // Closing the progress window gives the buttons back and stops the reply timer; the
    // wait in progress ends at once, and the write says it was cancelled and
    // that the radio may hold a partial plan, not that the radio failed.
    void progress_window_closed_mid_wait()
    {
        SimLinkFixture f(options([](auto& o) { o.latency_ms = 400; }));
        QVERIFY2(f.start(), qPrintable(f.error()));
        QElapsedTimer since_close;
        at_progress(f, 12, [&] {
            QTimer::singleShot(100, [&] {
                since_close.start();
                f.link().progress_window_closed();
            });
        });
        QCOMPARE(f.link().write_radio().kind(), OutcomeKind::Cancelled);
        QVERIFY(since_close.isValid());
        QVERIFY(since_close.elapsed() < 300);
        QCOMPARE(f.host.statuses(), (QStringList{"Writing......", "Write cancelled", "COM"}));
        QCOMPARE(f.host.message_texts(),
                 QStringList{"Write cancelled. The radio may now hold a partial plan: write it again."});
        QVERIFY(f.host.buttons_enabled);
        QCOMPARE(f.commands().count('E'), 0);
        QVERIFY(f.commands().count('W') <= 3);
    }
};

QTEST_GUILESS_MAIN(TstWriteFaults)
#include "tst_write_faults.moc"
