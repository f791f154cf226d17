// SPDX-License-Identifier: GPL-3.0-or-later
// Replies carry no request number. A tool stopped in the middle of an
// exchange leaves the radio's answer on its way; the next run on that port
// must not take it for the answer to its own request. Each row stops a
// command with Ctrl+C once the radio has heard its k-th request (whose answer
// the radio sends late), then runs every kind of request on the same radio:
// each must give what an undisturbed run gives, never a wrong value with exit
// status 0. The same holds within one run when a request timed out and its
// answer comes after the resend.

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

const QString kPort = QStringLiteral("--port");

// A plan that differs from the radio's own in every channel, so that a frame
// taken for another's reply shows.
ChannelPlan distinct_plan()
{
    ChannelPlan plan;
    for (int i = 0; i < kRowCount; ++i) {
        plan.rows[i].rx_freq = QStringLiteral("%1").arg(440.0 + i * 0.5, 0, 'f', 5);
        plan.rows[i].tx_freq = QStringLiteral("%1").arg(445.0 + i * 0.5, 0, 'f', 5);
        plan.rows[i].bandwidth = i % 2 ? QStringLiteral("wide") : QStringLiteral("narrow");
    }
    return plan;
}

// The radios of one row: the first is stopped part-way, the second joins the fleet runs.
struct Radios {
    SimRadioProcess first;
    SimRadioProcess second;
    bool start(int late_request, int late_by_ms)
    {
        const QStringList late{QStringLiteral("--late-request"), QString::number(late_request),
                               QStringLiteral("--late-by"), QString::number(late_by_ms)};
        return first.start(late) && second.start(late);
    }
};

}  // namespace

