// SPDX-License-Identifier: GPL-3.0-or-later
// The backups folder: names by time, port and radio ID, ten of every radio
// and the last 30 days kept (never the one just made), the listing newest first with what each file holds.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "file/backup_folder.h"
#include "file/channel_file.h"

using namespace tarvex;

namespace {

// Checks how backups are named, saved, listed and pruned, with real files in a temporary folder
// that each such test makes for itself. The time is passed in rather than taken from the clock, so
// names and ages are exact. A name carries time, port, optional radio ID and sequence, and parsing
// must give back what went in. Listing and pruning take their order and grouping from those names,
// while the channel count and first frequency come from the contents.
const QDateTime kNoon(QDate(2026, 12, 16), QTime(12, 0, 0));

// Sets the two plan values that a listing row shows, the channel count and the first Rx frequency,
// and leaves the rest at its defaults.
ChannelPlan plan_of(const QString& channels, const QString& first_rx)
{
    ChannelPlan plan;
    plan.channel_count = channels;
    plan.rows[0].rx_freq = first_rx;
    return plan;
}

QStringList file_names(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class BackupFolderTest : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("name");
        QTest::newRow("port number") << port_file_stem(QStringLiteral("COM1")) << 1
                                     << "2026-12-16_12-00-00_COM1.txt";
        QTest::newRow("USB cable") << port_file_stem(QStringLiteral("/dev/ttyUSB0")) << 1
                                   << "2026-12-16_12-00-00_ttyUSB0.txt";
        // A slash cannot stand in a file name: /dev/pts/4 joins its last two parts as pts-4, while
        // /dev/ttyUSB0 keeps just the last one.
        QTest::newRow("pseudo-terminal") << port_file_stem(QStringLiteral("/dev/pts/4")) << 1
                                         << "2026-12-16_12-00-00_pts-4.txt";
        // Sequence 1 leaves no mark in the name; from 2 on the number stands before the suffix.
        QTest::newRow("second in the same second") << QStringLiteral("pts-4") << 2
                                                   << "2026-12-16_12-00-00_pts-4.2.txt";
    }

    void radio_ids_in_names()
    {
        // The largest ID a quint32 holds, with the ID placed before the sequence.
        QCOMPARE(backup_file_name(kNoon, QStringLiteral("COM1"), 2, 4294967295u), "2026-12-16_12-00-00_COM1_id4294967295.2.txt");
        const std::optional<BackupName> parsed = parse_backup_file_name("2026-12-16_12-00-00_ttyUSB0_id1042.txt");
        QVERIFY(parsed);
        QCOMPARE(parsed->port, QStringLiteral("ttyUSB0"));
        QCOMPARE(parsed->radio_id, std::optional<quint32>(1042));
        QVERIFY(!parse_backup_file_name("2026-12-16_12-00-00_COM1.txt")->radio_id);
        // One more than a quint32 holds. The whole name is refused rather than read as a backup
        // without an ID.
        QVERIFY(!parse_backup_file_name("2026-12-16_12-00-00_COM1_id4294967296.txt"));
    }

    void names()
    {
        QFETCH(QString, port);
        QFETCH(int, sequence);
        QFETCH(QString, name);
        QCOMPARE(backup_file_name(kNoon, port, sequence), name);
        const std::optional<BackupName> parsed = parse_backup_file_name(name);
        // QVERIFY leaves the test on failure, so the lines below never look into an empty
        // optional.
        QVERIFY(parsed);
        QCOMPARE(parsed->time, kNoon);
        QCOMPARE(parsed->port, port);
        QCOMPARE(parsed->sequence, sequence);
    }

