// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli against the simulated radio over a pseudo-terminal: what reaches
// the radio, what comes back into files, and the exit status of each outcome.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// Line indexes of a channel file (0-based): model, then five columns of 25
// rows, then region, channel count, fill step, Tx enable, busy lock, FSK.
constexpr int kRxFreqLine = 1;
// Channel n sits at the column's first line plus n - 1. Channel 25 Tx is 26 + 24 = 50, and the Rx
// codes start on the next line, 51.
constexpr int kTxFreqLine = 26;
constexpr int kRxCodeLine = 51;
constexpr int kTxCodeLine = 76;
constexpr int kBandwidthLine = 101;
// 1 + 5 * 25 = 126. The six settings are reached by offset from here: +1 is the channel count, +3
// Tx enable and +5 FSK at index 131, the last of the 132 lines.
constexpr int kRegionLine = 126;

// The last line gets its CR LF too. The tests compare whole files byte for byte, so a missing
// final line end would fail them.
QByteArray file_bytes(const QStringList& lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// A plan far from the default: Professional codes (inverted DCS among them),
// both rasters, wide channels, 14 channels in use and every switch turned.
// The fill step stays at 100 because the radio does not keep it.
QByteArray unusual_plan_file()
{
    QStringList lines = channel_file_lines(ChannelPlan());
    lines[0] = QStringLiteral("2:Professional");
    // 446.00625 is a multiple of 6.25 kHz but not of 5 kHz. 489.99500 below is the reverse, so
    // rounding to either raster alone would change one of them.
    lines[kRxFreqLine + 0] = QStringLiteral("446.00625");
    lines[kTxFreqLine + 0] = QStringLiteral("446.00625");
    lines[kRxFreqLine + 1] = QStringLiteral("462.56250");
    lines[kTxFreqLine + 1] = QStringLiteral("467.56250");
    // Row 24 is channel 25, the last of each column. Its Tx frequency is the lowest the band
    // allows and its Rx lies 5 kHz under the top.
    lines[kRxFreqLine + 24] = QStringLiteral("489.99500");
    lines[kTxFreqLine + 24] = QStringLiteral("400.00000");
    lines[kRxCodeLine + 0] = QStringLiteral("67.0");
    lines[kTxCodeLine + 0] = QStringLiteral("D023");
    lines[kRxCodeLine + 1] = QStringLiteral("I023");
    lines[kTxCodeLine + 24] = QStringLiteral("I754");
    lines[kBandwidthLine + 0] = QStringLiteral("wide");
    lines[kBandwidthLine + 24] = QStringLiteral("wide");
    lines[kRegionLine + 0] = QStringLiteral("2:CHINA");
    // Channel 25 was changed above although only 14 channels are in use, so an equal file read
    // back shows that the channels past the count are carried as well.
    lines[kRegionLine + 1] = QStringLiteral("14");
    lines[kRegionLine + 3] = QStringLiteral("Disable");
    lines[kRegionLine + 4] = QStringLiteral("ON");
    lines[kRegionLine + 5] = QStringLiteral("ON");
    return file_bytes(lines);
}

}  // namespace

// The tests that need a radio start their own SimRadioProcess and judge the tool from outside: its
// exit status, its two output streams, its files and the requests the radio heard. The status is 0
// for success, 1 when the radio fails and 2 when the input is refused.
class CliRadioTest : public QObject {
    Q_OBJECT

private slots:
    // Every test gets a folder of its own, so that it can tell what appeared in it.
    void init()
    {
        // Qt Test calls init() before each data row as well as each plain test. The assignment
        // destroys the previous QTemporaryDir, which removes that folder and its files.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void write_then_read_gives_the_file_back_byte_for_byte()
    {
        // One radio process serves all three runs below, so the reads return what the write left
        // in it and its request list adds up over the runs.
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const QString plan_path = folder_->filePath(QStringLiteral("plan.txt"));
        const QString back_path = folder_->filePath(QStringLiteral("back.txt"));
        const QByteArray plan = unusual_plan_file();
        QVERIFY(write_file(plan_path, plan));

        const CliRun write = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("write"), plan_path,
                                      QStringLiteral("--no-backup")},
                                     kRealTime);
        QVERIFY2(write.finished, qPrintable(write.err));
        QCOMPARE(write.exit_code, 0);
        // Progress goes to standard error, which keeps standard output free for the plan itself.
        QCOMPARE(write.err, QStringLiteral("Writing......\nWrite OK\n"));
        QVERIFY(write.out.isEmpty());

