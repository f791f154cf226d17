// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli interrupted while it talks to the simulated radio: Ctrl+C
// (SIGINT), a polite kill (SIGTERM) or a closed terminal (SIGHUP) stop the
// operation with nothing more sent, say what the radio was left with, exit
// with 128 plus the signal's number and leave the port free for the next run.
// Even a tool killed outright leaves no port that looks held.

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// Each request waits this long for its answer: the time in which a signal
// must be heard. It stays below the shortest reply interval (1000 ms).
const QString kSlowAnswer = QStringLiteral("800");

// The command bytes of the requests, in hex: "58" "57" "57" for X, W, W.
QStringList heads(const QStringList& requests)
{
    QStringList heads;
    for (const QString& request : requests)
        heads.append(request.left(2));
    return heads;
}

// The next run on the same port: a quick exchange that must find the port free.
CliRun next_run(const QString& device)
{
    return run_cli({QStringLiteral("--port"), device, QStringLiteral("id"), QStringLiteral("read")}, kRealTime);
}

}  // namespace

class TestCliInterrupts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        plan_path_ = folder_.filePath(QStringLiteral("plan.txt"));
        QFile file(plan_path_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(channel_file_bytes(ChannelPlan()));
    }

    void signal_stops_the_command_data()
    {
        QTest::addColumn<QStringList>("command");      // after --port DEVICE; PLAN and OUT are files
        QTest::addColumn<QStringList>("radio");        // the radio's options
        QTest::addColumn<int>("heard");                // the signal comes once the radio heard this many requests
        QTest::addColumn<int>("printed");              // ... and the tool printed this many lines on stdout
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("message");          // the last line on stderr
        QTest::addColumn<QStringList>("sent");         // every request the radio heard, by command byte

        const QStringList slow{QStringLiteral("--latency"), kSlowAnswer};
        // What the radio holds, by how far the write had got; no backup was made.
        const QString no_backup =
            QStringLiteral(" No backup was made, so its previous plan is not kept: write a whole plan into it again.");
        const QString settings_in_flight =
            QStringLiteral("No channel was sent, but the radio may have taken the new settings.") + no_backup;
        const QString one_channel =
            QStringLiteral("The radio now holds part of the new plan: its settings and channel 1.") + no_backup;
        const QString three_channels =
            QStringLiteral("The radio now holds part of the new plan: its settings and channels 1 to 3.") + no_backup;
        // These cases are about the write's own frames: no backup read before them.
        const QStringList write{QStringLiteral("write"), QStringLiteral("PLAN"), QStringLiteral("--no-backup")};
        QTest::newRow("write, SIGINT") << write << slow << 3 << 0 << SIGINT << 130
                                       << QStringLiteral("Interrupted by SIGINT: ") + one_channel
                                       << QStringList{"58", "57", "57"};
        QTest::newRow("write, SIGTERM") << write << slow << 1 << 0 << SIGTERM << 143
                                        << QStringLiteral("Interrupted by SIGTERM: ") + settings_in_flight
                                        << QStringList{"58"};
        QTest::newRow("write, SIGHUP") << write << slow << 5 << 0 << SIGHUP << 129
                                       << QStringLiteral("Interrupted by SIGHUP: ") + three_channels
                                       << QStringList{"58", "57", "57", "57", "57"};
        QTest::newRow("write, SIGINT in the backup read")
            << QStringList{QStringLiteral("write"), QStringLiteral("PLAN")} << slow << 2 << 0 << SIGINT << 130
            << QStringLiteral("Interrupted by SIGINT: the radio was being read for its backup; nothing was written.")
            << QStringList{"53", "52"};
        QTest::newRow("read into a file, SIGINT")
            << QStringList{QStringLiteral("read"), QStringLiteral("-o"), QStringLiteral("OUT")} << slow << 2 << 0
            << SIGINT << 130 << QStringLiteral("Interrupted by SIGINT: the read was stopped; \"OUT\" was not written.")
            << QStringList{"53", "52"};
        QTest::newRow("read to stdout, SIGTERM")
            << QStringList{QStringLiteral("read")} << slow << 1 << 0 << SIGTERM << 143
            << QStringLiteral("Interrupted by SIGTERM: the read was stopped; no plan was printed.")
            << QStringList{"53"};
        QTest::newRow("rssi write, SIGINT")
            << QStringList{QStringLiteral("rssi"), QStringLiteral("write"), QStringLiteral("50"), QStringLiteral("45")}
            << slow << 1 << 0 << SIGINT << 130
            << QStringLiteral("Interrupted by SIGINT: the radio may not have taken the new thresholds; write them again.")
            << QStringList{"59"};
        QTest::newRow("id write, waiting for the radio")
            << QStringList{QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("7")} << slow << 1 << 0
            << SIGTERM << 143
            << QStringLiteral("Interrupted by SIGTERM: ID 7 may not have been written (0 of 1 radios written).")
            << QStringList{"5A"};
        // Between two radios the tool waits for Enter; the signal ends that wait too.
        QTest::newRow("id series, waiting for the next radio")
            << QStringList{QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("7"),
                           QStringLiteral("--count"), QStringLiteral("3")}
            << QStringList() << 1 << 2 << SIGHUP << 129
            << QStringLiteral("Interrupted by SIGHUP: 1 of 3 radios written; ID 8 was not written.")
            << QStringList{"5A"};
        // The live reports run until a signal: that is their ordinary end,
        // with the stop frame sent and exit status 0.
        const QStringList monitor{QStringLiteral("monitor"), QStringLiteral("registers")};
        const QStringList reporting{QStringLiteral("--report-interval"), QStringLiteral("50")};
        for (const auto& [name, number] : {std::pair{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}}) {
            QTest::addRow("monitor, %s", name) << monitor << reporting << 1 << 2 << number << 0 << QString()
                                               << QStringList{"55", "55"};
        }
    }

    void signal_stops_the_command()
    {
        QFETCH(QStringList, command);
        QFETCH(QStringList, radio);
        QFETCH(int, heard);
        QFETCH(int, printed);
        QFETCH(int, signal);
        QFETCH(int, exit_code);
        QFETCH(QString, message);
        QFETCH(QStringList, sent);
        const QString out_path = folder_.filePath(QStringLiteral("out-%1.txt").arg(QTest::currentDataTag()));
        command.replaceInStrings(QStringLiteral("PLAN"), plan_path_);
        command.replaceInStrings(QStringLiteral("OUT"), out_path);
        message.replace(QStringLiteral("OUT"), out_path);

        SimRadioProcess sim;
        QVERIFY2(sim.start(radio), qPrintable(sim.error()));
        LiveCli cli(QStringList{QStringLiteral("--port"), sim.device()} + command);
        QVERIFY2(sim.wait_for_requests(heard), qPrintable(sim.requests().join(QLatin1Char('|'))));
        QVERIFY(cli.wait_for_lines(printed));
        cli.send_signal(signal);
        const CliRun run = cli.finish();
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, exit_code);
        const QStringList err_lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (message.isEmpty())
            QVERIFY2(!run.err.contains(QStringLiteral("Interrupted")), qPrintable(run.err));
        else
            QCOMPARE(err_lines.value(err_lines.size() - 1), QStringLiteral("tarvex-cli: ") + message);
        // No time-out message: the radio did not fail.
        QVERIFY2(!run.err.contains(QStringLiteral("Transmission Error")), qPrintable(run.err));
        QVERIFY(!QFile::exists(out_path));

        // Nothing more went out, not even after the answer the tool no longer waited for.
        QTest::qWait(kSlowAnswer.toInt() + 200);
        QCOMPARE(heads(sim.requests()), sent);

        const CliRun next = next_run(sim.device());
        QVERIFY2(next.finished && next.exit_code == 0, qPrintable(describe(next)));
    }

    // A tool killed outright cannot clean up: the port is left marked for
    // exclusive use, and Qt's lock file stays. Neither stops the next run.
    void port_of_a_killed_tool_is_free_again()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--latency"), kSlowAnswer}), qPrintable(sim.error()));
        LiveCli cli({QStringLiteral("--port"), sim.device(), QStringLiteral("write"), plan_path_});
        QVERIFY(sim.wait_for_requests(2));
        cli.send_signal(SIGKILL);
        QVERIFY(cli.process.waitForFinished(kProcessTimeoutMs));

        const CliRun next = next_run(sim.device());
        QVERIFY2(next.finished && next.exit_code == 0, qPrintable(describe(next)));
    }

    // A tool that is running holds the port: the next one is told who holds it.
    void port_of_a_running_tool_is_held()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--report-interval"), QStringLiteral("50")}), qPrintable(sim.error()));
        LiveCli holder({QStringLiteral("--port"), sim.device(), QStringLiteral("monitor"), QStringLiteral("battery")});
        QVERIFY(holder.wait_for_lines(1));

        const CliRun next = next_run(sim.device());
        QVERIFY2(next.finished && next.exit_code == 2, qPrintable(describe(next)));
        QCOMPARE(next.err, QStringLiteral("tarvex-cli: Cannot open %1: another program holds it (exclusive use by "
                                          "tarvex-cli (process %2)).\n")
                               .arg(sim.device())
                               .arg(holder.process.processId()));

        holder.send_signal(SIGINT);
        QCOMPARE(holder.finish().exit_code, 0);
    }

private:
    QTemporaryDir folder_;
    QString plan_path_;
};

QTEST_GUILESS_MAIN(TestCliInterrupts)
#include "tst_cli_interrupts.moc"
