// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli against the simulated radio when the files around it go wrong: a
// full disk under the output, a pipe or a device where a channel file should
// be, a file that is no complete channel file, settings the radio cannot
// hold, a frequency that is no number, a backups folder with no room. One table: each case names its exit
// status and message (and the detail on the line after it, where there is
// one), and shows that the radio heard only what it should and that no file
// changed.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

constexpr int kWriteFrames = 27;   // settings, 25 channels, end
constexpr int kReadFrames = 26;    // settings, 25 channels
// A write reads the radio into its backup first, then asks for its ID.
constexpr int kBackupReadFrames = kReadFrames + 1;
constexpr int kBackedUpWriteFrames = kBackupReadFrames + kWriteFrames;

QByteArray plan_bytes()
{
    return channel_file_bytes(ChannelPlan());
}

QByteArray plan_with_line(int line, const QString& text)
{
    QStringList lines = channel_file_lines(ChannelPlan());
    lines[line] = text;
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// What stands under a name, so that a case can tell it was left alone: the
// kind of node, and for a regular file a digest of its bytes.
QString node_state(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("character device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unreadable file");
    return QStringLiteral("file ")
           + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

QStringList folder_entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A scratch folder, with a small file system of its own where a case needs
// one (only the superuser may mount it). Unmounted on the way out.
class Scratch {
public:
    Scratch() { QVERIFY(dir_.isValid()); }
    ~Scratch()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(mount_point()).constData(), MNT_DETACH);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString mount_point() const { return dir_.filePath(QStringLiteral("disk")); }

    // A tmpfs of 64 KiB at mount_point(); the reason when it cannot be had.
    QString mount_small_disk(bool read_only)
    {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a small file system needs the superuser");
        if (!QDir().mkpath(mount_point()))
            return QStringLiteral("no mount point");
        if (::mount("tmpfs", QFile::encodeName(mount_point()).constData(), "tmpfs",
                    read_only ? MS_RDONLY : 0, "size=64k,mode=0755") != 0)
            return QStringLiteral("tmpfs cannot be mounted here: ") + qt_error_string(errno);
        mounted_ = true;
        return {};
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// Fills a file system to the last byte.
void fill(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {
    }
    // A last partial block may still fit byte by byte.
    while (filler.write("x", 1) == 1) {
    }
}

}  // namespace

class CliMishapsTest : public QObject {
    Q_OBJECT

private slots:
    void mishaps_data()
    {
        QTest::addColumn<QString>("setup");           // what stands at FILE before the run
        QTest::addColumn<QStringList>("command");     // FILE: the prepared path
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QString>("message");         // a line of stderr; %1: the prepared path
        QTest::addColumn<int>("frames");              // requests the radio hears
        QTest::addColumn<QString>("detail");          // the line after the message, when not empty

        const QStringList read_to_file{"read", "-o", "FILE"};
        const QStringList write_plan{"write", "FILE"};
        const QStringList show_file{"show", "FILE"};
        const QString cannot_write = "tarvex-cli: The channel file \"%1\" cannot be written: ";
        const QString incomplete = "tarvex-cli: The file \"%1\" is not a complete channel file: ";
        const QString lacking = " where a channel file has 132, each ending in CR LF. The lines it lacks were not loaded.";
        const QString refused = " Nothing was sent to the radio; --force writes it all the same.";
        const QString pipe_or_device = "it is a device or a pipe, not a regular file";

        // The output of a read.
        QTest::newRow("read onto a full disk")
            << "full disk" << read_to_file << 2
            << "tarvex-cli: The channel file \"%1\" could not be saved: No space left on device. "
               "Any earlier file of that name is unchanged."
            << kReadFrames << QString();
        QTest::newRow("read into a pipe") << "pipe" << read_to_file << 2 << cannot_write + pipe_or_device + "." << 0 << QString();
        QTest::newRow("read into a device") << "device" << read_to_file << 2 << cannot_write + pipe_or_device + "."
                                            << 0 << QString();
        QTest::newRow("read into a missing folder")
            << "missing folder" << read_to_file << 2 << cannot_write + "its folder does not exist." << 0 << QString();
        QTest::newRow("read onto a folder")
            << "folder" << read_to_file << 2 << cannot_write + "a folder of that name exists." << 0 << QString();
        QTest::newRow("read into a folder that cannot be written")
            << "read-only folder" << read_to_file << 2 << cannot_write + "its folder is not writable." << 0 << QString();

        // Inputs that are no regular file are refused at once, not waited on.
        const QString not_opened = "tarvex-cli: The channel file \"%1\" could not be opened: " + pipe_or_device + ".";
        QTest::newRow("write a pipe that has no writer") << "pipe" << write_plan << 2 << not_opened << 0 << QString();
        QTest::newRow("show a pipe that has no writer") << "pipe" << show_file << 2 << not_opened << 0 << QString();
        QTest::newRow("write a device") << "device" << write_plan << 2 << not_opened << 0 << QString();

        // Files that would load as the default plan with a few lines changed.
        QTest::newRow("write an empty file") << "empty" << write_plan << 2
                                             << incomplete + "it holds 0 lines" + lacking + refused << 0 << QString();
        QTest::newRow("write LF line ends") << "LF line ends" << write_plan << 2
                                            << incomplete + "it holds 1 line" + lacking + refused << 0 << QString();
        QTest::newRow("write a file cut short") << "cut short" << write_plan << 2
                                                << incomplete + "it holds 100 lines" + lacking + refused << 0 << QString();
        QTest::newRow("write NUL bytes")
            << "NUL bytes" << write_plan << 2
            << incomplete + "it holds 1 line" + " where a channel file has 132, each ending in CR LF, and it contains "
                   "NUL bytes. The lines it lacks were not loaded." + refused
            << 0 << QString();
        // --force takes the lines there are: the one empty line of an empty file
        // is an empty model, which would reach the radio as 1:Normal.
        QTest::newRow("write an empty file with --force")
            << "empty" << QStringList{"write", "--force", "FILE"} << 2
            << "The model setting \"\" (channel file line 1) cannot be sent to the radio: it must be 1:Normal or "
               "2:Professional."
            << 0 << QString();
        QTest::newRow("show an empty file warns and shows")
            << "empty" << show_file << 0 << incomplete + "it holds 0 lines" + lacking << 0 << QString();
        QTest::newRow("write six lines more") << "longer" << write_plan << 0 << "Write OK" << kBackedUpWriteFrames << QString();
        QTest::newRow("write CR line ends") << "CR line ends" << write_plan << 0 << "Write OK" << kBackedUpWriteFrames << QString();

        // The backup before a write has no room: the radio is read at most, never written.
        const QStringList write_with_backups{"write", "FILE", "--backup-dir", "BACKUPS"};
        QTest::newRow("backups on a full disk")
            << "backups on a full disk" << write_with_backups << 2
            << "tarvex-cli: The backup could not be saved in \"BACKUPS\": No space left on device. Nothing was written."
            << kBackupReadFrames << QString();
        QTest::newRow("backups on a read-only disk")
            << "backups on a read-only disk" << write_with_backups << 2
            << "tarvex-cli: The backups folder \"BACKUPS\" cannot be made. Nothing was written." << 0 << QString();

        // Settings the radio cannot hold.
        QTest::newRow("write 99 channels")
            << "99 channels" << write_plan << 2
            << "The total number of channels \"99\" cannot be sent to the radio: it must be a whole number from 1 to 25."
            << 0 << QString();
        QTest::newRow("write a region in no list")
            << "unknown region" << write_plan << 2
            << "The region \"5:Mars\" cannot be sent to the radio: it must be one of 1:USA, 2:CHINA, 3:Taiwan, "
               "4:custom."
            << 0 << QString();

        // A switch of the settings in other letters than its list's would reach
        // the radio as the other setting: a receive-only radio that transmits.
        QTest::newRow("write Tx \"disable\"")
            << "Tx disable" << write_plan << 2
            << "The Tx setting \"disable\" (channel file line 130) cannot be sent to the radio: it must be Enable "
               "or Disable."
            << 0 << QString();
        QTest::newRow("write the model \"3:Super\"")
            << "model 3:Super" << write_plan << 2
            << "The model setting \"3:Super\" (channel file line 1) cannot be sent to the radio: it must be "
               "1:Normal or 2:Professional."
            << 0 << QString();

        // Frequencies that are no number: the plan cannot be put into frames.
        QTest::newRow("write an Rx frequency that is no number")
            << "Rx of channel 1 abc" << write_plan << 2 << "Transmission ERROR" << 0
            << "Channel 1 Rx frequency \"abc\" is not a number.";
        QTest::newRow("write a Tx frequency that is no number")
            << "Tx of channel 25 4S0" << write_plan << 2 << "Transmission ERROR" << 0
            << "Channel 25 Tx frequency \"4S0\" is not a number.";
    }

    void mishaps()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, command);
        QFETCH(int, exit_code);
        QFETCH(QString, message);
        QFETCH(int, frames);
        QFETCH(QString, detail);

        Scratch scratch;
        QString path = scratch.path(QStringLiteral("plan.txt"));
        QByteArray bytes;
        const QString backups = scratch.mount_point() + QStringLiteral("/backups");
        if (setup.startsWith("backups on a")) {
            const QString why = scratch.mount_small_disk(setup.endsWith("read-only disk"));
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            bytes = plan_bytes();
            if (setup.endsWith("full disk")) {
                QVERIFY(QDir().mkpath(backups));
                fill(scratch.mount_point() + QStringLiteral("/filler"));
            }
        } else if (setup == "full disk") {
            const QString why = scratch.mount_small_disk(false);
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            path = scratch.mount_point() + QStringLiteral("/plan.txt");
            QVERIFY(write_file(path, "an earlier plan\r\n"));
            fill(scratch.mount_point() + QStringLiteral("/filler"));
        } else if (setup == "read-only folder") {
            // Folder permissions do not bind the superuser; a file system
            // mounted read-only does.
            if (::geteuid() == 0) {
                const QString why = scratch.mount_small_disk(true);
                if (!why.isEmpty())
                    QSKIP(qPrintable(why));
            } else {
                QVERIFY(QDir().mkpath(scratch.mount_point()));
                QVERIFY(QFile::setPermissions(scratch.mount_point(), QFile::ReadOwner | QFile::ExeOwner));
            }
            path = scratch.mount_point() + QStringLiteral("/plan.txt");
        } else if (setup == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (setup == "device") {
            // A twin of /dev/null, in a folder where replacing it would harm nothing.
            if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("device nodes can only be made by the superuser");
        } else if (setup == "missing folder") {
            path = scratch.path(QStringLiteral("no such folder/plan.txt"));
        } else if (setup == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (setup == "empty") {
            bytes = "";
        } else if (setup == "LF line ends") {
            bytes = plan_bytes().replace("\r\n", "\n");
        } else if (setup == "CR line ends") {
            bytes = plan_bytes().replace("\r\n", "\r");
        } else if (setup == "cut short") {
            bytes = (channel_file_lines(ChannelPlan()).mid(0, 100).join(QStringLiteral("\r\n"))
                     + QStringLiteral("\r\n")).toUtf8();
        } else if (setup == "NUL bytes") {
            bytes = QByteArray(1500, '\0');
        } else if (setup == "longer") {
            bytes = plan_bytes() + "2:CHINA\r\n20\r\n100\r\nEnable\r\nOFF\r\nOFF\r\n";
        } else if (setup == "99 channels") {
            bytes = plan_with_line(127, QStringLiteral("99"));
        } else if (setup == "Tx disable") {
            bytes = plan_with_line(129, QStringLiteral("disable"));
        } else if (setup == "model 3:Super") {
            bytes = plan_with_line(0, QStringLiteral("3:Super"));
        } else if (setup == "unknown region") {
            bytes = plan_with_line(126, QStringLiteral("5:Mars"));
        } else if (setup == "Rx of channel 1 abc") {
            bytes = plan_with_line(1, QStringLiteral("abc"));
        } else if (setup == "Tx of channel 25 4S0") {
            bytes = plan_with_line(50, QStringLiteral("4S0"));
        }
        if (!bytes.isNull())
            QVERIFY(write_file(path, bytes));
        const QString folder = QFileInfo(path).absolutePath();
        const QString node_before = node_state(path);
        const QStringList entries_before = folder_entries(folder);
        const QStringList backups_before = folder_entries(backups);

        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        command.replaceInStrings(QStringLiteral("FILE"), path);
        command.replaceInStrings(QStringLiteral("BACKUPS"), backups);
        const bool shows = command.first() == QLatin1String("show");   // no radio involved
        if (!shows)
            command = QStringList{QStringLiteral("--port"), radio.device()} + command;
        const QString time_scale = frames > 0 ? kRealTime : kFastTimeScale;
        const CliRun run = run_cli(command, time_scale);
        const QStringList requests = radio.stop();

        QVERIFY2(run.finished, "the tool did not end by itself");
        QCOMPARE(run.exit_code, exit_code);
        message.replace(QStringLiteral("%1"), QDir::toNativeSeparators(path));
        message.replace(QStringLiteral("BACKUPS"), QDir::toNativeSeparators(backups));
        const QStringList err_lines = run.err.split(QLatin1Char('\n'));
        QVERIFY2(err_lines.contains(message), qPrintable(run.err));
        if (!detail.isEmpty())
            QCOMPARE(err_lines.value(err_lines.indexOf(message) + 1), detail);
        QCOMPARE(requests.size(), frames);
        // Neither the file named nor anything beside it changed: no temporary
        // file is left, a pipe or a device is still what it was.
        QCOMPARE(node_state(path), node_before);
        QCOMPARE(folder_entries(folder), entries_before);
        QCOMPARE(folder_entries(backups), backups_before);
        if (shows)
            QCOMPARE(run.out.isEmpty(), exit_code != 0);
        else
            QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliMishapsTest)
#include "tst_cli_mishaps.moc"
