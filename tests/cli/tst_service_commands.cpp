// SPDX-License-Identifier: GPL-3.0-or-later
// The service commands of tarvex-cli against the simulated radio over a
// pseudo-terminal, as separate processes: the thresholds, the live reports
// with their clean stop, the ID and a series of radios, and the exit status
// of each outcome.

#include <QRegularExpression>
#include <QtTest>

#include "cli_process.h"

using namespace tarvex::cli_test;

namespace {

// Runs the command-line tool as a child process against a simulated radio and judges it from both
// ends: exit status and printed text on one side, the raw request frames the radio recorded on the
// other. A typical test starts a SimRadioProcess, passes its device after --port, checks the
// CliRun, and calls stop() last, since that ends the radio and returns the frames heard so far.
// The expected statuses are 0 for success, 1 when the radio does not answer, and 2 when the
// arguments or the port are unusable. Comparing whole frame lists also catches extra or repeated
// requests.
QStringList output_lines(const CliRun& run)
{
    // The final newline would otherwise give an empty last entry. Blank lines in the output vanish
    // the same way, so these comparisons cannot notice them.
    return QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A radio that answers is given the real intervals, so that a busy machine
// never turns a late reply into a resend.
CliRun run_answered(const QStringList& arguments)
{
    return run_cli(arguments, kRealTime);
}

}  // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name without it. Tests that need a radio start their own, so thresholds, IDs
// and recorded frames do not carry over from one test or table row to the next.
class TestServiceCommands : public QObject {
    Q_OBJECT
private slots:
    void thresholds_written_and_read_back()
    {
        // One radio serves all three runs below, because the second read has to find what the
        // write left in it.
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const QStringList port{QStringLiteral("--port"), radio.device()};

        const CliRun first = run_answered(port + QStringList{"rssi", "read"});
        QVERIFY2(first.finished && first.exit_code == 0, qPrintable(describe(first)));
        // These are the simulator's starting values. They differ from the 48 and 45 written next,
        // so the later read cannot pass unless the write took effect.
        QCOMPARE(output_lines(first), (QStringList{"narrow 42", "wide 40"}));

        const CliRun write = run_answered(port + QStringList{"rssi", "write", "48", "45"});
        QVERIFY2(write.finished && write.exit_code == 0, qPrintable(describe(write)));
        QVERIFY(write.out.isEmpty());

        const CliRun second = run_answered(port + QStringList{"rssi", "read"});
        QCOMPARE(output_lines(second), (QStringList{"narrow 48", "wide 45"}));
        // A frame is the command byte, the number of data bytes, the data, and the low byte of the
        // sum of everything before it: 54 + 03 + 07 gives 5E. In the write, 30 and 2D are 48 and
        // 45 in hex, narrow first. One frame per run shows that nothing was resent.
        QCOMPARE(radio.stop(), (QStringList{"54 03 00 00 07 5E", "59 08 00 00 80 80 30 2D 80 00 3E",
                                            "54 03 00 00 07 5E"}));
    }

