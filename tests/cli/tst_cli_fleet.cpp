// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli driving several simulated radios at once, each on a
// pseudo-terminal of its own: a parallel write where some radios fail, the
// plans read back into a folder, radio after radio from standard input, an ID
// series across ports, and the log that a killed run leaves behind.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// Radios meant to fail are given up on five times faster than in the
// product; the ones meant to answer still have a full second per frame.
const QString kMixedTimeScale = QStringLiteral("0.2");

// Request heads in the radio's log: settings, channel, end, write ID, read ID.
const QString kSettings = QStringLiteral("58 ");
const QString kChannel = QStringLiteral("57 ");
const QString kEnd = QStringLiteral("45 ");
const QString kWriteId = QStringLiteral("5A 04 ");

// The IDs of the write-ID requests, in order ("5A 04 00 00 00 64 .." is 100).
QList<quint32> ids_sent(const QStringList& requests)
{
    QList<quint32> ids;
    for (const QString& request : requests) {
        if (request.startsWith(kWriteId))
            ids.append(request.mid(kWriteId.size(), 11).remove(QLatin1Char(' ')).toUInt(nullptr, 16));
    }
    return ids;
}

// The rows of the summary table on standard output, by the port's first
// column: port, device, radio ID, result.
QMap<QString, QString> results_by_port(const CliRun& run)
{
    QMap<QString, QString> results;
    for (const QString& line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (columns.size() >= 4 && columns[0] != QStringLiteral("PORT"))
            results[columns[0]] = columns[3];
    }
    return results;
}

// The radios of a test, started together.
class Radios {
public:
    bool start(const QList<QStringList>& options)
    {
        for (const QStringList& option : options) {
            radios_.push_back(std::make_unique<SimRadioProcess>());
            if (!radios_.back()->start(option)) {
                error_ = radios_.back()->error();
                return false;
            }
        }
        return true;
    }
    QString error() const { return error_; }
    SimRadioProcess& operator[](int i) { return *radios_[size_t(i)]; }
    QString device(int i) const { return radios_[size_t(i)]->device(); }
    // "--port D1 --port D2 ..."
    QStringList port_options() const
    {
        QStringList options;
        for (const auto& radio : radios_)
            options << QStringLiteral("--port") << radio->device();
        return options;
    }

private:
    std::vector<std::unique_ptr<SimRadioProcess>> radios_;
    QString error_;
};

