// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips through tarvex-cli as a technician makes them: a radio read
// into a file writes back unrefused and compares the same afterwards, whatever
// region byte it held and with a Professional plan of inverted codes; the
// file's channels come back through export and import; and a file with more
// lines than a plan (an editor's empty last line, a further group of
// settings) shows and writes the settings that stand.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// The region byte of the settings frame ("58 06 00 00 FLAGS REGION ..."),
// the first one the radio heard; -1 when it heard none.
int region_byte_sent(const QStringList& requests)
{
    for (const QString& request : requests) {
        if (request.startsWith(QStringLiteral("58 ")))
            return request.split(QLatin1Char(' ')).value(5).toInt(nullptr, 16);
    }
    return -1;
}

// What the tool printed on stderr, as lines.
QStringList err_lines(const CliRun& run)
{
    return run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class CliRoundTripsTest : public QObject {
    Q_OBJECT

private slots:
    void radio_round_trip_data()
    {
        QTest::addColumn<QStringList>("radio_options");
        QTest::addColumn<QString>("region");        // line 127 of the file read
        QTest::addColumn<QString>("model");         // line 1
        QTest::addColumn<int>("region_byte_back");  // what the write sends
        QTest::newRow("region byte 0") << QStringList{"--region", "0"} << "1:USA" << "1:Normal" << 0;
        QTest::newRow("region byte 1") << QStringList{"--region", "1"} << "2:CHINA" << "1:Normal" << 1;
        QTest::newRow("region byte 2") << QStringList{"--region", "2"} << "3:Taiwan" << "1:Normal" << 2;
        QTest::newRow("region byte 3") << QStringList{"--region", "3"} << "4:custom" << "1:Normal" << 3;
        // Bytes the list does not know read as an empty region and go back as 4.
        QTest::newRow("region byte 4") << QStringList{"--region", "4"} << "" << "1:Normal" << 4;
        QTest::newRow("region byte 7") << QStringList{"--region", "7"} << "" << "1:Normal" << 4;
        QTest::newRow("Professional, inverted codes") << QStringList{"--professional"} << "4:custom"
                                                      << "2:Professional" << 3;
    }

    void radio_round_trip()
    {
        QFETCH(QStringList, radio_options);
        QFETCH(QString, region);
        QFETCH(QString, model);
        QFETCH(int, region_byte_back);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("radio.txt"));
        SimRadioProcess radio;
        QVERIFY2(radio.start(radio_options), qPrintable(radio.error()));
        const QStringList port{QStringLiteral("--port"), radio.device()};

        const CliRun read = run_cli(port + QStringList{"read", "-o", file}, kRealTime);
        QCOMPARE(read.exit_code, 0);
        const QByteArray read_bytes = read_file(file);
        const QStringList lines = split_channel_file(read_bytes);
        QCOMPARE(lines.size(), kChannelFileLines);
        QCOMPARE(lines[0], model);
        QCOMPARE(lines[126], region);
        if (model == QLatin1String("2:Professional")) {
            QCOMPARE(lines[51], QStringLiteral("I023"));   // channel 1 Rx code
            QCOMPARE(lines[77], QStringLiteral("I754"));   // channel 2 Tx code
        }

        const CliRun write = run_cli(port + QStringList{"write", file, "--no-backup"}, kRealTime);
        QVERIFY2(write.exit_code == 0, qPrintable(describe(write)));
        QCOMPARE(err_lines(write), (QStringList{"Writing......", "Write OK"}));
        QVERIFY(radio.wait_for_requests(kReadRequests + kWriteRequests));
        const QStringList written = radio.requests();
        QCOMPARE(written.size(), kReadRequests + kWriteRequests);
        QCOMPARE(region_byte_sent(written.mid(kReadRequests)), region_byte_back);

        const CliRun diff = run_cli(port + QStringList{"diff", file}, kRealTime);
        QVERIFY2(diff.exit_code == 0, qPrintable(describe(diff)));
        QVERIFY(diff.out.isEmpty());
        // diff's read asks the radio for its ID after the plan.
        QCOMPARE(radio.stop().size(), kReadRequests + kWriteRequests + kReadRequests + 1);
        QCOMPARE(read_file(file), read_bytes);

        // Through a frequency list and back: the channels, and the model their
        // codes need, return; the region and the radio-wide settings cannot
        // travel, and export says so once.
        const QString list = folder.filePath(QStringLiteral("radio.csv"));
        const QString back = folder.filePath(QStringLiteral("back.txt"));
        const QString again = folder.filePath(QStringLiteral("again.csv"));
        const CliRun exported = run_cli({"export", file, "-o", list});
        QCOMPARE(exported.exit_code, 0);
        QCOMPARE(err_lines(exported),
                 QStringList{"The list cannot carry the model \"" + model + "\", the region \"" + region
                             + "\" or the radio-wide settings (Tx \"Enable\", BusyCh Lock \"OFF\", FSK \"OFF\"): "
                               "an import of it comes back with the defaults there, and as \"1:Normal\" unless a "
                               "code needs the Professional list."});
        const CliRun imported = run_cli({"import", list, "-o", back});
        QCOMPARE(imported.exit_code, 0);
        QStringList expected = lines;
        expected[126] = QStringLiteral("4:custom");
        QCOMPARE(split_channel_file(read_file(back)), expected);
        QCOMPARE(run_cli({"export", back, "-o", again}).exit_code, 0);
        QCOMPARE(read_file(again), read_file(list));
    }

    // A file with lines past 132. Blank ones at the end are no further group
    // of settings: the region of line 127 is shown and sent. A real further
    // group takes the place of the first. show says which.
    void lines_past_the_settings_data()
    {
        QTest::addColumn<QByteArray>("tail");   // what follows the 132 lines
        QTest::addColumn<QString>("region");    // as show prints it
        QTest::addColumn<int>("region_byte");   // as write sends it
        QTest::addColumn<QString>("warning");   // after "The file "F" holds "
        QTest::newRow("an empty line") << QByteArray("\r\n") << "4:custom" << 3
                                       << "133 lines where a channel file has 132: the blank lines after line 132 "
                                          "were left out.";
        QTest::newRow("two blank lines") << QByteArray(" \r\n\r\n") << "4:custom" << 3
                                         << "134 lines where a channel file has 132: the blank lines after line "
                                            "132 were left out.";
        QTest::newRow("a further group") << QByteArray("2:CHINA\r\n20\r\n100\r\nEnable\r\nOFF\r\nOFF\r\n")
                                         << "2:CHINA" << 1
                                         << "138 lines where a channel file has 132: lines 133 to 138 were read as "
                                            "the region and settings again, and the last of them stand.";
    }

    void lines_past_the_settings()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, region);
        QFETCH(int, region_byte);
        QFETCH(QString, warning);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(file, channel_file_bytes(ChannelPlan()) + tail));
        const QString told = "tarvex-cli: The file \"" + file + "\" holds " + warning;

        const CliRun show = run_cli({"show", file});
        QCOMPARE(show.exit_code, 0);
        QCOMPARE(err_lines(show), QStringList{told});
        QVERIFY2(QString::fromUtf8(show.out).contains(QRegularExpression("\nRegion +" + region + "\n")),
                 show.out.constData());

        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const CliRun write = run_cli({"--port", radio.device(), "write", file, "--no-backup"}, kRealTime);
        QCOMPARE(write.exit_code, 0);
        QCOMPARE(err_lines(write), (QStringList{told, "Writing......", "Write OK"}));
        const QStringList requests = radio.stop();
        QCOMPARE(requests.size(), kWriteRequests);
        QCOMPARE(region_byte_sent(requests), region_byte);
    }
};

QTEST_GUILESS_MAIN(CliRoundTripsTest)
#include "tst_cli_round_trips.moc"