class TestCliLateReplies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        plan_path_ = folder_.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path_, channel_file_bytes(distinct_plan())));
    }

    void stale_reply_is_no_answer_data()
    {
        QTest::addColumn<QStringList>("stopped");   // after --port DEVICE (FLEET: both radios' ports)
        QTest::addColumn<int>("heard");             // the radio has heard this many requests when Ctrl+C comes
        QTest::addColumn<int>("late_by");           // ms by which the answer to that request is late

        const QStringList write{QStringLiteral("write"), QStringLiteral("--no-backup"), QStringLiteral("PLAN")};
        const QStringList fleet_write{QStringLiteral("FLEET"), QStringLiteral("write"), QStringLiteral("--no-backup"),
                                      QStringLiteral("PLAN")};
        QTest::newRow("read, at its settings") << QStringList{"read"} << 1 << 120;
        QTest::newRow("read, at channel 2") << QStringList{"read"} << 3 << 180;
        QTest::newRow("write, at its settings") << write << 1 << 150;
        QTest::newRow("write, at channel 17") << write << 18 << 200;
        QTest::newRow("rssi read") << QStringList{"rssi", "read"} << 1 << 150;
        QTest::newRow("id read") << QStringList{"id", "read"} << 1 << 100;
        QTest::newRow("fleet write, at channel 4") << fleet_write << 5 << 160;
    }

    void stale_reply_is_no_answer()
    {
        QFETCH(QStringList, stopped);
        QFETCH(int, heard);
        QFETCH(int, late_by);
        stopped.replaceInStrings(QStringLiteral("PLAN"), plan_path_);

        // Every kind of request, each after a run of its own was stopped.
        const QStringList followers{"read", "write", "id read", "rssi read", "fleet read"};
        for (const QString& follower : followers) {
            Radios radios;
            QVERIFY2(radios.start(heard, late_by), qPrintable(radios.first.error()));
            const QString a = radios.first.device();
            const QString b = radios.second.device();
            const auto with_ports = [&](QStringList command) {
                if (command.first() == QStringLiteral("FLEET")) {
                    command.removeFirst();
                    return QStringList{kPort, a, kPort, b} + command;
                }
                return QStringList{kPort, a} + command;
            };

            LiveCli cli(with_ports(stopped));
            QVERIFY2(radios.first.wait_for_requests(heard), qPrintable(radios.first.requests().join(u'|')));
            cli.send_signal(SIGINT);
            const CliRun interrupted = cli.finish();
            QVERIFY2(interrupted.finished && interrupted.exit_code == 130, qPrintable(describe(interrupted)));

            const QString log_path = folder_.filePath(QStringLiteral("link-%1.log").arg(follower));
            QFile::remove(log_path);
            const QStringList logged{QStringLiteral("--log-link"), log_path};
            const QString context = QStringLiteral("%1 after %2").arg(follower, QTest::currentDataTag());
            if (follower == QStringLiteral("write")) {
                const CliRun run = run_cli(QStringList{kPort, a, "write", "--no-backup", "--verify", plan_path_} + logged,
                                           kRealTime);
                QVERIFY2(run.finished && run.exit_code == 0, qPrintable(context + describe(run)));
                QVERIFY2(run.err.contains(QStringLiteral("Verify OK")), qPrintable(context + run.err));
            } else if (follower == QStringLiteral("fleet read")) {
                QTemporaryDir out;
                const CliRun run = run_cli(QStringList{kPort, a, kPort, b, "read", "-o", out.path()} + logged,
                                           kRealTime);
                QVERIFY2(run.finished && run.exit_code == 0, qPrintable(context + describe(run)));
                for (const QString& device : {a, b}) {
                    const CliRun again = run_cli({kPort, device, QStringLiteral("read")}, kRealTime);
                    const QString name = QStringLiteral("pts-%1.txt").arg(device.section(u'/', -1));
                    QCOMPARE(read_file(out.filePath(name)), again.out);
                }
            } else {
                const QStringList command = follower.split(u' ');
                const CliRun run = run_cli(QStringList{kPort, a} + command + logged, kRealTime);
                QVERIFY2(run.finished && run.exit_code == 0, qPrintable(context + describe(run)));
                // The radio undisturbed: the same answer.
                QTest::qWait(300);
                const CliRun again = run_cli(QStringList{kPort, a} + command, kRealTime);
                QVERIFY2(again.exit_code == 0, qPrintable(describe(again)));
                QVERIFY2(run.out == again.out, qPrintable(context + QStringLiteral(": ") + QString::fromUtf8(run.out)
                                                          + QStringLiteral(" / ") + QString::fromUtf8(again.out)));
                if (command.first() == QStringLiteral("id"))
                    QCOMPARE(run.out, QByteArray("0\n"));
                if (command.first() == QStringLiteral("rssi"))
                    QCOMPARE(run.out, QByteArray("narrow 42\nwide 40\n"));
            }
        }
    }

    // A request that timed out is sent again; the answer to the first send,
    // coming after that, must not become the answer to the next request.
    void late_answer_after_a_resend_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("late_by");   // the first answer's lateness, in ms (the scaled interval is 100 or 500)
        QTest::newRow("read, answer during the wait before the resend") << QStringList{"read"} << 250;
        QTest::newRow("read, answer after the resend") << QStringList{"read"} << 420;
        QTest::newRow("write, answer after the resend")
            << QStringList{"write", "--no-backup", "--verify", "PLAN"} << 900;
        QTest::newRow("id read, answer after the resend") << QStringList{"id", "read"} << 420;
    }

    void late_answer_after_a_resend()
    {
        QFETCH(QStringList, command);
        QFETCH(int, late_by);
        command.replaceInStrings(QStringLiteral("PLAN"), plan_path_);
        SimRadioProcess radio;
        QVERIFY2(radio.start({QStringLiteral("--late-request"), QStringLiteral("1"), QStringLiteral("--late-by"),
                              QString::number(late_by)}),
                 qPrintable(radio.error()));
        const QString log_path = folder_.filePath(QStringLiteral("resend.log"));
        QFile::remove(log_path);
        const CliRun run =
            run_cli(QStringList{kPort, radio.device()} + command + QStringList{QStringLiteral("--log-link"), log_path});
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        const QString log = QString::fromUtf8(read_file(log_path));
        QVERIFY2(log.contains(QStringLiteral("time-out, attempt 1 of 3")), qPrintable(log));
        // The late answer came and was not taken (while the line was waited
        // quiet, or as a frame that fits no request). An ID read has ended by then.
        if (command.first() != QStringLiteral("id"))
            QVERIFY2(log.contains(QStringLiteral("not taken: ")), qPrintable(log));
        if (command.first() == QStringLiteral("id"))
            QCOMPARE(run.out, QByteArray("0\n"));
        // The check after the write is named so, beside the device.
        if (command.first() == QStringLiteral("write"))
            QVERIFY2(log.contains(QStringLiteral("  read (verify after write)  ") + radio.device()), qPrintable(log));
        if (command.first() == QStringLiteral("read")) {
            const CliRun again = run_cli({kPort, radio.device(), QStringLiteral("read")});
            QCOMPARE(run.out, again.out);
        }
    }

    // What arrived and was not taken is in the link log with why, so that a
    // spoilt line does not look like a silent radio.
    void rejected_bytes_are_logged_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("why");
        QTest::newRow("bad checksum") << "--bad-checksum" << 1 << "not taken: bad checksum";
        QTest::newRow("cut short") << "--cut-short" << 1 << "not taken: cut short";
        QTest::newRow("noise") << "--noise" << 0 << "not taken: noise (no reply begins so)";
        // The echo of the request: before the settle time ended, or, on a busy
        // machine that looked late, as bytes no reply begins with.
        QTest::newRow("echo") << "--echo" << 0 << "<  54 03 00 00 07 5E                    not taken: ";
    }
    void rejected_bytes_are_logged()
    {
        QFETCH(QString, fault);
        QFETCH(int, exit_code);
        QFETCH(QString, why);
        SimRadioProcess radio;
        QVERIFY2(radio.start({fault}), qPrintable(radio.error()));
        const QString log_path = folder_.filePath(QStringLiteral("rejected.log"));
        QFile::remove(log_path);
        const CliRun run = run_cli({kPort, radio.device(), QStringLiteral("rssi"), QStringLiteral("read"),
                                    QStringLiteral("--log-link"), log_path});
        QVERIFY2(run.finished && run.exit_code == exit_code, qPrintable(describe(run)));
        const QString log = QString::fromUtf8(read_file(log_path));
        QVERIFY2(log.contains(why), qPrintable(log));
    }

private:
    QTemporaryDir folder_;
    QString plan_path_;
};

QTEST_GUILESS_MAIN(TestCliLateReplies)
#include "tst_cli_late_replies.moc"
