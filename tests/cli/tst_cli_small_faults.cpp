// SPDX-License-Identifier: GPL-3.0-or-later
// Small faults a new user tripped over, each through tarvex-cli as a
// process against the simulated radio: what the tool says, its exit status,
// and that nothing was sent or written that should not have been. Ctrl+C at
// the prompt between fleet rounds says no radio was stopped part-way, and a
// read right after an interrupted write does not take the write's late
// acknowledgement as its reply.

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// The command bytes of the requests, in hex: "58" "57" ... for X, W, ...
QStringList heads(const QStringList& requests)
{
    QStringList heads;
    for (const QString& request : requests)
        heads.append(request.left(2));
    return heads;
}

const QStringList kWholeWrite = [] {
    QStringList frames{QStringLiteral("58")};
    for (int channel = 0; channel < kRowCount; ++channel)
        frames.append(QStringLiteral("57"));
    frames.append(QStringLiteral("45"));
    return frames;
}();

}  // namespace

class CliSmallFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QVERIFY(write_file(path(QStringLiteral("PLAN")), seven_channel_plan_file()));
        QVERIFY(write_file(path(QStringLiteral("FILE")), "not a folder\n"));
        QVERIFY(write_file(path(QStringLiteral("CSV")),
                           "Location,Name,Frequency,Callsign,Skip,Shape\r\n"
                           "1,Base,446.006250,DL1ABC,,\r\n"
                           ",,446.100000,,,\r\n"
                           "2,,446.012500,,,\r\n"));
        QVERIFY(write_file(path(QStringLiteral("CSV1")), "Location,Name,Frequency\r\n1,Base,446.006250\r\n"));
        // TSQL takes both codes from cToneFreq.
        QVERIFY(write_file(path(QStringLiteral("TONES")), "Location,Frequency,Tone,rToneFreq,cToneFreq\r\n"
                                                           "7,446.006250,TSQL,88.5,69.4\r\n"));
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("FIFO"))).constData(), 0600), 0);
    }

    void mended_faults_data()
    {
        QTest::addColumn<QStringList>("command");   // SIM: the radio's device; other capitals: files
        QTest::addColumn<QByteArray>("input");      // standard input, which then ends
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("said");          // a line on stderr, whole
        QTest::addColumn<QString>("not_said");      // nowhere on stderr
        QTest::addColumn<QStringList>("sent");      // every request the radio heard, by command byte
        QTest::addColumn<QString>("made");          // the file it writes; empty: none is made

        const QStringList id_series{"--port", "SIM", "id", "write", "7", "--count", "3"};
        QTest::newRow("id series: q stops it") << id_series << QByteArray("q\n") << 0
                                               << "Stopped: 1 of 3 radios written; ID 8 was not written."
                                               << QString() << QStringList{"5A"} << QString();
        QTest::newRow("id series: any other line goes on")
            << id_series << QByteArray("\n\n") << 0 << "written 9" << "Stopped" << QStringList{"5A", "5A", "5A"}
            << QString();
        QTest::newRow("id series of several ports: no verified count")
            << QStringList{"--port", "SIM", "id", "write", "7", "--log", "LOG"} << QByteArray() << 0
            << "Radios written: 1 (each ID read back), failed: 0." << "verified" << QStringList{"5A", "5B"} << "LOG";
        QTest::newRow("a log on a full device")
            << QStringList{"--port", "SIM", "write", "PLAN", "--log", "/dev/full"} << QByteArray() << 2
            << "tarvex-cli: The log \"/dev/full\" cannot be opened: No space left on device." << "QIODevice"
            << QStringList() << QString();
        QTest::newRow("several radios read onto a file")
            << QStringList{"read", "--port", "SIM", "--port", "COM16", "-o", "FILE"} << QByteArray() << 2
            << "tarvex-cli: The folder \"FILE\" cannot be made: \"FILE\" is a file, not a folder." << QString()
            << QStringList() << QString();
        QTest::newRow("several radios read below a file")
            << QStringList{"read", "--port", "SIM", "--port", "COM16", "-o", "FILE/plans"} << QByteArray() << 2
            << "tarvex-cli: The folder \"FILE/plans\" cannot be made: \"FILE\" is a file, not a folder."
            << QString() << QStringList() << QString();
        QTest::newRow("export of a missing file")
            << QStringList{"export", "MISSING", "-o", "OUT"} << QByteArray() << 2
            << "tarvex-cli: The channel file \"MISSING\" could not be opened: No such file or directory."
            << "The plan is unchanged" << QStringList() << QString();
        QTest::newRow("import: unknown columns warned, a row without Location skipped")
            << QStringList{"import", "CSV", "-o", "OUT"} << QByteArray() << 0
            << "The radio has no place for Name, Callsign; they were left out." << "whole number"
            << QStringList() << "OUT";
        QTest::newRow("import of a pipe") << QStringList{"import", "FIFO", "-o", "OUT"} << QByteArray() << 2
                                          << "tarvex-cli: The list \"FIFO\" cannot be read: it is a device or a "
                                             "pipe, not a regular file."
                                          << QString() << QStringList() << QString();
        QTest::newRow("import of /dev/zero") << QStringList{"import", "/dev/zero", "-o", "OUT"} << QByteArray() << 2
                                             << "tarvex-cli: The list \"/dev/zero\" cannot be read: it is a device "
                                                "or a pipe, not a regular file."
                                             << QString() << QStringList() << QString();
        QTest::newRow("import: a refusal's clause once")
            << QStringList{"import", "TONES", "-o", "OUT"} << QByteArray() << 2
            << "Location 7: tone 69.4 is in neither model's code list." << QString() << QStringList() << QString();
        QTest::newRow("import: one column left out")
            << QStringList{"import", "CSV1", "-o", "OUT"} << QByteArray() << 0
            << "The radio has no place for Name; it was left out." << "they were" << QStringList()
            << "OUT";
    }

    void mended_faults()
    {
        QFETCH(QStringList, command);
        QFETCH(QByteArray, input);
        QFETCH(int, exit_code);
        QFETCH(QString, said);
        QFETCH(QString, not_said);
        QFETCH(QStringList, sent);
        QFETCH(QString, made);
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        const auto placed = [this, &sim](QString text) {
            for (const char* name : {"MISSING", "CSV1", "CSV", "PLAN", "FILE", "LOG", "OUT", "FIFO", "TONES"})
                text.replace(QString::fromLatin1(name), path(QString::fromLatin1(name)));
            return text.replace(QStringLiteral("SIM"), sim.device());
        };
        for (QString& argument : command)
            argument = placed(argument);

        const CliRun run = run_cli_with_input(command, input);
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, exit_code);
        const QStringList lines = (run.err + QString::fromUtf8(run.out)).split(u'\n');
        QVERIFY2(lines.contains(placed(said)), qPrintable(describe(run)));
        if (!not_said.isEmpty())
            QVERIFY2(!run.err.contains(not_said), qPrintable(run.err));
        QCOMPARE(heads(sim.stop()), sent);
        for (const char* name : {"LOG", "OUT"})
            QCOMPARE(QFile::exists(path(QString::fromLatin1(name))), made == QLatin1String(name));
        QCOMPARE(read_file(path(QStringLiteral("FILE"))), QByteArray("not a folder\n"));
    }

    // Ctrl+C while the tool waits for the next radios: no radio was being
    // written, and the tool says so instead of a partial plan or an ID.
    void interrupt_between_rounds_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("printed");       // the round is over once stdout holds this many lines
        QTest::addColumn<QString>("message");   // the last line on stderr
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("write --repeat") << QStringList{"write", "PLAN", "--repeat", "--no-backup"} << 2
                                        << "Interrupted by SIGINT: no radio was being written; each radio in "
                                           "the table holds what its line says."
                                        << kWholeWrite;
        QTest::newRow("id write of a fleet") << QStringList{"id", "write", "7", "--count", "3", "--log", "LOG"} << 3
                                             << "Interrupted by SIGINT: no radio was being written; the next free "
                                                "ID is 8."
                                             << QStringList{"5A", "5B"};
    }

    void interrupt_between_rounds()
    {
        QFETCH(QStringList, command);
        QFETCH(int, printed);
        QFETCH(QString, message);
        QFETCH(QStringList, sent);
        command.replaceInStrings(QStringLiteral("PLAN"), path(QStringLiteral("PLAN")));
        command.replaceInStrings(QStringLiteral("LOG"), path(QStringLiteral("LOG")));
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LiveCli cli(QStringList{QStringLiteral("--port"), sim.device()} + command);
        QVERIFY(cli.wait_for_lines(printed));
        cli.send_signal(SIGINT);
        const CliRun run = cli.finish();
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, 130);
        const QStringList err_lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(err_lines.value(err_lines.size() - 1), QStringLiteral("tarvex-cli: ") + message);
        QVERIFY2(!run.err.contains(QStringLiteral("part-way")), qPrintable(run.err));
        QCOMPARE(heads(sim.stop()), sent);
    }

    // A write stopped while the radio is slow to acknowledge, and a read
    // straight after it: the write's acknowledgement comes in after the
    // read's settings request, and is no answer to it.
    void read_right_after_an_interrupted_write()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--latency"), QStringLiteral("600")}), qPrintable(sim.error()));
        {
            LiveCli write({QStringLiteral("--port"), sim.device(), QStringLiteral("write"), path(QStringLiteral("PLAN")),
                           QStringLiteral("--no-backup")});
            QVERIFY(sim.wait_for_requests(2));
            write.send_signal(SIGINT);
            QCOMPARE(write.finish().exit_code, 130);
        }
        const CliRun read = run_cli({QStringLiteral("--port"), sim.device(), QStringLiteral("read")}, kRealTime);
        QVERIFY2(read.finished && read.exit_code == 0, qPrintable(describe(read)));
        QVERIFY2(read.err.contains(QStringLiteral("Read OK")), qPrintable(read.err));
        // The radio holds the settings and the channel the stopped write
        // sent, and the read shows them.
        ChannelPlan written;
        QVERIFY(load_channel_file(path(QStringLiteral("PLAN")), written).outcome.ok());
        QVERIFY(write_file(path(QStringLiteral("READ")), read.out));
        ChannelPlan radio;
        QVERIFY(load_channel_file(path(QStringLiteral("READ")), radio).outcome.ok());
        QCOMPARE(radio.channel_count, written.channel_count);
        QCOMPARE(radio.rows[0], written.rows[0]);
        // One settings request: the acknowledgement made it neither fail nor ask again.
        QCOMPARE(heads(sim.stop()).mid(2), QStringList{QStringLiteral("53")} + QStringList(kRowCount, QStringLiteral("52")));
    }

private:
    QString path(const QString& name) const { return folder_->filePath(name.toLower()); }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(CliSmallFaultsTest)
#include "tst_cli_small_faults.moc"
