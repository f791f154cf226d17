// A read against a radio that misbehaves, a port that goes away and a user
// who does not wait: each ends in bounded time with its own texts, and only
// the rows of the channels that came are changed.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "radio_plans.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

Q_DECLARE_METATYPE(tarvex::SimRadioOptions)

namespace {

const QString kTimeout = QStringLiteral("Transmission Error，Check Radio");
const QStringList kTimeoutStatuses = {"Reading......", "Transmission Error", "COM"};
const QStringList kReadErrorStatuses = kTimeoutStatuses + QStringList{"Read Error"};
const QStringList kReadErrorMessages = {kTimeout, "Read Error"};

QByteArray complete_read(int settings_attempts = 1)
{
    return QByteArray(settings_attempts, 'S') + QByteArray(25, 'R');
}

// Rows below `read` hold the radio's channels, the others what they held before.
void verify_rows(const SimLinkFixture& f, int read)
{
    const ChannelPlan before;
    for (int i = 0; i < kRowCount; ++i) {
        const RowFields expected = i < read ? distinct_radio_row(f.plan, i) : fields(before.rows[i]);
        QCOMPARE(fields(f.plan.rows[i]), expected);
    }
}

}  // namespace

class TstReadFaults : public QObject {
    Q_OBJECT
private slots:
    void radio_faults_data()
    {
        QTest::addColumn<SimRadioOptions>("radio");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("commands");
        QTest::addColumn<int>("rows_read");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("messages");

        const auto ok = int(OperationResult::Ok);
        const auto timed_out = int(OperationResult::TimedOut);
        const QStringList ok_statuses{"Reading......", "Read OK"};

        QTest::newRow("silent radio") << options([](auto& o) { o.silent = true; }) << timed_out
                                      << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("answers from the second attempt") << options([](auto& o) { o.answer_from = 2; }) << ok
                                                         << complete_read(2) << 25 << ok_statuses
                                                         << QStringList{"Read OK"};
        QTest::newRow("answers from the third attempt") << options([](auto& o) { o.answer_from = 3; }) << ok
                                                        << complete_read(3) << 25 << ok_statuses
                                                        << QStringList{"Read OK"};
        QTest::newRow("silent from channel 12") << options([](auto& o) { o.stop_at_channel = 12; }) << timed_out
                                                << QByteArray("S") + QByteArray(13, 'R') << 12
                                                << kReadErrorStatuses << kReadErrorMessages;
        QTest::newRow("bad checksum") << options([](auto& o) { o.bad_checksum = true; }) << timed_out
                                      << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("replies cut short") << options([](auto& o) { o.cut_short = true; }) << timed_out
                                           << QByteArray("SSS") << 0 << kTimeoutStatuses << QStringList{kTimeout};
        QTest::newRow("noise before every reply") << options([](auto& o) { o.noise = true; o.idle_noise = true; })
                                                  << ok << complete_read() << 25 << ok_statuses
                                                  << QStringList{"Read OK"};
        QTest::newRow("echo of every byte") << options([](auto& o) { o.echo = true; }) << ok
                                            << complete_read() << 25 << ok_statuses << QStringList{"Read OK"};
        QTest::newRow("line paced at 9600 baud") << options([](auto& o) { o.pace = true; }) << ok
                                                 << complete_read() << 25 << ok_statuses
                                                 << QStringList{"Read OK"};
    }
    void radio_faults()
    {
        QFETCH(SimRadioOptions, radio);
        QFETCH(int, result);
        QFETCH(QByteArray, commands);
        QFETCH(int, rows_read);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, messages);

        SimLinkFixture f(radio);
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.radio().set_state(distinct_radio());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(int(f.link().read_radio()), result);
        QVERIFY(clock.elapsed() < 15000);

        QCOMPARE(f.commands(), commands);
        QCOMPARE(f.host.statuses(), statuses);
        QCOMPARE(f.host.message_texts(), messages);
        verify_rows(f, rows_read);
        if (rows_read == 0)
            QCOMPARE(f.plan.settings, ChannelPlan().settings);
        QVERIFY(f.host.buttons_enabled);
        QVERIFY(!f.host.progress_shown);
        QVERIFY(!f.link().busy());
    }

    void port_closed_sends_nothing()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().port().close();
        QCOMPARE(f.link().read_radio(), OperationResult::PortClosed);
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
        f.host.on_progress = [&](int value, bool) {
            if (value == 3 * 5 && !since_hang_up.isValid()) {
                f.hang_up();
                since_hang_up.start();
            }
        };
        QCOMPARE(f.link().read_radio(), OperationResult::TimedOut);
        QVERIFY(since_hang_up.isValid());
        QVERIFY(since_hang_up.elapsed() < f.link().timer3().scaled(kLongReplyInterval));
        QCOMPARE(f.host.statuses(), kReadErrorStatuses);
        QCOMPARE(f.host.message_texts(), kReadErrorMessages);
        verify_rows(f, 5);
    }

    void second_operation_refused_while_reading()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QList<OperationResult> refused;
        f.host.on_progress = [&](int value, bool) {
            if (value == 30)
                QTimer::singleShot(10, [&] { refused << f.link().read_radio() << f.link().write_radio(); });
        };
        QCOMPARE(f.link().read_radio(), OperationResult::Ok);
        QCOMPARE(refused, (QList<OperationResult>{OperationResult::Refused, OperationResult::Refused}));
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
        f.host.on_progress = [&](int value, bool) {
            if (value == 6) {
                QTimer::singleShot(60, [&] {
                    since_close.start();
                    f.link().progress_window_closed();
                });
            }
        };
        QCOMPARE(f.link().read_radio(), OperationResult::TimedOut);
        QVERIFY(since_close.isValid());
        QVERIFY(since_close.elapsed() < 300);
        QCOMPARE(f.host.statuses(), kReadErrorStatuses);
        QCOMPARE(f.host.message_texts(), kReadErrorMessages);
        verify_rows(f, 2);
    }
};

QTEST_GUILESS_MAIN(TstReadFaults)
#include "tst_read_faults.moc"
