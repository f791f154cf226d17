// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli without a radio: help, bad command lines and the plan table.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

// Runs tarvex-cli with one command line at a time and judges it by its exit status, standard
// output and standard error. QtTest calls initTestCase first, which puts a plan file into the
// temporary folder that the later slots share. A slot whose name ends in _data fills a table, and
// the slot of the same name without that ending then runs once for each row. The tables use the
// plan's path, so they depend on initTestCase having run. Files stay in the folder from one slot
// to the next, so a name that a row expects to be absent must not be created by another test.
class CliArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once before the other tests, and a failure here keeps them from running, so
    // none of them has to check the folder or the plan file again.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        plan_path_ = folder_.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path_, seven_channel_plan_file()));
    }

    // A row is a command line and the start of the message expected for it. The paths are filled
    // in at run time, because the temporary folder gets a new name in each run.
    void bad_command_line_is_refused_data()
    {
        // The column names and types must match the QFETCH lines of the test, which looks the
        // values up by name.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // No test creates this file. The folder around it does exist, so the file itself is all
        // that is missing.
        const QString missing = folder_.filePath(QStringLiteral("missing.txt"));
        // The typed parameters let the rows pass plain brace lists as a QStringList, and they keep
        // the values in the order of the two columns.
        const auto row = [](const char* name, const QStringList& arguments, const QString& message) {
            QTest::newRow(name) << arguments << message;
        };
        row("no command", {}, QStringLiteral("No command given."));
        row("unknown command", {QStringLiteral("erase")}, QStringLiteral("Unknown command 'erase'."));
        row("unknown tool option", {QStringLiteral("--baud"), QStringLiteral("read")},
            QStringLiteral("Unknown option '--baud'."));
        row("write without a file", {QStringLiteral("write")},
            QStringLiteral("'write' needs [--force] [--verify] [--check [--profile NAME]] [--no-backup] [--backup-dir DIR] [--all] [--repeat] "
                           "[--log FILE] FILE."));
        row("write with two files", {QStringLiteral("write"), plan_path_, plan_path_},
            QStringLiteral("'write' does not take the argument '%1'.").arg(plan_path_));
        row("read with an argument", {QStringLiteral("read"), QStringLiteral("out.txt")},
            QStringLiteral("'read' does not take the argument 'out.txt'."));
        row("-o without a value", {QStringLiteral("read"), QStringLiteral("-o")},
            QStringLiteral("The option '-o' needs a value (FILE)."));
        row("unknown command option", {QStringLiteral("read"), QStringLiteral("--force")},
            QStringLiteral("'read' does not know the option '--force'."));
        row("unknown short option", {QStringLiteral("read"), QStringLiteral("-xyz")},
            QStringLiteral("'read' does not know the option '-xyz'."));
        row("unknown tool option with a value", {QStringLiteral("--baud=3"), QStringLiteral("read")},
            QStringLiteral("Unknown option '--baud=3'."));
        row("switch with a value", {QStringLiteral("write"), QStringLiteral("--force=yes"), plan_path_},
            QStringLiteral("The option '--force' takes no value."));
        // After the command, --port is looked up among the options of 'show' and is unknown there.
        // Before the command it is accepted as an option of the tool and refused for another
        // reason, see the row "port for a command without one".
        row("--port for a command without one", {QStringLiteral("show"), plan_path_, QStringLiteral("--port"),
                                                 QStringLiteral("COM2")},
            QStringLiteral("'show' does not know the option '--port'."));
        // Options may follow the arguments, and an option's value may start with a minus.
        row("option after the arguments", {QStringLiteral("rssi"), QStringLiteral("write"), QStringLiteral("42"),
                                           QStringLiteral("4o"), QStringLiteral("--port"), QStringLiteral("COM3")},
            QStringLiteral("WIDE must be a whole number from 0 to 255, not '4o'."));
        row("negative option value", {QStringLiteral("monitor"), QStringLiteral("registers"),
                                      QStringLiteral("--seconds"), QStringLiteral("-1")},
            QStringLiteral("--seconds must be a number above 0 and at most 2e+06, not '-1'."));
        row("--port without a value", {QStringLiteral("--port")},
            QStringLiteral("The option '--port' needs a value (PORT)."));
        // COM17 is the first number past the top of the range, and COM0 in the next row is the
        // last one below it.
        row("port number above 16", {QStringLiteral("--port"), QStringLiteral("COM17"), QStringLiteral("read")},
            QStringLiteral("'COM17' is no port: give COM1 to COM16 or a device path such as /dev/ttyUSB0."));
        // The port is written in small letters and joined with "=", and the message must repeat it
        // as typed.
        row("port number 0", {QStringLiteral("read"), QStringLiteral("--port=com0")},
            QStringLiteral("'com0' is no port: give COM1 to COM16 or a device path such as /dev/ttyUSB0."));
        // An empty value after "=" still counts as a value, so the complaint is about the port's
        // name and not, as for a bare --port, about a value left out.
        row("empty port", {QStringLiteral("--port="), QStringLiteral("write"), plan_path_},
            QStringLiteral("'' is no port: give COM1 to COM16 or a device path such as /dev/ttyUSB0."));
        row("port for a command without one", {QStringLiteral("--port"), QStringLiteral("COM2"),
                                               QStringLiteral("show"), plan_path_},
            QStringLiteral("'show' does not use a port."));
        // Several radios at once: only where a command drives several, each port once.
        row("two ports for a command of one radio", {QStringLiteral("--port"), QStringLiteral("COM1"),
                                                     QStringLiteral("--port"), QStringLiteral("COM2"),
                                                     QStringLiteral("rssi"), QStringLiteral("read")},
            QStringLiteral("'rssi' takes one port, not 2."));
        row("the same port twice", {QStringLiteral("write"), plan_path_, QStringLiteral("--port"),
                                    QStringLiteral("/dev/no-such-radio"), QStringLiteral("--port"),
                                    QStringLiteral("/dev/no-such-radio")},
            QStringLiteral("'/dev/no-such-radio' and '/dev/no-such-radio' are the same port: give each radio's port once."));
        // The folder given to -o exists, so the clash of the two options is the only thing wrong
        // with this command line.
        row("--all with --port", {QStringLiteral("read"), QStringLiteral("--all"), QStringLiteral("--port"),
                                  QStringLiteral("COM2"), QStringLiteral("-o"), folder_.path()},
            QStringLiteral("--all and --port do not go together: --all takes every USB cable."));
        // The two ports differ, so the rule against giving a port twice does not apply and the
        // lack of -o is what gets reported.
        row("several radios read without a folder", {QStringLiteral("read"), QStringLiteral("--port"),
                                                     QStringLiteral("/dev/no-radio-a"), QStringLiteral("--port"),
                                                     QStringLiteral("/dev/no-radio-b")},
            QStringLiteral("Reading several radios needs -o FOLDER: each port's plan goes into a file there."));
        // A folder cannot be opened for writing as a file. The expected text stops after the colon
        // because the system's own reason follows, and its wording is not fixed here.
        row("a log that cannot be opened", {QStringLiteral("write"), plan_path_, QStringLiteral("--log"),
                                            folder_.path()},
            QStringLiteral("The log \"%1\" cannot be opened: ").arg(folder_.path()));
        row("show of a missing file", {QStringLiteral("show"), missing},
            QStringLiteral("The channel file \"%1\" could not be opened: ").arg(missing));
        row("write of a missing file", {QStringLiteral("write"), missing},
            QStringLiteral("The channel file \"%1\" could not be opened: ").arg(missing));
        // Here the reason is part of the expected text, unlike in the two rows for a missing file,
        // which end at the colon.
        row("show of a folder", {QStringLiteral("show"), folder_.path()},
            QStringLiteral("The channel file \"%1\" could not be opened: it is a folder").arg(folder_.path()));
        // A number with a minus sign is an argument, not an option.
        row("negative threshold", {QStringLiteral("rssi"), QStringLiteral("write"), QStringLiteral("-1"),
                                   QStringLiteral("10")},
            QStringLiteral("NARROW -1 is out of range: give a whole number from 0 to 255."));
        // The value is the digit 4 and the letter o. Text that is no number gets "must be a whole
        // number", while a number outside the limits, such as -1 in the row before, gets "is out
        // of range".
        row("threshold not a number", {QStringLiteral("rssi"), QStringLiteral("write"), QStringLiteral("42"),
                                       QStringLiteral("4o")},
            QStringLiteral("WIDE must be a whole number from 0 to 255, not '4o'."));
        row("negative ID", {QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("-5")},
            QStringLiteral("ID -5 is out of range: give a whole number from 0 to 4294967295."));
        // An ID is digits alone: a blank or a plus sign makes no number, not one out of range.
        row("ID with a blank", {QStringLiteral("id"), QStringLiteral("write"), QStringLiteral(" 5")},
            QStringLiteral("ID must be a whole number from 0 to 4294967295, not ' 5'."));
        row("ID with a plus sign", {QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("+5")},
            QStringLiteral("ID must be a whole number from 0 to 4294967295, not '+5'."));
        // 4294967296 is 2 to the power of 32, one more than the largest ID of 32 bits, 4294967295.
        row("ID past 32 bits", {QStringLiteral("id"), QStringLiteral("write"), QStringLiteral("4294967296")},
            QStringLiteral("ID 4294967296 is out of range: give a whole number from 0 to 4294967295."));
        // The folder "no" is never created inside the temporary folder, so the path fails at its
        // folder before the file matters.
        row("read into a missing folder",
            {QStringLiteral("read"), QStringLiteral("-o"), folder_.filePath(QStringLiteral("no/plan.txt"))},
            QStringLiteral("The channel file \"%1\" cannot be written: its folder does not exist.")
                .arg(folder_.filePath(QStringLiteral("no/plan.txt"))));
    }

    // Bad input is exit status 2, one clear sentence on stderr, nothing on
    // stdout, and no port touched (COM1 need not exist on the test machine).
    void bad_command_line_is_refused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliRun run = run_cli(arguments);
        // Checked before the exit status, which says nothing about a run that did not come to its
        // end.
        QVERIFY(run.finished);
        QCOMPARE(run.exit_code, 2);
        // Only the start is compared, since some rows leave out the system's reason at the end. A
        // failure prints the whole of stderr.
        QVERIFY2(run.err.startsWith(QStringLiteral("tarvex-cli: ") + message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The expected text is the start of standard output. The rows cover both spellings, -h and
    // --help, and the version row ends at "0." so that later numbers do not break it.
    void help_and_version_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tool") << QStringList{QStringLiteral("--help")}
                              << QStringLiteral("Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]");
        QTest::newRow("read") << QStringList{QStringLiteral("read"), QStringLiteral("-h")}
                              << QStringLiteral("Usage: tarvex-cli [--port PORT ...] read [-o FILE|FOLDER] [--all] [--log FILE]");
        QTest::newRow("write") << QStringList{QStringLiteral("write"), QStringLiteral("--help")}
                               << QStringLiteral("Usage: tarvex-cli [--port PORT ...] write [--force] [--verify] [--check [--profile NAME]] [--no-backup] "
                                                 "[--backup-dir DIR] [--all] [--repeat] [--log FILE] FILE");
        QTest::newRow("show") << QStringList{QStringLiteral("show"), QStringLiteral("--help")}
                              << QStringLiteral("Usage: tarvex-cli show FILE");
        QTest::newRow("ports") << QStringList{QStringLiteral("ports"), QStringLiteral("--help")}
                               << QStringLiteral("Usage: tarvex-cli ports");
        QTest::newRow("version") << QStringList{QStringLiteral("--version")} << QStringLiteral("tarvex-cli 0.");
    }

    void help_and_version()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const CliRun run = run_cli(arguments);
        QCOMPARE(run.exit_code, 0);
        QVERIFY2(QString::fromUtf8(run.out).startsWith(expected), run.out.constData());
        // Help that was asked for is a result: it belongs on standard output, with status 0 and
        // nothing on standard error.
        QVERIFY(run.err.isEmpty());
    }

    void tool_help_lists_every_plan_command()
    {
        const QString help = QString::fromUtf8(run_cli({QStringLiteral("--help")}).out);
        // The name must stand at the start of a line, after two blanks and with a blank behind it.
        // For "read" that is "\n  read ", so the word inside a sentence or in the usage line does
        // not count.
        for (const char* command : {"ports", "read", "show", "write"})
            QVERIFY2(help.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(command))), command);
    }

    void show_prints_channels_and_settings()
    {
        const CliRun run = run_cli({QStringLiteral("show"), plan_path_});
        QCOMPARE(run.exit_code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        // simplified() turns each run of blanks into one, which leaves the column widths free to
        // change. value() gives an empty string for a line that is not there, so short output
        // fails the comparison instead of stopping the program.
        QCOMPARE(lines.value(0).simplified(), QStringLiteral("Ch Rx MHz Tx MHz Rx code Tx code Band In use"));
        QCOMPARE(lines.value(1).simplified(), QStringLiteral("1 450.12500 450.12500 OFF OFF narrow yes"));
        // Channels 7 and 8 are the two sides of the limit: with seven channels in use, 7 is the
        // last "yes" and 8 the first "no".
        QCOMPARE(lines.value(7).simplified(), QStringLiteral("7 446.00625 453.12500 D023 OFF wide yes"));
        QCOMPARE(lines.value(8).simplified(), QStringLiteral("8 453.62500 453.62500 OFF OFF narrow no"));
        QCOMPARE(lines.value(25).simplified(), QStringLiteral("25 462.12500 462.12500 OFF OFF narrow no"));
        const QString settings = QStringList(lines.mid(27)).join(QLatin1Char('|'));
        // Blanks at the end of a line would leave " |" after simplified(), so the blank is dropped
        // before comparing.
        QCOMPARE(settings.simplified().replace(QStringLiteral(" |"), QStringLiteral("|")),
                 QStringLiteral("Model 1:Normal|Region 4:custom|Channels in use 7|Fill step 100|"
                                "Transmit Enable|Busy-channel lock OFF|FSK OFF|"));
    }

    // Texts from a file reach a terminal as visible escapes, never as
    // control sequences it would act on.
    void show_makes_control_characters_visible()
    {
        // The file holds the model at index 0, then 25 lines for each of five channel columns,
        // then the region. Index 51 is 1 + 2 * 25, channel 1's Rx code, and index 126 is 1 + 5 *
        // 25, the region. A change in that layout would move the texts below into other fields.
        QStringList lines = channel_file_lines(ChannelPlan());
        lines[0] = QStringLiteral("1:Normal\x1b[2J");                    // clear the screen
        lines[51] = QStringLiteral("67.0\x1b]0;title\x07");              // set the window title
        lines[126] = QStringLiteral("4:custom") + QChar(0x202E);         // right-to-left override
        const QString path = folder_.filePath(QStringLiteral("controls.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // join() puts line ends only between the lines, so the last line gets its own.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        // Closing writes out what QFile still buffers, so the process started next reads the
        // complete file.
        file.close();

        const CliRun run = run_cli({QStringLiteral("show"), path});
        QCOMPARE(run.exit_code, 0);
        const QString out = QString::fromUtf8(run.out);
        // The newline is a control character too and has to be let through by name. Other_Format
        // is needed for U+202E, which is not in the control category. A failure prints the
        // character's code in hex, as the character itself could act on the terminal.
        for (const QChar c : out)
            QVERIFY2(c == QLatin1Char('\n') || (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format),
                     qPrintable(QString::number(c.unicode(), 16)));
        // The doubled backslash stands for a real one in the output: the escape character must
        // arrive as the four characters \x1B, with the harmless rest of the sequence left as it
        // was.
        QVERIFY2(out.contains(QStringLiteral("1:Normal\\x1B[2J\n")), qPrintable(out));
        // The blank at the end shows that more columns follow the code in the channel's line,
        // where the model and the region end theirs.
        QVERIFY2(out.contains(QStringLiteral("67.0\\x1B]0;title\\x07 ")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("4:custom\\u202E\n")), qPrintable(out));
    }

    void output_that_cannot_be_written_data()
    {
        // One row prints a plan and the other the help, so both kinds of output have to notice a
        // failed write.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("show") << QStringList{QStringLiteral("show"), plan_path_};
        QTest::newRow("help") << QStringList{QStringLiteral("--help")};
    }

    // A result printed into a full disk is no result.
    void output_that_cannot_be_written()
    {
        QFETCH(QStringList, arguments);
        // On Linux /dev/full can be opened, but writing to it fails as on a disk with no space
        // left. The failure therefore shows only once the output is really written.
        const CliRun run = run_cli(arguments, kFastTimeScale, QStringLiteral("/dev/full"));
        QVERIFY(run.finished);
        QCOMPARE(run.exit_code, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("tarvex-cli: Standard output could not be written: ")), qPrintable(run.err));
        // Exactly one line end: the failure is reported once, in a single line.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }

private:
    // Created together with the test object and removed with everything in it when that object is
    // destroyed.
    QTemporaryDir folder_;
    // Empty until initTestCase sets it, and not changed after that.
    QString plan_path_;
};

// Supplies a main() without a GUI application, so the test needs no display. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(CliArgumentsTest)
#include "tst_cli_arguments.moc"
