// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli's plan checks as a process: `check` with its lines and exit
// statuses, the profile it takes, and `write --check`, which refuses a plan
// with errors before any port is opened.

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "cli_process.h"
#include "file/channel_file.h"
#include "support/out_of_band_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;
using tarvex::test::out_of_band_plan;

// Runs the real tarvex-cli on channel files written to a scratch folder and judges it by exit
// status, stdout and stderr. The tests start from the plan of out_of_band_plan(), whose channel 3
// transmits at 512 MHz, and either save it as it is or first repair that channel. Findings of
// `check` are expected on stdout and its summary on stderr, while a refused `write --check`
// reports on stderr. No simulated radio is started, since no case here needs a port that opens.
class CliPlanFindings : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // QtTest calls init() before each test function and each data row, so every run gets an
        // empty folder. Assigning the new one destroys the previous QTemporaryDir, which removes
        // its files.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void check_lists_findings_and_exits_by_them_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("summary");
        // Each row below expects this line first, because the band limit is reported whatever the
        // profile; a profile only adds lines after it.
        const QByteArray band = "ch 3  error  Tx 512.00000 MHz is outside the radio's band 400 to 490 MHz\n";
        QTest::newRow("the region's profile") << QStringList{} << 1 << band << "profile none: 1 error, no warnings, no notes";
        QTest::newRow("pmr446")
            << QStringList{"--profile", "eu-pmr446"} << 1
            << band + "ch 3  error  Tx 512.00000 MHz is none of the 16 PMR446 channels (EU PMR446)\n"
                      "ch 3  error  Rx 446.05625 MHz and Tx 512.00000 MHz differ, but EU PMR446 has no repeaters\n"
            << "profile EU PMR446: 3 errors, no warnings, no notes";
        // A profile can be given by its display name as well as by a short id such as eu-pmr446.
        // The split is Tx minus Rx: 512.00000 - 446.05625 = +65.94375 MHz. It is a note, so the
        // error count stays at 1.
        QTest::newRow("by its name")
            << QStringList{"--profile", "US Part 90"} << 1
            << band + "ch 3  note  split by +65.94375 MHz on Rx 446.05625 MHz, which is no repeater output of US Part 90\n"
            << "profile US Part 90: 1 error, no warnings, 1 note";
    }
    void check_lists_findings_and_exits_by_them()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exit_code);
        QFETCH(QByteArray, out);
        QFETCH(QString, summary);
        const QString path = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(path, channel_file_bytes(out_of_band_plan())));
        const CliRun run = run_cli(QStringList{QStringLiteral("check")} + options + QStringList{path});
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, exit_code);
        // Compares the whole of stdout, so an extra finding, a missing one or another order fails
        // the row.
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.contains(summary), qPrintable(run.err));
    }

    void check_without_findings_exits_0()
    {
        ChannelPlan plan = out_of_band_plan();
        // Row 2 is channel 3. With Tx equal to Rx at 446.05625 MHz, all three findings of the
        // pmr446 row above go away at once.
        plan.rows[2].tx_freq = plan.rows[2].rx_freq;
        const QString path = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(path, channel_file_bytes(plan)));
        const CliRun run = run_cli({QStringLiteral("check"), QStringLiteral("--profile"), QStringLiteral("eu-pmr446"), path});
        QCOMPARE(run.exit_code, 0);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains(QStringLiteral("profile EU PMR446: no findings")), qPrintable(run.err));
    }

    void check_bad_input_exits_2()
    {
        const QString path = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(path, channel_file_bytes(out_of_band_plan())));
        const CliRun unknown = run_cli({QStringLiteral("check"), QStringLiteral("--profile"), QStringLiteral("mars"), path});
        QCOMPARE(unknown.exit_code, 2);
        QCOMPARE(unknown.out, QByteArray());
        QVERIFY2(unknown.err.contains(QStringLiteral("There is no region profile \"mars\"; it must be one of none, us-part90,")),
                 qPrintable(unknown.err));
        // The folder is new for this test and only plan.txt was written, so none.txt cannot exist.
        const CliRun missing = run_cli({QStringLiteral("check"), folder_->filePath(QStringLiteral("none.txt"))});
        QCOMPARE(missing.exit_code, 2);
    }

    // The refusal comes before the port: COM9 behind nothing is never opened.
    void write_check_refuses_errors()
    {
        const QString path = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(path, channel_file_bytes(out_of_band_plan())));
        const CliRun run = run_cli({QStringLiteral("write"), QStringLiteral("--check"), QStringLiteral("--port"),
                                    QStringLiteral("/nonexistent/tty"), QStringLiteral("--no-backup"), path});
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, 2);
        // A port that cannot be opened also ends with status 2, so the status alone would not show
        // which step stopped the write; the messages do.
        QVERIFY2(run.err.contains(QStringLiteral("ch 3  error  Tx 512.00000 MHz is outside")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("Nothing was sent to the radio: the plan checks (profile none) found 1 error,")),
                 qPrintable(run.err));
        // Without --check the same plan goes to the port (which is not there).
        const CliRun unchecked = run_cli({QStringLiteral("write"), QStringLiteral("--port"),
                                          QStringLiteral("/nonexistent/tty"), QStringLiteral("--no-backup"), path});
        QVERIFY2(!unchecked.err.contains(QStringLiteral("plan checks")), qPrintable(unchecked.err));
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(CliPlanFindings)
#include "tst_cli_plan_findings.moc"
