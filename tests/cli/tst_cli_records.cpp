// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation of tarvex-cli on a radio leaves one record in the
// register, read back with `history --csv`: the ID write, the write with its
// backup and verify (the radio asked for its ID after each read of its plan,
// the ID on standard error), the plain read (today's frames, no ID), the
// compare, a fleet, a port that cannot be opened. A tool killed in the middle
// of a write leaves the register readable with that write marked interrupted.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "cli_files.h"
#include "cli_process.h"
#include "file/csv_text.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

const QString kIdRequest = QStringLiteral("5B 03 00 00 00 5E");

// The history's columns as --csv names them.
enum Column { Time, Bench, User, Port, Device, RadioId, Operation, PlanFile, PlanSha, Backup, Result, Words, Ms };

// The register's records, oldest first, as history prints them.
QList<QStringList> records()
{
    const CliRun run = run_cli({QStringLiteral("history"), QStringLiteral("--csv")});
    if (run.exit_code != 0)
        qWarning("%s", qPrintable(describe(run)));
    QList<QStringList> rows = parse_csv(run.out);
    if (!rows.isEmpty())
        rows.removeFirst();
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace

class CliRecordsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString plan_path_;

private slots:
    void initTestCase()
    {
        // No shared server from anyone's settings.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.filePath(QStringLiteral("settings"))));
        plan_path_ = folder_.filePath(QStringLiteral("shop plan.txt"));
        QVERIFY(write_file(plan_path_, seven_channel_plan_file()));
    }

    void init() { QFile::remove(QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("Tarvex/register.sqlite"))); }

    void each_operation_leaves_one_record()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const QStringList port{QStringLiteral("--port"), radio.device()};
        const auto run = [&](const QStringList& command) { return run_cli(port + command, kRealTime); };

        CliRun step = run({QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("1042")});
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        step = run({QStringLiteral("write"), plan_path_, QStringLiteral("--verify")});
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        QVERIFY2(step.err.contains(QStringLiteral("Radio ID: 1042\n")), qPrintable(step.err));
        // The ID after the backup's read, and after the verify's.
        // The ID write, then the backup's read, the ID, the write, the read-back and the ID.
        QVERIFY(radio.wait_for_requests(1 + kReadRequests + 1 + kWriteRequests + kReadRequests + 1));
        QStringList heard = radio.requests();
        QCOMPARE(count_with_head(heard, QStringLiteral("5B")), 2);
        QCOMPARE(heard.at(1 + kReadRequests), kIdRequest);
        QVERIFY(heard.at(1 + kReadRequests + 1).startsWith(QStringLiteral("58")));
        QCOMPARE(heard.last(), kIdRequest);

        const QString back = folder_.filePath(QStringLiteral("back.txt"));
        step = run({QStringLiteral("read"), QStringLiteral("-o"), back});
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        step = run({QStringLiteral("write"), plan_path_, QStringLiteral("--no-backup")});
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        // The plain read and the write without a backup: today's frames, no ID asked.
        QVERIFY(radio.wait_for_requests(heard.size() + kReadRequests + kWriteRequests));
        QCOMPARE(radio.requests().size(), heard.size() + kReadRequests + kWriteRequests);
        QCOMPARE(count_with_head(radio.requests(), QStringLiteral("5B")), 2);
        step = run({QStringLiteral("diff"), plan_path_});
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        QVERIFY2(step.err.contains(QStringLiteral("Radio ID: 1042\n")), qPrintable(step.err));
        step = run_cli({QStringLiteral("--port"), folder_.filePath(QStringLiteral("no-such-tty")), QStringLiteral("write"),
                        plan_path_});
        QCOMPARE(step.exit_code, 2);

        const QList<QStringList> rows = records();
        QCOMPARE(rows.size(), 6);
        const QString sha = QString::fromLatin1(
            QCryptographicHash::hash(seven_channel_plan_file(), QCryptographicHash::Sha256).toHex());
        struct Expected {
            QString operation, radio_id, result, plan_file;
        };
        const QList<Expected> expected{
            {"id write", "1042", "ok", ""},
            {"write", "1042", "verified", "shop plan.txt"},
            {"read", "", "ok", "back.txt"},
            {"write", "", "ok", "shop plan.txt"},
            {"compare", "1042", "verified", "shop plan.txt"},
            {"write", "", "not-opened", "shop plan.txt"},
        };
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList& row = rows[i];
            QVERIFY(row.size() > Ms);
            QCOMPARE(row[Operation], expected[i].operation);
            QCOMPARE(row[RadioId], expected[i].radio_id);
            QCOMPARE(row[Result], expected[i].result);
            QCOMPARE(row[PlanFile], expected[i].plan_file);
            QVERIFY(!row[Bench].isEmpty());
            QVERIFY(!row[Time].isEmpty());
        }
        QCOMPARE(rows[1][PlanSha], sha);
        QCOMPARE(rows[2][PlanSha], sha);   // the plan read back is the plan written
        QCOMPARE(rows[1][Port], radio.device());
        QVERIFY2(rows[1][Backup].endsWith(QStringLiteral("_id1042.txt")), qPrintable(rows[1][Backup]));
        QVERIFY(QFile::exists(rows[1][Backup]));
        QCOMPARE(rows[1][Words], QStringLiteral("Verify OK"));
        QVERIFY(rows[1][Ms].toInt() > 0);
        QVERIFY(rows[3][Backup].isEmpty());
        QVERIFY2(rows[5][Words].contains(QStringLiteral("no-such-tty")), qPrintable(rows[5][Words]));
    }

    // A fleet of two radios, one of which keeps its ID to itself: each its
    // record, the ID in the table and the CSV log; both written.
    void a_fleet_records_each_radio()
    {
        SimRadioProcess with_id;
        SimRadioProcess without_id;
        QVERIFY2(with_id.start(), qPrintable(with_id.error()));
        QVERIFY2(without_id.start({QStringLiteral("--no-id")}), qPrintable(without_id.error()));
        CliRun step = run_cli({QStringLiteral("--port"), with_id.device(), QStringLiteral("id"), QStringLiteral("write"),
                               QStringLiteral("77")},
                              kRealTime);
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        const QString log = folder_.filePath(QStringLiteral("fleet.csv"));
        step = run_cli({QStringLiteral("--port"), with_id.device(), QStringLiteral("--port"), without_id.device(),
                        QStringLiteral("write"), plan_path_, QStringLiteral("--log"), log},
                       kFastTimeScale);
        QVERIFY2(step.exit_code == 0, qPrintable(describe(step)));
        QVERIFY2(QString::fromUtf8(step.out).contains(QRegularExpression(QStringLiteral("\\s77\\s+ok\\s"))),
                 qPrintable(describe(step)));
        const QList<QStringList> lines = parse_csv(read_file(log));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1][6] + lines[2][6], QStringLiteral("77"));   // id: the radio's, or empty

        const QList<QStringList> rows = records();
        QCOMPARE(rows.size(), 3);
        QMap<QString, QStringList> by_port;
        for (const QStringList& row : rows.mid(1))
            by_port.insert(row[Port], row);
        QCOMPARE(by_port[with_id.device()][RadioId], QStringLiteral("77"));
        QCOMPARE(by_port[without_id.device()][RadioId], QString());
        QCOMPARE(by_port[without_id.device()][Result], QStringLiteral("ok"));
        QCOMPARE(by_port[without_id.device()][Device], without_id.device());
        QCOMPARE(count_with_head(without_id.stop(), QStringLiteral("58")), 1);
    }

    // Killed outright in the middle of a write: the register still opens,
    // and that write is there as interrupted (or not there at all).
    void a_killed_write_leaves_its_record_interrupted()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start({QStringLiteral("--latency"), QStringLiteral("300")}), qPrintable(radio.error()));
        LiveCli cli({QStringLiteral("--port"), radio.device(), QStringLiteral("write"), plan_path_, QStringLiteral("--no-backup")});
        QVERIFY(radio.wait_for_requests(4));
        cli.send_signal(SIGKILL);
        QVERIFY(cli.process.waitForFinished(kProcessTimeoutMs));

        const QList<QStringList> rows = records();
        QVERIFY(rows.size() <= 1);
        for (const QStringList& row : rows) {
            QCOMPARE(row[Operation], QStringLiteral("write"));
            QCOMPARE(row[Result], QStringLiteral("interrupted"));
        }
        // The next run records as ever.
        const CliRun next = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("id"), QStringLiteral("read")},
                                    kRealTime);
        QVERIFY2(next.exit_code == 0, qPrintable(describe(next)));
        QCOMPARE(records().size(), rows.size() + 1);
    }
};

QTEST_GUILESS_MAIN(CliRecordsTest)
#include "tst_cli_records.moc"