    void other_files_are_no_backups_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a plan") << "radio.txt";
        QTest::newRow("no port") << "2026-12-16_12-00-00.txt";
        // The pattern fits, but February has no 30th day, so the date itself must be checked too.
        QTest::newRow("no such day") << "2026-02-30_12-00-00_COM1.txt";
        QTest::newRow("another suffix") << "2026-12-16_12-00-00_COM1.csv";
    }

    void other_files_are_no_backups()
    {
        QFETCH(QString, name);
        QVERIFY(!parse_backup_file_name(name));
    }

    // Two backups of one port in one second do not replace each other, and
    // what is saved loads back as the plan that was read.
    void saved_backups_load_back()
    {
        QTemporaryDir dir;
        // Neither "new" nor "backups" exists yet; saving has to make both levels.
        const QString folder = dir.filePath(QStringLiteral("new/backups"));
        const ChannelPlan first = plan_of(QStringLiteral("7"), QStringLiteral("450.12500"));
        const SavedBackup one = save_backup(folder, QStringLiteral("COM1"), first, kNoon);
        // Same port and same second, but a different plan: if this save replaced the first file,
        // loading one.path below would no longer give channel count 7.
        const SavedBackup two = save_backup(folder, QStringLiteral("COM1"), ChannelPlan(), kNoon);
        QVERIFY2(one.problem.isEmpty(), qPrintable(one.problem));
        // Sorted by name, ".2.txt" comes before ".txt" because the digit 2 sorts before the letter
        // t.
        QCOMPARE(file_names(folder), (QStringList{"2026-12-16_12-00-00_COM1.2.txt", "2026-12-16_12-00-00_COM1.txt"}));
        ChannelPlan loaded;
        QVERIFY(load_channel_file(one.path, loaded).outcome.ok());
        ChannelPlan expected = first;
        // The expected plan gets its choosers settled before the two plans are compared as file
        // bytes.
        expected.refresh_and_commit_choosers();
        QCOMPARE(channel_file_bytes(loaded), channel_file_bytes(expected));
        QVERIFY(!two.path.isEmpty());
    }

    void a_folder_that_cannot_be_made_saves_nothing()
    {
        QTemporaryDir dir;
        // A plain file where a parent folder should be makes the creation fail for any user, which
        // removed write permission would not do for an administrator.
        const QString blocker = dir.filePath(QStringLiteral("a file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString folder = blocker + QStringLiteral("/backups");
        QCOMPARE(backup_folder_problem(folder),
                 QStringLiteral("The backups folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(folder)));
        const SavedBackup saved = save_backup(folder, QStringLiteral("COM1"), ChannelPlan(), kNoon);
        // An empty path together with a problem text is how a failed save reports itself.
        QVERIFY(saved.path.isEmpty());
        QCOMPARE(saved.problem, *backup_folder_problem(folder));
    }

    // Pruning keeps the newest ten of every radio, by its ID or, without one,
    // by its port, and every backup of the last 30 days however many; never
    // the one just made, never a file that is no backup.
    void pruning_keeps_ten_of_every_radio_and_the_last_30_days()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        // Files dated around kNoon are about 100 days old by this clock, well past the 30 days,
        // while those at now minus 29 days are still inside.
        const QDateTime now = kNoon.addDays(100);
        // The files stay empty, since pruning is expected to go by name. A failed QVERIFY in here
        // leaves the lambda, not the test.
        const auto make = [&](const QDateTime& time, const QString& port, std::optional<quint32> id) {
            QFile file(QDir(folder).filePath(backup_file_name(time, port, 1, id)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        };
        // ID 1042 gets 24 old files, and the COM2 ones are a day younger than those of COM1. The
        // ten kept are therefore COM2 with i from 2 to 11, and nothing of COM1 stays.
        for (int i = 0; i < 12; ++i) {
            make(kNoon.addSecs(i), QStringLiteral("COM1"), 1042);                 // one radio on two ports
            make(kNoon.addSecs(i).addDays(1), QStringLiteral("COM2"), 1042);
            make(kNoon.addSecs(i), QStringLiteral("COM3"), std::nullopt);        // radios without an ID
            make(now.addDays(-29).addSecs(i), QStringLiteral("COM4"), 7);      // young: all stay
        }
        // A single old backup stays, because the ten are counted for each radio and not over the
        // folder.
        make(kNoon, QStringLiteral("COM5"), 9);
        QFile other(QDir(folder).filePath(QStringLiteral("notes.txt")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // This is the COM3 file made with i = 0, the oldest of its twelve, which pruning would
        // otherwise remove.
        const QString spared = QDir(folder).filePath(backup_file_name(kNoon, QStringLiteral("COM3")));

        prune_backups(folder, spared, now);
        const auto count = [&](const QString& port, std::optional<quint32> id) {
            return list_backups(folder, port, id).size();
        };
        QCOMPARE(list_backups(folder, QString(), 1042).size(), 10);
        QCOMPARE(count(QStringLiteral("COM2"), 1042), 10);   // the newest ten of that radio
        // Of the twelve, i = 2 to 11 are the newest ten and i = 0 is spared, so just i = 1 goes.
        QCOMPARE(count(QStringLiteral("COM3"), std::nullopt), 11);   // ten, and the spared one
        QVERIFY(QFile::exists(spared));
        QCOMPARE(count(QStringLiteral("COM4"), 7), 12);
        QCOMPARE(count(QStringLiteral("COM5"), 9), 1);
        QVERIFY(other.exists());
    }

    // Newest first, narrowed to a port without regard to letter case; a
    // damaged file is listed with why.
    void listing()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        save_backup(folder, QStringLiteral("COM1"), plan_of(QStringLiteral("7"), QStringLiteral("450.125")), kNoon);
        // The short text "440" is listed below as "440.00000", in the five-decimal form.
        save_backup(folder, QStringLiteral("pts-4"), plan_of(QStringLiteral("16"), QStringLiteral("440")),
                    kNoon.addSecs(60), 1042);
        // The name is valid and the contents are not, so time and port can still be listed while
        // count and frequency cannot.
        QFile damaged(QDir(folder).filePath(backup_file_name(kNoon.addSecs(120), QStringLiteral("COM1"))));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("half a plan\r\n");
        damaged.close();

        QList<QStringList> rows;
        for (const BackupEntry& entry : list_backups(folder))
            rows.append(backup_columns(entry));
        QCOMPARE(rows, (QList<QStringList>{
                           {"2026-12-16 12:02:00", "COM1", "-", "damaged", "-"},
                           {"2026-12-16 12:01:00", "pts-4", "1042", "16", "440.00000"},
                           {"2026-12-16 12:00:00", "COM1", "-", "7", "450.12500"},
                       }));
        // Both COM1 files match, the damaged one included. It is the newest and so comes first.
        const QList<BackupEntry> com1 = list_backups(folder, QStringLiteral("com1"));
        QCOMPARE(com1.size(), 2);
        QVERIFY2(com1[0].problem.contains(QStringLiteral("not a complete channel file")), qPrintable(com1[0].problem));
        QCOMPARE(list_backups(folder, QString(), 1042).size(), 1);
        // A folder that does not exist lists as empty; it is not an error.
        QVERIFY(list_backups(dir.filePath(QStringLiteral("none"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(BackupFolderTest)
#include "tst_backup_folder.moc"
