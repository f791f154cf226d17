// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli's frequency lists and its checks, as processes: export and
// import through files, diff between files and against the simulated radio,
// and write --verify against a radio that keeps what it is sent, one that
// stores a channel wrongly and one that stops answering during the check.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// A radio that answers through the write and fails in the read that follows:
// replies waited for at 0.4 of the real intervals, 2 s for a channel.
const QString kCheckTimeScale = QStringLiteral("0.4");

const QByteArray kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// Professional codes, both rasters, a wide channel, a split pair, 3 channels.
ChannelPlan checked_plan()
{
    // A channel file's lines: the model, 25 lines for each of the five
    // channel columns, then the region and the number of channels.
    QStringList lines = channel_file_lines(ChannelPlan());
    lines[0] = QStringLiteral("2:Professional");
    const QStringList channels[2] = {{"462.56250", "467.56250", "I025", "67.0", "narrow"},
                                     {"450.00500", "449.99500", "100", "100", "wide"}};
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            lines[1 + kRowCount * column + row] = channels[row][column];
    }
    lines[1 + kRowCount * 5 + 1] = QStringLiteral("3");
    ChannelPlan plan;
    apply_channel_file(plan, lines);
    return plan;
}

}  // namespace

class CliChecksTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        plan_path_ = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path_, channel_file_bytes(checked_plan())));
    }

    void export_then_import_gives_the_channels_back()
    {
        const QString list = folder_->filePath(QStringLiteral("list.csv"));
        const QString back = folder_->filePath(QStringLiteral("back.txt"));
        const CliRun out = run_cli({QStringLiteral("export"), plan_path_, QStringLiteral("-o"), list});
        QCOMPARE(out.exit_code, 0);
        // One line on what the list leaves behind.
        QCOMPARE(out.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(out.err.startsWith(QStringLiteral("The list cannot carry the model \"2:Professional\"")),
                 qPrintable(out.err));
        QCOMPARE(read_file(list),
                 kHeader
                     + "1,,462.562500,+,5.000000,Cross,67.0,88.5,023,NR,025,Tone->DTCS,NFM,6.25,,,,,,,\r\n"
                       "2,,450.005000,-,0.010000,TSQL,100.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
                       "3,,451.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n");

        const CliRun in = run_cli({QStringLiteral("import"), list, QStringLiteral("-o"), back});
        QCOMPARE(in.exit_code, 0);
        QCOMPARE(in.err, QStringLiteral("Only the Professional code list holds I025; the plan is now "
                                        "\"2:Professional\".\n"));
        ChannelPlan loaded;
        QVERIFY(load_channel_file(back, loaded).outcome.ok());
        const ChannelPlan expected = checked_plan();
        QCOMPARE(loaded.channel_count, expected.channel_count);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(loaded.rows[i], expected.rows[i]);
    }

    void an_import_with_a_row_the_radio_cannot_hold_writes_nothing()
    {
        const QString list = folder_->filePath(QStringLiteral("list.csv"));
        const QString out = folder_->filePath(QStringLiteral("out.txt"));
        QVERIFY(write_file(list, kHeader
                                     + "1,Ops,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,,,,,,\r\n"
                                       "3,WX,462.550000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"));
        const CliRun in = run_cli({QStringLiteral("import"), list, QStringLiteral("-o"), out});
        QCOMPARE(in.exit_code, 2);
        QVERIFY2(in.err.contains(QStringLiteral("Location 3: Duplex \"off\" (receive only)")), qPrintable(in.err));
        QVERIFY(!QFile::exists(out));
    }

    void diff_two_files_data()
    {
        QTest::addColumn<QByteArray>("other");   // empty: no such file
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QByteArray>("out");

        QStringList raw = channel_file_lines(checked_plan());
        raw[3] = QStringLiteral("451.125");   // channel 3's Rx frequency, not in canonical form
        QTest::newRow("same after the refresh")
            << (raw.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8() << 0 << QByteArray();
        ChannelPlan changed = checked_plan();
        changed.rows[0].tx_code = QStringLiteral("D023");
        changed.settings.fsk = QStringLiteral("ON");
        QTest::newRow("different") << channel_file_bytes(changed) << 1
                                   << QByteArray("ch 1  Tx code  67.0 -> D023\nFSK  OFF -> ON\n");
        QTest::newRow("no such file") << QByteArray() << 2 << QByteArray();
    }

    void diff_two_files()
    {
        QFETCH(QByteArray, other);
        QFETCH(int, exit_code);
        QFETCH(QByteArray, out);
        const QString other_path = folder_->filePath(QStringLiteral("other.txt"));
        if (!other.isEmpty())
            QVERIFY(write_file(other_path, other));
        const CliRun diff = run_cli({QStringLiteral("diff"), plan_path_, other_path});
        QCOMPARE(diff.exit_code, exit_code);
        QCOMPARE(diff.out, out);
    }

    void verify_and_diff_against_a_radio_data()
    {
        QTest::addColumn<QStringList>("radio_options");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("radio keeps the plan") << QStringList() << 0 << QByteArray() << QStringLiteral("Verify OK\n");
        QTest::newRow("radio stores channel 7 wrongly")
            << QStringList{QStringLiteral("--misstore-channel"), QStringLiteral("6")} << 1
            << QByteArray("ch 7  Band  narrow -> wide\n")
            << QStringLiteral("Verify failed: the radio holds something else than was written");
    }

    void verify_and_diff_against_a_radio()
    {
        QFETCH(QStringList, radio_options);
        QFETCH(int, exit_code);
        QFETCH(QByteArray, out);
        QFETCH(QString, verdict);
        SimRadioProcess radio;
        QVERIFY2(radio.start(radio_options), qPrintable(radio.error()));

        const CliRun write = run_cli(
            {QStringLiteral("write"), plan_path_, QStringLiteral("--verify"), QStringLiteral("--no-backup"),
             QStringLiteral("--port"), radio.device()},
            kRealTime);
        QVERIFY2(write.finished, qPrintable(describe(write)));
        QCOMPARE(write.exit_code, exit_code);
        QCOMPARE(write.out, out);
        QVERIFY2(write.err.startsWith(QStringLiteral("Writing......\nWrite OK\nReading......\nRead OK\n")),
                 qPrintable(write.err));
        QVERIFY2(write.err.contains(verdict), qPrintable(write.err));

        const CliRun diff = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("diff"), plan_path_},
                                    kRealTime);
        QCOMPARE(diff.exit_code, exit_code);
        QCOMPARE(diff.out, out);
        // The write, then the read of the check and the read of diff, each
        // followed by the request for the radio's ID: nothing else.
        QCOMPARE(radio.stop().size(), 27 + 27 + 27);
    }

    void radio_that_stops_answering_during_the_verify_read()
    {
        SimRadioProcess radio;
        // The write's 27 requests, the settings and channel 1 of the check; then nothing.
        QVERIFY2(radio.start({QStringLiteral("--stop-after"), QStringLiteral("29")}), qPrintable(radio.error()));
        const CliRun write = run_cli(
            {QStringLiteral("--port"), radio.device(), QStringLiteral("write"), QStringLiteral("--verify"),
             QStringLiteral("--no-backup"), plan_path_},
            kCheckTimeScale);
        QVERIFY2(write.finished, qPrintable(describe(write)));
        QCOMPARE(write.exit_code, 1);
        QVERIFY(write.out.isEmpty());
        QVERIFY2(write.err.startsWith(QStringLiteral("Writing......\nWrite OK\nReading......\n")), qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("Read Error")), qPrintable(write.err));
        QVERIFY2(write.err.contains(QStringLiteral("the radio could not be read back: it is not verified")),
                 qPrintable(write.err));
        QVERIFY(!write.err.contains(QStringLiteral("Verify OK")));

        // diff against the dead radio: the radio's failure, and no differences printed.
        const CliRun diff = run_cli({QStringLiteral("diff"), plan_path_, QStringLiteral("--port"), radio.device()});
        QCOMPARE(diff.exit_code, 1);
        QVERIFY(diff.out.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString plan_path_;
};

QTEST_GUILESS_MAIN(CliChecksTest)
#include "tst_cli_checks.moc"
