// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli where it used to report success for a wrong result: diff and
// export of a file that is no complete plan, codes and bandwidths the radio
// cannot hold, and ID series that run past the largest ID. One table: each
// case names its exit status and a line the tool prints, how many requests
// the radios heard, and whether the output file was made.

#include <QDir>
#include <QFile>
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

// The channel file a case starts from, by name.
QByteArray prepared_file(const QString& setup)
{
    const QByteArray plan = channel_file_bytes(ChannelPlan());
    if (setup == QLatin1String("LF line ends"))
        return QByteArray(plan).replace("\r\n", "\n");
    if (setup == QLatin1String("cut short"))
        return (channel_file_lines(ChannelPlan()).mid(0, 100).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            .toUtf8();
    if (setup == QLatin1String("NUL bytes"))
        return QByteArray(1500, '\0');
    // "<line>=<text>": line 53 is channel 2's Rx code, 78 its Tx code, 103 its bandwidth.
    const qsizetype equals = setup.indexOf(QLatin1Char('='));
    if (equals > 0)
        return default_file_with_line(setup.left(equals).toInt() - 1, setup.mid(equals + 1));
    return plan;
}

}  // namespace

class CliWrongResultsTest : public QObject {
    Q_OBJECT

private slots:
    void refused_before_anything_is_done_data()
    {
        QTest::addColumn<QString>("setup");         // what FILE holds
        QTest::addColumn<QStringList>("command");   // FILE, GOOD (the default plan), OUT, PORT, PORT2
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("message");       // a line of stdout or stderr; %1: FILE
        QTest::addColumn<int>("requests");          // what the radios heard
        QTest::addColumn<bool>("output_made");

        const QString incomplete = "tarvex-cli: The file \"%1\" is not a complete channel file: ";
        const QString lf = incomplete + "it holds 1 line where a channel file has 132, each ending in CR LF. "
                                        "The lines it lacks were not loaded.";
        const QString short_file = incomplete + "it holds 100 lines where a channel file has 132, each ending in "
                                                "CR LF. The lines it lacks were not loaded.";
        const QString nul = incomplete + "it holds 1 line where a channel file has 132, each ending in CR LF, and it "
                                         "contains NUL bytes. The lines it lacks were not loaded.";
        const QString not_compared = " Nothing was compared; --force compares it all the same.";
        const QString not_exported = " Nothing was exported; --force exports it all the same.";
        const QStringList diff_radio{"--port", "PORT", "diff", "FILE"};
        const QStringList export_list{"export", "FILE", "-o", "OUT"};
        // The rows count the write's own requests: no backup read before it.
        const QStringList write_plan{"--port", "PORT", "write", "FILE", "--no-backup"};

        // A file that is no complete plan is compared and exported only with --force.
        QTest::newRow("diff LF line ends with the radio") << "LF line ends" << diff_radio << 2 << lf + not_compared
                                                          << 0 << false;
        QTest::newRow("diff two files, one cut short")
            << "cut short" << QStringList{"diff", "GOOD", "FILE"} << 2 << short_file + not_compared << 0 << false;
        QTest::newRow("diff with --force compares")
            << "LF line ends" << diff_radio + QStringList{"--force"} << 0 << lf << kReadRequests + 1 << false;
        QTest::newRow("export NUL bytes") << "NUL bytes" << export_list << 2 << nul + not_exported << 0 << false;
        QTest::newRow("export a file cut short") << "cut short" << export_list << 2 << short_file + not_exported << 0
                                                 << false;
        QTest::newRow("export with --force exports")
            << "cut short" << export_list + QStringList{"--force"} << 0 << short_file << 0 << true;

        // Codes and bandwidths the radio cannot hold, in channel 2.
        const auto refusal = [](const QString& what, const QString& text, const QString& allowed) {
            return "The channel 2 " + what + " \"" + text + "\" cannot be sent to the radio: it must be " + allowed + ".";
        };
        const QString normal_list = "a code of the 1:Normal list";
        QTest::newRow("Rx code hello") << "53=hello" << write_plan << 2 << refusal("Rx code", "hello", normal_list)
                                       << 0 << false;
        QTest::newRow("Rx code with a trailing blank")
            << "53=D023 " << write_plan << 2 << refusal("Rx code", "D023 ", normal_list) << 0 << false;
        QTest::newRow("inverted Tx code in a Normal plan")
            << "78=I023" << write_plan << 2 << refusal("Tx code", "I023", normal_list) << 0 << false;
        QTest::newRow("bandwidth Wide") << "103=Wide" << write_plan << 2 << refusal("bandwidth", "Wide", "narrow or wide")
                                        << 0 << false;
        QTest::newRow("empty bandwidth into two radios")
            << "103=" << QStringList{"--port", "PORT", "--port", "PORT2", "write", "FILE"} << 2
            << refusal("bandwidth", "", "narrow or wide") << 0 << false;
        // An empty code is what a read gives for a code byte the list does not know.
        QTest::newRow("empty Rx code, as read, is written") << "53=" << write_plan << 0 << "Write OK"
                                                            << kWriteRequests << false;

        // ID series: the largest ID is 4294967295.
        const QString past = "tarvex-cli: A series of 2 IDs from 4294967295 runs past the largest ID, 4294967295: "
                             "at most 1 ID from there. Nothing was sent to a radio.";
        QTest::newRow("two IDs from the largest")
            << "" << QStringList{"--port", "PORT", "id", "write", "4294967295", "--count", "2"} << 2 << past << 0
            << false;
        QTest::newRow("two IDs from the largest, two ports")
            << "" << QStringList{"id", "write", "4294967295", "--port", "PORT", "--port", "PORT2"} << 2 << past << 0
            << false;
        QTest::newRow("three IDs across two ports")
            << "" << QStringList{"id", "write", "4294967294", "--count", "3", "--port", "PORT", "--port", "PORT2"}
            << 2
            << "tarvex-cli: A series of 3 IDs from 4294967294 runs past the largest ID, 4294967295: at most 2 IDs "
               "from there. Nothing was sent to a radio."
            << 0 << false;
        QTest::newRow("the largest ID alone") << "" << QStringList{"--port", "PORT", "id", "write", "4294967295"} << 0
                                              << "written 4294967295" << 1 << false;
    }