QStringList csv_lines(const QString& path)
{
    return QString::fromUtf8(read_file(path)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class CliFleetTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        plan_path_ = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path_, seven_channel_plan_file()));
    }

    // A silent radio, one that stops answering at channel 5 and a port with
    // no device each fail their own line; the good radio gets the whole plan.
    void parallel_write_fails_only_the_radios_that_failed()
    {
        Radios radios;
        QVERIFY2(radios.start({{}, {QStringLiteral("--silent")}, {QStringLiteral("--stop-at-channel"), QStringLiteral("4")}}),
                 qPrintable(radios.error()));
        const QString missing = folder_->filePath(QStringLiteral("no-such-tty"));
        // About the write's own frames: no backup read before them.
        const CliRun run = run_cli(QStringList{QStringLiteral("write"), plan_path_, QStringLiteral("--no-backup")}
                                       + radios.port_options() + QStringList{QStringLiteral("--port"), missing},
                                   kMixedTimeScale);
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));

        const QMap<QString, QString> results = results_by_port(run);
        QCOMPARE(results.value(radios.device(0)), QStringLiteral("ok"));
        QCOMPARE(results.value(radios.device(1)), QStringLiteral("failed"));
        QCOMPARE(results.value(radios.device(2)), QStringLiteral("failed"));
        QCOMPARE(results.value(missing), QStringLiteral("not-opened"));
        // Each failure named, with its reason.
        for (int i : {1, 2})
            QVERIFY2(run.err.contains(QStringLiteral("tarvex-cli: %1 failed: ").arg(radios.device(i))), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("tarvex-cli: %1 failed: Cannot open %1: No such file or directory")
                                      .arg(missing)),
                 qPrintable(run.err));

        const QStringList good = radios[0].stop();
        QCOMPARE(good.size(), 27);
        QCOMPARE(count_with_head(good, kSettings), 1);
        QCOMPARE(count_with_head(good, kChannel), 25);
        QCOMPARE(count_with_head(good, kEnd), 1);
        // The silent radio heard the settings three times and nothing else.
        const QStringList silent = radios[1].stop();
        QCOMPARE(silent.size(), 3);
        QCOMPARE(count_with_head(silent, kSettings), 3);
        // The other one got as far as channel 5 and was never told the write ended.
        const QStringList stopped = radios[2].stop();
        QVERIFY2(count_with_head(stopped, kChannel) >= 5, qPrintable(stopped.join(QLatin1Char('\n'))));
        QCOMPARE(count_with_head(stopped, kEnd), 0);
    }

    // --verify reads each radio back: the one that stored channel 7 wrong
    // fails its own line with the difference, the other is verified.
    void verify_checks_each_radio()
    {
        Radios radios;
        QVERIFY2(radios.start({{}, {QStringLiteral("--misstore-channel"), QStringLiteral("6")}}),
                 qPrintable(radios.error()));
        const CliRun run = run_cli(
            QStringList{QStringLiteral("write"), plan_path_, QStringLiteral("--verify")} + radios.port_options(), kRealTime);
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));
        const QMap<QString, QString> results = results_by_port(run);
        QCOMPARE(results.value(radios.device(0)), QStringLiteral("verified"));
        QCOMPARE(results.value(radios.device(1)), QStringLiteral("failed"));
        QVERIFY2(run.err.contains(QStringLiteral("tarvex-cli: %1 failed: Verify failed (written -> radio): ch 7 ")
                                      .arg(radios.device(1))),
                 qPrintable(run.err));
    }

    // Written at once, read back at once: each radio's plan in a file named
    // after its port, byte for byte the plan written.
    void parallel_read_saves_one_file_per_port()
    {
        Radios radios;
        QVERIFY2(radios.start({{}, {}}), qPrintable(radios.error()));
        const CliRun write = run_cli(QStringList{QStringLiteral("write"), plan_path_} + radios.port_options(), kRealTime);
        QVERIFY2(write.finished && write.exit_code == 0, qPrintable(describe(write)));

        const QString out = folder_->filePath(QStringLiteral("read"));
        const CliRun read = run_cli(QStringList{QStringLiteral("read"), QStringLiteral("-o"), out} + radios.port_options(),
                                    kRealTime);
        QVERIFY2(read.finished && read.exit_code == 0, qPrintable(describe(read)));
        QStringList expected;
        for (int i : {0, 1})
            expected.append(radios.device(i).mid(5).replace(QLatin1Char('/'), QLatin1Char('-')) + QStringLiteral(".txt"));
        expected.sort();
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), expected);
        for (const QString& name : expected)
            QCOMPARE(read_file(QDir(out).filePath(name)), seven_channel_plan_file());
    }

    // Radio after radio: each line on standard input starts the next round
    // on every port; "q" or the end of the input stops.
    void repeat_series_from_standard_input_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("rounds");
        QTest::newRow("q stops, whatever follows") << QByteArray("\nq\n\n") << 2;
        QTest::newRow("the end of the input stops") << QByteArray("\n\n") << 3;
    }

    void repeat_series_from_standard_input()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, rounds);
        Radios radios;
        QVERIFY2(radios.start({{}, {}}), qPrintable(radios.error()));
        const CliRun run = run_cli_with_input(
            QStringList{QStringLiteral("write"), plan_path_, QStringLiteral("--repeat")} + radios.port_options(), input);
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        QCOMPARE(run.err.count(QStringLiteral("Connect the next radios")), rounds);
        QVERIFY2(run.err.endsWith(QStringLiteral("Radios written: %1, verified: 0, failed: 0.\n").arg(2 * rounds)),
                 qPrintable(run.err));
        for (int i : {0, 1}) {
            const QStringList requests = radios[i].stop();
            QCOMPARE(count_with_head(requests, kEnd), rounds);
            QCOMPARE(count_with_head(requests, kChannel), 25 * rounds);
        }
    }

    // The first port's radio never answers: each ID it was offered goes to
    // the radio after it, so the good radio gets 100, 101, 102 and no ID is
    // skipped or given twice. The log has a line for every radio.
    void id_series_across_ports_loses_no_id()
    {
        Radios radios;
        QVERIFY2(radios.start({{QStringLiteral("--silent")}, {}}), qPrintable(radios.error()));
        const QString log = folder_->filePath(QStringLiteral("ids.csv"));
        const CliRun run = run_cli_with_input(
            QStringList{QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("100"), QStringLiteral("--count"),
                        QStringLiteral("3"), QStringLiteral("--log"), log}
                + radios.port_options(),
            "\n\n", kMixedTimeScale);
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));
        const QString good = radios.device(1);
        QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^(written|next) ")),
                 (QStringList{QStringLiteral("written 100 ") + good, QStringLiteral("written 101 ") + good,
                              QStringLiteral("written 102 ") + good, QStringLiteral("next 103")}));
        // Each round asked for the next radios from the next free ID.
        QVERIFY2(run.err.contains(QStringLiteral("write from ID 101 (1 of 3 written")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("write from ID 102 (2 of 3 written")), qPrintable(run.err));

        QCOMPARE(ids_sent(radios[1].stop()), (QList<quint32>{100, 101, 102}));
        // The silent radio was offered each ID first, three attempts each.
        QCOMPARE(ids_sent(radios[0].stop()),
                 (QList<quint32>{100, 100, 100, 101, 101, 101, 102, 102, 102}));

        QStringList results;
        for (const QString& line : csv_lines(log).mid(1)) {
            const QStringList fields = line.split(QLatin1Char(','));
            QVERIFY2(fields.size() >= 10, qPrintable(line));
            results.append(QStringLiteral("%1 %2 %3").arg(fields[1] == good ? "good" : "silent", fields[6], fields[7]));
        }
        QCOMPARE(results, (QStringList{"silent 100 failed", "good 100 ok", "silent 101 failed", "good 101 ok",
                                       "silent 102 failed", "good 102 ok"}));
    }

    // Killed outright while a slow radio is still being written: the log
    // holds the header and the line of the radio that had finished, whole,
    // and a later run adds its lines below them.
    void log_keeps_the_finished_radios_of_a_killed_run()
    {
        Radios radios;
        QVERIFY2(radios.start({{}, {QStringLiteral("--pace"), QStringLiteral("--latency"), QStringLiteral("400")}}),
                 qPrintable(radios.error()));
        const QString log = folder_->filePath(QStringLiteral("shop.csv"));
        {
            LiveCli cli(QStringList{QStringLiteral("write"), plan_path_, QStringLiteral("--log"), log}
                        + radios.port_options());
            QTRY_VERIFY_WITH_TIMEOUT(csv_lines(log).size() >= 2, kProcessTimeoutMs);
            cli.send_signal(SIGKILL);
            QVERIFY(cli.process.waitForFinished(5000));
            QVERIFY2(radios[1].requests().size() < 27, "the slow radio finished before the kill");
        }
        const QByteArray kept = read_file(log);
        QVERIFY(kept.endsWith('\n'));
        const QStringList lines = csv_lines(log);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("time,port,device,operation,plan,plan_sha256,id,result,duration_ms,detail"));
        const QStringList fields = lines[1].split(QLatin1Char(','));
        QCOMPARE(fields.size(), 10);
        QVERIFY2(QDateTime::fromString(fields[0], Qt::ISODateWithMs).isValid(), qPrintable(fields[0]));
        QCOMPARE(fields.mid(1, 5),
                 (QStringList{radios.device(0), radios.device(0), QStringLiteral("write"), plan_path_,
                              QString::fromLatin1(QCryptographicHash::hash(seven_channel_plan_file(), QCryptographicHash::Sha256).toHex())}));
        QCOMPARE(fields[7], QStringLiteral("ok"));
        QCOMPARE(fields[9], QStringLiteral("Write OK"));

        const CliRun again = run_cli({QStringLiteral("write"), plan_path_, QStringLiteral("--log"), log,
                                      QStringLiteral("--port"), radios.device(0)},
                                     kRealTime);
        QVERIFY2(again.finished && again.exit_code == 0, qPrintable(describe(again)));
        QVERIFY(read_file(log).startsWith(kept));
        QCOMPARE(csv_lines(log).size(), 3);
    }

    // SIGTERM while a slow radio is still being written: that radio is
    // stopped in its own thread, sends nothing more and is logged as
    // interrupted; the radio that had finished keeps its result.
    void interruption_stops_every_radio_still_running()
    {
        Radios radios;
        QVERIFY2(radios.start({{}, {QStringLiteral("--pace"), QStringLiteral("--latency"), QStringLiteral("400")}}),
                 qPrintable(radios.error()));
        const QString log = folder_->filePath(QStringLiteral("shop.csv"));
        LiveCli cli(QStringList{QStringLiteral("write"), plan_path_, QStringLiteral("--log"), log} + radios.port_options());
        QTRY_VERIFY_WITH_TIMEOUT(csv_lines(log).size() >= 2, kProcessTimeoutMs);
        cli.send_signal(SIGTERM);
        const CliRun run = cli.finish();
        QVERIFY2(run.finished && run.exit_code == 143, qPrintable(describe(run)));
        QVERIFY2(run.err.contains(QStringLiteral("tarvex-cli: Interrupted by SIGTERM: ")), qPrintable(run.err));
        QCOMPARE(results_by_port(run).value(radios.device(1)), QStringLiteral("interrupted"));

        const QStringList lines = csv_lines(log);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[2].section(QLatin1Char(','), 7, 7), QStringLiteral("interrupted"));
        // The slow radio's write was cut short: it never heard the end frame.
        QCOMPARE(count_with_head(radios[1].stop(), kEnd), 0);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString plan_path_;
};

QTEST_GUILESS_MAIN(CliFleetTest)
#include "tst_cli_fleet.moc"
