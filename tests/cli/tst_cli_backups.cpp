// SPDX-License-Identifier: GPL-3.0-or-later
// The backup before every write, through tarvex-cli as a process against
// simulated radios: what the radio held is saved before anything is
// written, a radio that cannot be read is not written, the folder keeps the
// newest ten of every radio, every radio of a fleet gets its own, "backups" lists them, and
// --log-link tells what crossed the wire in words.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

#include "cli_files.h"
#include "cli_process.h"
#include "file/backup_folder.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

// The command letter of each request the radio heard ("S", "R", ... "E").
QString heads(const QStringList& requests)
{
    // Each request is hex text, two digits to a byte, so its first two characters are the command:
    // "58 .." parses to 0x58, which is the letter X. Joining the letters lets a test compare a
    // whole exchange, order and repeats included, as one short string.
    QString letters;
    for (const QString& request : requests)
        letters += QChar(request.left(2).toInt(nullptr, 16));
    return letters;
}

QString repeated(const QString& text, int times)
{
    return text.repeated(times);
}

const QString kRead = QStringLiteral("S") + repeated(QStringLiteral("R"), 25);
const QString kWrite = QStringLiteral("X") + repeated(QStringLiteral("W"), 25) + QStringLiteral("E");
// The backup's read, then the radio asked for its ID ("[").
const QString kBackupRead = kRead + QStringLiteral("[");
// The simulated radio's ID as it comes (0), in a backup's name.
const QString kIdPart = QStringLiteral("_id0");

// Sorted by name, which the tests rely on as oldest first: first() is taken for the oldest backup
// and last() for the newest.
QStringList backups_in(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

}  // namespace