    void refused_before_anything_is_done()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, command);
        QFETCH(int, exit_code);
        QFETCH(QString, message);
        QFETCH(int, requests);
        QFETCH(bool, output_made);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("plan.txt"));
        const QString good = folder.filePath(QStringLiteral("good.txt"));
        const QString out = folder.filePath(QStringLiteral("out.csv"));
        const QByteArray bytes = prepared_file(setup);
        QVERIFY(write_file(file, bytes));
        QVERIFY(write_file(good, channel_file_bytes(ChannelPlan())));

        SimRadioProcess radio;
        SimRadioProcess second;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        if (command.contains(QStringLiteral("PORT2")))
            QVERIFY2(second.start(), qPrintable(second.error()));
        command.replaceInStrings(QRegularExpression("^FILE$"), file);
        command.replaceInStrings(QRegularExpression("^GOOD$"), good);
        command.replaceInStrings(QRegularExpression("^OUT$"), out);
        command.replaceInStrings(QRegularExpression("^PORT$"), radio.device());
        command.replaceInStrings(QRegularExpression("^PORT2$"), second.device());

        const CliRun run = run_cli(command, requests > 0 ? kRealTime : kFastTimeScale);
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, exit_code);
        const QStringList printed = (QString::fromUtf8(run.out) + run.err).split(QLatin1Char('\n'));
        message.replace(QStringLiteral("%1"), QDir::toNativeSeparators(file));
        QVERIFY2(printed.contains(message), qPrintable(describe(run)));
        QCOMPARE(radio.stop().size() + second.stop().size(), requests);
        QCOMPARE(QFile::exists(out), output_made);
        QCOMPARE(read_file(file), bytes);
    }
};

QTEST_GUILESS_MAIN(CliWrongResultsTest)
#include "tst_cli_wrong_results.moc"