    void silent_radio_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("request");
        // Only a fragment to be found somewhere on stderr, not a whole line.
        QTest::addColumn<QString>("message");
        QTest::newRow("rssi read") << QStringList{"rssi", "read"} << "54 03 00 00 07 5E" << "Read Timeout";
        QTest::newRow("rssi write") << QStringList{"rssi", "write", "42", "40"}
                                    << "59 08 00 00 80 80 2A 28 80 00 33" << "Transmission Error";
        // The ID travels as four bytes, highest first: 40000 is 00 00 9C 40, and 5A + 04 + 9C + 40
        // = 13A leaves the checksum 3A.
        QTest::newRow("id read") << QStringList{"id", "read"} << "5B 03 00 00 00 5E" << "Read Timeout";
        QTest::newRow("id write") << QStringList{"id", "write", "40000"} << "5A 04 00 00 9C 40 3A"
                                  << "ID 40000 was not written";
    }
    void silent_radio()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, request);
        QFETCH(QString, message);
        SimRadioProcess radio;
        QVERIFY2(radio.start({QStringLiteral("--silent")}), qPrintable(radio.error()));
        // With no reply to wait for, this run does not need the real intervals that run_answered
        // gives.
        const CliRun run = run_cli(QStringList{"--port", radio.device()} + command);
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // An unanswered request goes out three times in all, byte for byte the same, before the
        // tool gives up with status 1. A change to the number of attempts shows up here.
        QCOMPARE(radio.stop(), QStringList(3, request));
    }

    void bad_input_sends_nothing_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("rssi without a verb") << QStringList{"rssi", "frob"};
        QTest::newRow("rssi write one value") << QStringList{"rssi", "write", "42"};
        // A threshold is sent as a single byte, so 255 is the most it can hold.
        QTest::newRow("threshold past a byte") << QStringList{"rssi", "write", "300", "40"};
        QTest::newRow("threshold not a number") << QStringList{"rssi", "write", "42", "4o"};
        QTest::newRow("monitor of nothing") << QStringList{"monitor", "speaker"};
        QTest::newRow("monitor for no time") << QStringList{"monitor", "battery", "--seconds", "0"};
        QTest::newRow("monitor for words") << QStringList{"monitor", "battery", "--seconds", "ten"};
        // 4294967296 is 2^32, one more than the largest ID that fits the frame's four bytes.
        QTest::newRow("ID past 32 bits") << QStringList{"id", "write", "4294967296"};
        QTest::newRow("ID with letters") << QStringList{"id", "write", "12ab"};
        QTest::newRow("empty ID") << QStringList{"id", "write", ""};
        QTest::newRow("count of none") << QStringList{"id", "write", "5", "--count", "0"};
        QTest::newRow("count on a read") << QStringList{"id", "read", "--count", "2"};
    }
    void bad_input_sends_nothing()
    {
        QFETCH(QStringList, command);
        // The radio is present and would answer, so status 2 and an empty request list can only
        // come from the arguments being refused, not from a dead port.
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const CliRun run = run_cli(QStringList{"--port", radio.device()} + command);
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        QVERIFY(!run.err.isEmpty());
        QCOMPARE(radio.stop(), QStringList());
    }

    void a_port_that_cannot_be_opened()
    {
        const CliRun run = run_cli({"--port", "/dev/no-such-radio", "id", "read"});
        // A port that does not open counts with bad input, status 2, and not with a radio that
        // fails to answer, status 1.
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
    }

    void monitor_prints_reports_and_stops_after_the_time()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start({"--report-interval", "50"}), qPrintable(radio.error()));
        const CliRun run = run_answered({"--port", radio.device(), "monitor", "registers", "--seconds", "0.6"});
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        const QStringList lines = output_lines(run);
        // A loose lower bound, since the exact number of reports depends on how the processes are
        // scheduled.
        QVERIFY2(lines.size() >= 3, qPrintable(describe(run)));
        // Anchored at both ends, so a report cut off by the stop, or two run together, fails the
        // match.
        const QRegularExpression report(QStringLiteral("^rssi \\d+ snr \\d+ afc \\d+ audio \\d+$"));
        for (const QString& line : lines)
            QVERIFY2(report.match(line).hasMatch(), qPrintable(line));
        // One frame starts the reports and one stops them; the radio sends them unasked in
        // between. The data byte is 01 for the registers and 00 for stop.
        QCOMPARE(radio.stop(), (QStringList{"55 01 01 57", "55 01 00 56"}));
    }

    void monitor_of_the_battery()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start({"--report-interval", "50"}), qPrintable(radio.error()));
        const CliRun run = run_answered({"--port", radio.device(), "monitor", "battery", "--seconds", "0.4"});
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        const QStringList lines = output_lines(run);
        QVERIFY2(!lines.isEmpty(), qPrintable(describe(run)));
        const QRegularExpression report(QStringLiteral("^charging (yes|no) ad \\d+$"));
        for (const QString& line : lines)
            QVERIFY2(report.match(line).hasMatch(), qPrintable(line));
        // The battery is chosen by data byte 02, which moves the checksum to 58; the stop frame is
        // the same as for the registers.
        QCOMPARE(radio.stop(), (QStringList{"55 01 02 58", "55 01 00 56"}));
    }

    // However short the time, it starts once the start frame is out, and the
    // stop frame follows.
    void monitor_of_a_silent_radio_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::newRow("0.3 s") << "0.3";
        QTest::newRow("20 ms, the settle time of the start frame") << "0.02";
        QTest::newRow("1 ms") << "0.001";
    }
    void monitor_of_a_silent_radio()
    {
        QFETCH(QString, seconds);
        SimRadioProcess radio;
        QVERIFY2(radio.start({QStringLiteral("--silent")}), qPrintable(radio.error()));
        const CliRun run = run_cli({"--port", radio.device(), "monitor", "registers", "--seconds", seconds});
        // Running out the requested time is not enough for success: without a single report the
        // status is 1.
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QStringLiteral("No report")), qPrintable(run.err));
        // Told to stop all the same.
        QCOMPARE(radio.stop(), (QStringList{"55 01 01 57", "55 01 00 56"}));
    }

    void id_series_written_and_read_back()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const QStringList port{QStringLiteral("--port"), radio.device()};
        // Up to the largest ID, which a series may reach but not pass.
        const CliRun write = run_cli_with_input(port + QStringList{"id", "write", "4294967293", "--count", "3"}, "\n\n");
        QVERIFY2(write.finished && write.exit_code == 0, qPrintable(describe(write)));
        // Each radio gives a pair of lines, the ID written and the one after it. After 4294967295
        // the following ID wraps round 32 bits to 0.
        QCOMPARE(output_lines(write), (QStringList{"written 4294967293", "next 4294967294",
                                                   "written 4294967294", "next 4294967295",
                                                   "written 4294967295", "next 0"}));
        // It asked for the next radio twice, naming its ID.
        QCOMPARE(write.err.count(QStringLiteral("Connect the next radio")), 2);

        // This overwrites the last ID of the series in the same radio, so the read below must
        // return 123456789 and not 4294967295.
        const CliRun single = run_answered(port + QStringList{"id", "write", "123456789"});
        QCOMPARE(output_lines(single), (QStringList{"written 123456789", "next 123456790"}));
        const CliRun read = run_answered(port + QStringList{"id", "read"});
        QVERIFY2(read.finished && read.exit_code == 0, qPrintable(describe(read)));
        QCOMPARE(output_lines(read), QStringList{"123456789"});
        // Each write is a single 5A frame with no read-back of its own, so the 5B frame belongs to
        // the separate read. 123456789 is 07 5B CD 15 in hex, and the sum 1A2 leaves A2.
        QCOMPARE(radio.stop(), (QStringList{"5A 04 FF FF FF FD 58", "5A 04 FF FF FF FE 59",
                                            "5A 04 FF FF FF FF 5A", "5A 04 07 5B CD 15 A2",
                                            "5B 03 00 00 00 5E"}));
    }

    void id_series_stops_at_the_first_radio_that_fails()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        // A live process is needed here, because the radio has to disappear between two prompts of
        // the same run.
        LiveCli cli({"--port", radio.device(), "id", "write", "70", "--count", "3"});
        // Both lines of the first radio must be out before the radio is stopped; stopping sooner
        // could make ID 70 fail instead of 71.
        QVERIFY(cli.wait_for_lines(2));
        // The next radio is not there: the cable is out.
        radio.stop();
        // The newline answers the prompt and sends the tool on to ID 71. It must come after the
        // stop, or the second radio would still be there to be written.
        cli.process.write("\n");
        const CliRun run = cli.finish();
        QVERIFY2(run.finished && run.exit_code == 1, qPrintable(describe(run)));
        QCOMPARE(output_lines(run), (QStringList{"written 70", "next 71"}));
        QVERIFY2(run.err.contains(QStringLiteral("ID 71 was not written")), qPrintable(run.err));
    }

    // The end of the input stops the series as "q" does, exit status 0, as
    // the fleet form stops.
    void id_series_ends_with_its_input()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        // The first radio is written without a prompt, so empty input still gets ID 9 out and ends
        // the series at the question for the second radio.
        const CliRun run = run_cli_with_input({"--port", radio.device(), "id", "write", "9", "--count", "3"}, "");
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        QCOMPARE(output_lines(run), (QStringList{"written 9", "next 10"}));
        QVERIFY2(run.err.endsWith(QStringLiteral(
                     "Stopped at the end of the input: 1 of 3 radios written; ID 10 was not written.\n")),
                 qPrintable(run.err));
        // A single frame, 5A + 04 + 09 = 67: ID 10 was never tried.
        QCOMPARE(radio.stop(), QStringList{"5A 04 00 00 00 09 67"});
    }
};

// Supplies a main() with a QCoreApplication and no GUI, so the test runs without a display. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestServiceCommands)
#include "tst_service_commands.moc"