        const CliRun read = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("read"),
                                     QStringLiteral("-o"), back_path},
                                    kRealTime);
        QCOMPARE(read.exit_code, 0);
        QCOMPARE(read.err, QStringLiteral("Reading......\nRead OK\n"));
        QCOMPARE(read_file(back_path), plan);

        // Without -o the plan goes to standard output, and only the plan.
        const CliRun to_stdout = run_cli({QStringLiteral("read"), QStringLiteral("--port"), radio.device()}, kRealTime);
        QCOMPARE(to_stdout.exit_code, 0);
        QCOMPARE(to_stdout.out, plan);

        const QStringList requests = radio.stop();
        // The write takes 27 requests and each of the two reads 26, 79 in all. The heads below
        // account for the write: 1 + 25 + 1 = 27.
        QCOMPARE(requests.size(), 27 + 26 + 26);
        QCOMPARE(count_with_head(requests, QStringLiteral("58 ")), 1);   // "X"
        QCOMPARE(count_with_head(requests, QStringLiteral("57 ")), 25);  // "W"
        QCOMPARE(count_with_head(requests, QStringLiteral("45 ")), 1);   // "E"
    }

    // The give-up message ends the output, with the request that went
    // unanswered on the line after it.
    void silent_radio_is_a_radio_failure_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("unanswered");   // the lines beneath the radio's own words
        QTest::newRow("write") << QStringList{QStringLiteral("write"), QStringLiteral("PLAN"), QStringLiteral("--no-backup")}
                               << QStringLiteral("The radio did not answer the settings (\"X\").\n"
                                                 "Nothing was written: the radio did not take the settings, so no "
                                                 "channel was sent.");
        QTest::newRow("read") << QStringList{QStringLiteral("read")}
                              << QStringLiteral("The radio did not answer the request for its settings (\"S\").");
    }

    void silent_radio_is_a_radio_failure()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, unanswered);
        const QString plan_path = folder_->filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path, channel_file_bytes(ChannelPlan())));
        // Qt Test runs the data function before init() makes this row's folder, so the row can
        // only hold the placeholder PLAN. The read command has none and passes through unchanged.
        command.replaceInStrings(QStringLiteral("PLAN"), plan_path);

        SimRadioProcess radio;
        QVERIFY2(radio.start({QStringLiteral("--silent")}), qPrintable(radio.error()));
        const CliRun run = run_cli(QStringList{QStringLiteral("--port"), radio.device()} + command);
        QVERIFY(run.finished);
        QCOMPARE(run.exit_code, 1);
        // Only the end is compared, since progress text may come before it. The leading line feed
        // makes the message start a line of its own, and its comma is the full-width character,
        // which an ASCII comma would not match.
        QVERIFY2(run.err.endsWith(QStringLiteral("\nTransmission Error，Check Radio\n") + unanswered + u'\n'),
                 qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // The first request went out three times, and nothing after it.
        const QStringList requests = radio.stop();
        // The size is checked first because first() below must not be called on an empty list.
        // left(3) is the command byte with its space, so three matches out of three mean one
        // command was repeated.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(count_with_head(requests, requests.first().left(3)), 3);
    }

    void plan_that_breaks_a_rule_sends_nothing_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");   // the line after the message: what and where, the text as refreshed
        // Index 1 + 6 = 7 is channel 7. The text goes in as 399.99, and the detail quotes it
        // filled up to five decimals.
        QTest::newRow("Rx below the band in channel 7")
            << kRxFreqLine + 6 << QStringLiteral("399.99")
            << QStringLiteral("Num7Channl Frequency Input error，Please edit again")
            << QStringLiteral("Channel 7 Rx frequency \"399.99000\" is outside 400 to 490 MHz.");
        QTest::newRow("Rx above the band in channel 25")
            << kRxFreqLine + 24 << QStringLiteral("490.01")
            << QStringLiteral("Num25Channl Frequency Input error，Please edit again")
            << QStringLiteral("Channel 25 Rx frequency \"490.01000\" is outside 400 to 490 MHz.");
        // 4500.00000 is also far outside the band, but the length is what gets reported, with a
        // message that carries no channel number.
        QTest::newRow("Rx text of ten characters in channel 3")
            << kRxFreqLine + 2 << QStringLiteral("4500.00000")
            << QStringLiteral("Channl Frequency Input error，Please edit again")
            << QStringLiteral("Channel 3 Rx frequency \"4500.00000\" is longer than 9 characters.");
    }

    void plan_that_breaks_a_rule_sends_nothing()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        QStringList lines = channel_file_lines(ChannelPlan());
        lines[line] = text;
        const QString plan_path = folder_->filePath(QStringLiteral("bad.txt"));
        QVERIFY(write_file(plan_path, file_bytes(lines)));

        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        // Without --no-backup a write reads the radio first. The empty request list below
        // therefore also shows that the plan is refused before the backup begins.
        const CliRun run = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("write"), plan_path});
        QVERIFY(run.finished);
        QCOMPARE(run.exit_code, 2);
        QCOMPARE(run.err, message + QLatin1Char('\n') + detail + QLatin1Char('\n'));
        QCOMPARE(radio.stop(), QStringList());
    }

    void failed_read_leaves_the_output_file_alone_data()
    {
        QTest::addColumn<QStringList>("radio_options");
        QTest::addColumn<QString>("last_lines");
        // The window's port panel shows a bare "COM" after a give-up; the console shows nothing of it.
        const QString settings_unanswered = QStringLiteral(
            "Transmission Error，Check Radio\nThe radio did not answer the request for its settings (\"S\").");
        QTest::newRow("silent radio") << QStringList{QStringLiteral("--silent")} << settings_unanswered;
        // The simulator's option counts channels from 0 and the message from 1, so 11 here is
        // channel 12 there. This row fails partway through the channels, after the settings were
        // answered.
        QTest::newRow("radio stops at channel 12")
            << QStringList{QStringLiteral("--stop-at-channel"), QStringLiteral("11")}
            << QStringLiteral("Transmission Error，Check Radio\n"
                              "The radio did not answer the request for channel 12 (\"R\").\n"
                              "Read Error");
        // A reply with a bad checksum counts as no answer, so the ending is the same as for a
        // silent radio.
        QTest::newRow("every reply with a bad checksum")
            << QStringList{QStringLiteral("--bad-checksum")} << settings_unanswered;
    }

    void failed_read_leaves_the_output_file_alone()
    {
        QFETCH(QStringList, radio_options);
        QFETCH(QString, last_lines);
        const QString out_path = folder_->filePath(QStringLiteral("kept.txt"));
        // This text is not a plan, so emptying the file, replacing it or writing part of a plan
        // into it would show in the comparison below.
        const QByteArray earlier = "an earlier plan\r\n";
        QVERIFY(write_file(out_path, earlier));

        SimRadioProcess radio;
        QVERIFY2(radio.start(radio_options), qPrintable(radio.error()));
        const CliRun run = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("read"),
                                    QStringLiteral("-o"), out_path});
        QVERIFY(run.finished);
        QCOMPARE(run.exit_code, 1);
        QVERIFY2(run.err.endsWith(last_lines + QLatin1Char('\n')), qPrintable(run.err));
        QCOMPARE(read_file(out_path), earlier);
        // No temporary file left behind either.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.txt")});
    }

    // Said in words, with the device named as given (not as the COM1 it stands behind).
    void port_that_cannot_be_opened_is_bad_input_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("FOLDER/no-such-tty") << QStringLiteral("No such file or directory");
        // /dev/null exists and can be opened as a file, but it is no terminal. The empty reason
        // leaves the system's wording open, and only the text up to the device name is compared.
        QTest::newRow("no serial device") << QStringLiteral("/dev/null") << QString();
    }

    void port_that_cannot_be_opened_is_bad_input()
    {
        QFETCH(QString, device);
        QFETCH(QString, reason);
        // FOLDER stands in for the path for the same reason as PLAN above: the folder does not
        // exist yet when the rows are made.
        device.replace(QStringLiteral("FOLDER"), folder_->path());
        const CliRun run = run_cli({QStringLiteral("--port"), device, QStringLiteral("read"),
                                    QStringLiteral("-o"), folder_->filePath(QStringLiteral("out.txt"))});
        QCOMPARE(run.exit_code, 2);
        // The two-argument arg() fills both places in one pass, so a percent sign in the device
        // path is not taken for a place marker.
        QVERIFY2(run.err.startsWith(QStringLiteral("tarvex-cli: Cannot open %1: %2").arg(device, reason)),
                 qPrintable(run.err));
        QVERIFY2(!run.err.contains(QStringLiteral("COM")) && !run.err.contains(QStringLiteral("error 80")),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("out.txt"))));
    }

private:
    // Null until the first init(), so the data functions must not use it. It is a pointer because
    // a fresh folder needs a new QTemporaryDir object.
    std::unique_ptr<QTemporaryDir> folder_;
};

// The guiless main creates a QCoreApplication, so the test program itself needs no display.
QTEST_GUILESS_MAIN(CliRadioTest)
#include "tst_cli_radio.moc"