class CliBackupsTest : public QObject {
    Q_OBJECT

private slots:
    // What a radio holds before anyone writes it, read once.
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        plan_path_ = scratch_.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_file(plan_path_, seven_channel_plan_file()));
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const CliRun read = run_cli({QStringLiteral("--port"), radio.device(), QStringLiteral("read")}, kRealTime);
        QVERIFY2(read.exit_code == 0, qPrintable(describe(read)));
        // Kept only after the exit code was checked, so a failed read cannot become the expected
        // contents. The later comparisons need a newly started simulator to hold the same plan
        // each time.
        fresh_radio_ = read.out;
    }

    void backup_before_write_data()
    {
        QTest::addColumn<QStringList>("radio");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("heard");      // the requests' command letters, in order
        QTest::addColumn<int>("backups");
        QTest::addColumn<QString>("said");       // a line of stderr

        QTest::newRow("one backup, then the write") << QStringList() << QStringList() << 0 << kBackupRead + kWrite << 1
                                                    << "Write OK";
        QTest::newRow("silent radio: no backup, no write")
            << QStringList{"--silent"} << QStringList() << 1 << "SSS" << 0
            << "tarvex-cli: The radio could not be read, so no backup was made. Nothing was written; --no-backup "
               "writes without a backup. The radio did not answer the request for its settings (\"S\").";
        // It answers the read and the first three channels of the write, then nothing.
        QTest::newRow("radio silent in the write keeps its backup")
            << QStringList{"--stop-after", "31"} << QStringList() << 1 << kBackupRead + "XWWWW" << 1
            << "Transmission Error，Check Radio";
        QTest::newRow("--no-backup writes as ever") << QStringList() << QStringList{"--no-backup"} << 0 << kWrite << 0
                                                    << "Write OK";
    }

    void backup_before_write()
    {
        QFETCH(QStringList, radio);
        QFETCH(QStringList, options);
        QFETCH(int, exit_code);
        QFETCH(QString, heard);
        QFETCH(int, backups);
        QFETCH(QString, said);
        QTemporaryDir folder;
        SimRadioProcess sim;
        QVERIFY2(sim.start(radio), qPrintable(sim.error()));
        const CliRun run = run_cli(QStringList{"--port", sim.device(), "write", plan_path_, "--backup-dir",
                                               folder.path()} + options,
                                   exit_code == 0 ? kRealTime : kFastTimeScale);
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, exit_code);
        QCOMPARE(heads(sim.stop()), heard);
        QVERIFY2(run.err.split(u'\n').contains(said), qPrintable(run.err));

        const QStringList files = backups_in(folder.path());
        QCOMPARE(files.size(), backups);
        if (backups == 0)
            return;
        // Named by the port, saying where it is, and holding what the radio held.
        const QString stem = port_file_stem(sim.device());
        QVERIFY2(files[0].endsWith(QStringLiteral("_") + stem + kIdPart + QStringLiteral(".txt")), qPrintable(files[0]));
        const QString path = QDir(folder.path()).filePath(files[0]);
        QVERIFY2(run.err.startsWith(QStringLiteral("Reading......\nRead OK\nBackup: %1\nRadio ID: 0\nWriting......\n").arg(path)),
                 qPrintable(run.err));
        QCOMPARE(read_file(path), fresh_radio_);
    }

    void a_write_prunes_old_backups_to_ten_of_every_radio()
    {
        QTemporaryDir folder;
        const QDateTime last_year(QDate(2025, 1, 1), QTime(8, 0));
        for (int i = 0; i < 12; ++i)
            QVERIFY(write_file(QDir(folder.path()).filePath(backup_file_name(last_year.addSecs(i), "COM1")), "x"));
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        const CliRun run = run_cli({"--port", sim.device(), "write", plan_path_, "--backup-dir", folder.path()}, kRealTime);
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        const QStringList files = backups_in(folder.path());
        QCOMPARE(files.size(), 11);
        QCOMPARE(files.first(), backup_file_name(last_year.addSecs(2), "COM1"));
        QVERIFY(files.last().endsWith(port_file_stem(sim.device()) + kIdPart + QStringLiteral(".txt")));
    }

    void fleet_write_backs_up_every_radio()
    {
        QTemporaryDir folder;
        std::vector<std::unique_ptr<SimRadioProcess>> radios;
        QStringList arguments{"write", plan_path_, "--backup-dir", folder.path()};
        QStringList stems;
        for (int i = 0; i < 3; ++i) {
            radios.push_back(std::make_unique<SimRadioProcess>());
            QVERIFY2(radios.back()->start(), qPrintable(radios.back()->error()));
            arguments << "--port" << radios.back()->device();
            stems << port_file_stem(radios.back()->device());
        }
        const CliRun run = run_cli(arguments, kRealTime);
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        QStringList ports;
        for (const QString& file : backups_in(folder.path())) {
            ports << parse_backup_file_name(file)->port;
            QCOMPARE(read_file(QDir(folder.path()).filePath(file)), fresh_radio_);
        }
        ports.sort();
        stems.sort();
        QCOMPARE(ports, stems);
        for (const auto& radio : radios)
            QCOMPARE(heads(radio->stop()), kBackupRead + kWrite);
    }

    // "backups" lists what the writes saved, newest first, and the listed
    // file goes back into a radio as any channel file.
    void listed_backups_write_back()
    {
        QTemporaryDir folder;
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        const QStringList write{"--port", sim.device(), "write", plan_path_, "--backup-dir", folder.path()};
        QCOMPARE(run_cli(write, kRealTime).exit_code, 0);
        QCOMPARE(run_cli(write, kRealTime).exit_code, 0);

        const QString stem = port_file_stem(sim.device());
        const CliRun listing = run_cli({"backups", "--backup-dir", folder.path(), "--port", sim.device()});
        QVERIFY2(listing.exit_code == 0, qPrintable(describe(listing)));
        const QStringList lines = QString::fromUtf8(listing.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Time")), qPrintable(lines[0]));
        // The first backup holds the fresh radio (25 channels), the second the plan written (7).
        QCOMPARE(lines[1].split(u' ', Qt::SkipEmptyParts).mid(2, 4), (QStringList{stem, "0", "7", "450.12500"}));
        QCOMPARE(lines[2].split(u' ', Qt::SkipEmptyParts).at(4), QStringLiteral("25"));
        const QString oldest = lines[2].split(u' ', Qt::SkipEmptyParts).last();
        QCOMPARE(read_file(oldest), fresh_radio_);
        // --port may stand before the command, as for every other command.
        const CliRun before_the_command = run_cli({"--port", sim.device(), "backups", "--backup-dir", folder.path()});
        QVERIFY2(before_the_command.exit_code == 0, qPrintable(describe(before_the_command)));
        QCOMPARE(before_the_command.out, listing.out);

        const CliRun other_port = run_cli({"backups", "--backup-dir", folder.path(), "--port", "COM9"});
        QCOMPARE(other_port.exit_code, 0);
        QVERIFY(other_port.out.isEmpty());
        QVERIFY2(other_port.err.startsWith(QStringLiteral("No backups of COM9 in")), qPrintable(other_port.err));

        // A backup named by its radio's ID is found by it.
        const QString of_radio = QDir(folder.path()).filePath(backup_file_name(QDateTime::currentDateTime(), "COM7", 1, 1042));
        QVERIFY(QFile::copy(oldest, of_radio));
        const CliRun by_id = run_cli({"backups", "--backup-dir", folder.path(), "--radio-id", "1042"});
        QVERIFY2(by_id.exit_code == 0, qPrintable(describe(by_id)));
        const QStringList id_lines = QString::fromUtf8(by_id.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(id_lines.size(), 2);
        QCOMPARE(id_lines[1].split(u' ', Qt::SkipEmptyParts).mid(2, 2), (QStringList{"COM7", "1042"}));
        const CliRun bad_id = run_cli({"backups", "--backup-dir", folder.path(), "--radio-id", "12a"});
        QCOMPARE(bad_id.exit_code, 2);
        QCOMPARE(bad_id.err, QStringLiteral("--radio-id: \"12a\" is no radio ID (a number from 0 to 4294967295).\n"));

        const CliRun restore = run_cli({"--port", sim.device(), "write", oldest, "--no-backup"}, kRealTime);
        QVERIFY2(restore.exit_code == 0, qPrintable(describe(restore)));
        const CliRun read = run_cli({"--port", sim.device(), "read"}, kRealTime);
        QCOMPARE(read.out, fresh_radio_);
    }

    // The link log of a write: each frame with its bytes and its words, and
    // each reply, block by block, to a file or to standard error.
    void link_log_in_words_data()
    {
        QTest::addColumn<bool>("to_stderr");
        QTest::newRow("file") << false;
        QTest::newRow("standard error") << true;
    }

    void link_log_in_words()
    {
        QFETCH(bool, to_stderr);
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("link.log"));
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        const CliRun run = run_cli({"--port", sim.device(), "write", plan_path_, "--backup-dir", folder.path(),
                                    "--log-link", to_stderr ? QStringLiteral("-") : log},
                                   kRealTime);
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        // With "-" the log shares stderr with the progress messages, so the blocks are picked out
        // by their headings below.
        const QString text = to_stderr ? run.err : QString::fromUtf8(read_file(log));
        // A blank line separates one operation's block from the next.
        const QStringList blocks = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        const QStringList backup_read = blocks.filter(QStringLiteral("  read (backup before write)  "));
        const QStringList writes = blocks.filter(QStringLiteral("  write  ") + sim.device());
        QCOMPARE(backup_read.size(), 1);
        QCOMPARE(writes.size(), 1);
        QCOMPARE(backup_read[0].count(QStringLiteral("  R ask for ch ")), 25);
        const QStringList lines = writes[0].split(u'\n');
        QCOMPARE(lines.filter(QStringLiteral("  X settings  1:Normal  region 4:custom  7 channels")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("  W ch ")).size(), 25);
        QCOMPARE(lines.filter(QStringLiteral("  W ch 7  Rx 446.00625  Tx ")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("  E end of write")).size(), 1);
        // Both filters must match the same line. The 26 replies are one for X and 25 for the W
        // frames; E adds none.
        QCOMPARE(lines.filter(QStringLiteral("  <  41 00 41 ")).filter(QStringLiteral("reply ok")).size(), 26);
        // The block has to end with its duration and result; even a trailing newline would make
        // the last line empty.
        QVERIFY2(lines.last().endsWith(QStringLiteral(" ms  =  ok")), qPrintable(lines.last()));
    }

private:
    QTemporaryDir scratch_;
    QString plan_path_;
    // What "read" printed for an untouched radio, compared byte for byte with backup files and
    // later reads.
    QByteArray fresh_radio_;
};

// Runs without a GUI, so no display is needed. The moc file is included below because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(CliBackupsTest)
#include "tst_cli_backups.moc"
