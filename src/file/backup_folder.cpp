// SPDX-License-Identifier: GPL-3.0-or-later
// The backups folder: naming, saving, pruning and listing.

#include "file/backup_folder.h"
#include "file/file_words.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "file/channel_file.h"
#include "file/safe_save.h"

namespace tarvex {
namespace {

// Keeps channel plans as files whose names alone carry the time, port, radio ID and sequence, so
// the folder needs no index. Saving checks the folder, picks a free name, writes the file and only
// then prunes. Listing and pruning both start from backup_files, which parses the names and sorts
// them newest first, and pruning relies on that order when it counts. The name builder and the
// parser's pattern describe one format and share kStampFormat, so they must change together.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString kSuffix = QStringLiteral(".txt");

// Newest first; within one second the later sequence first.
bool newer(const BackupName& a, const BackupName& b)
{
    if (a.time != b.time)
        return a.time > b.time;
    return a.sequence > b.sequence;
}

struct BackupFile {
    QString path;
    BackupName name;
};

QList<BackupFile> backup_files(const QString& folder)
{
    QList<BackupFile> files;
    const QDir dir(folder);
    for (const QString& file_name : dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files)) {
        // Names that do not parse are dropped here, which keeps other text files out of both
        // listing and pruning.
        if (const std::optional<BackupName> name = parse_backup_file_name(file_name))
            files.append({dir.filePath(file_name), *name});
    }
    std::sort(files.begin(), files.end(), [](const BackupFile& a, const BackupFile& b) {
        // Backups of two ports in the same second can tie on time and sequence; the path then
        // settles the order, so it does not vary between runs.
        if (a.name.time != b.name.time || a.name.sequence != b.name.sequence)
            return newer(a.name, b.name);
        return a.path > b.path;
    });
    return files;
}

}  // namespace

QString default_backup_folder()
{
    // The window's own data folder (AppDataLocation of "Tarvex"), named
    // outright so that the command-line tool, another program, finds it too.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Tarvex/backups");
}

QString port_file_stem(const QString& port)
{
    QString name = port;
    // "/dev/pts/4" becomes "pts/4" and then "pts-4". A path outside /dev such as "/tmp/radio"
    // becomes "-tmp-radio", and the loop below takes off the leading dash.
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    while (name.startsWith(QLatin1Char('-')) || name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString backup_file_name(const QDateTime& local_time, const QString& port_stem, int sequence,
                         std::optional<quint32> radio_id)
{
    QString name = local_time.toString(kStampFormat) + QLatin1Char('_') + port_stem;
    if (radio_id)
        name += QStringLiteral("_id") + QString::number(*radio_id);
    // The first backup of a second carries no number, and the parser then leaves the sequence at
    // its default of 1.
    if (sequence > 1)
        name += QLatin1Char('.') + QString::number(sequence);
    return name + kSuffix;
}

std::optional<BackupName> parse_backup_file_name(const QString& file_name)
{
    // The port part is matched lazily, so that it leaves the optional endings to their own groups:
    // "COM1_id1042.2" gives port COM1, ID 1042 and sequence 2. A greedy match would take all of it
    // as the port.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)_(.+?)(?:_id(\d{1,10}))?(?:\.(\d+))?\.txt$)"));
    const QRegularExpressionMatch match = pattern.match(file_name);
    if (!match.hasMatch())
        return std::nullopt;
    BackupName name;
    name.time = QDateTime::fromString(match.captured(1), kStampFormat);
    // The pattern checks digits only, so a stamp with month 13 gets this far and is refused here.
    if (!name.time.isValid())
        return std::nullopt;
    name.port = match.captured(2);
    if (match.hasCaptured(3)) {
        // Ten digits can reach 9999999999, beyond 32 bits, so the ID is read as 64 bits and
        // checked before it is narrowed. A name with too large an ID is no backup's name.
        const qulonglong id = match.captured(3).toULongLong();
        if (id > 0xFFFFFFFFull)
            return std::nullopt;
        name.radio_id = static_cast<quint32>(id);
    }
    if (match.hasCaptured(4))
        name.sequence = match.captured(4).toInt();
    return name;
}

std::optional<QString> backup_folder_problem(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return FileWords::tr("The backups folder \"%1\" cannot be made.").arg(shown);
    // The file name only stands for some file in the folder; without a time stamp it would not
    // count as a backup itself.
    if (const std::optional<QString> problem = save_path_problem(QDir(folder).filePath(QStringLiteral("backup.txt"))))
        return FileWords::tr("No backup can be saved in \"%1\": %2.").arg(shown, *problem);
    return std::nullopt;
}

SavedBackup save_backup(const QString& folder, const QString& port_stem, const ChannelPlan& plan,
                        const QDateTime& local_time, std::optional<quint32> radio_id)
{
    if (const std::optional<QString> problem = backup_folder_problem(folder))
        return {QString(), *problem};
    const QDir dir(folder);
    QString path;
    // The empty path forces the first pass. After that the sequence rises until a name is free:
    // with the plain name and ".2" taken, the result is ".3", so an existing backup is not chosen
    // as the target.
    for (int sequence = 1; path.isEmpty() || QFileInfo::exists(path); ++sequence)
        path = dir.filePath(backup_file_name(local_time, port_stem, sequence, radio_id));
    // Refreshing changes the plan, so it is done on a copy and the caller's plan stays as it was.
    ChannelPlan saved = plan;
    saved.refresh_and_commit_choosers();
    if (const std::optional<QString> reason = save_file(path, channel_file_bytes(saved))) {
        return {QString(), FileWords::tr("The backup could not be saved in \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(folder), *reason)};
    }
    // Reached only after a successful save, so a failed one costs no older backup.
    prune_backups(folder, path);
    return {path, QString()};
}

void prune_backups(const QString& folder, const QString& spared, const QDateTime& now)
{
    // Both sides are compared as absolute paths, so a relative `spared` still matches its file.
    const QString spared_path = QFileInfo(spared).absoluteFilePath();
    const QDateTime young = now.addDays(-kBackupDaysKept);
    // A radio is its ID; a radio that told none is known only by its port.
    QHash<QString, int> kept_of_radio;
    for (const BackupFile& file : backup_files(folder)) {   // newest first
        // The prefixes keep a port named "1042" apart from the radio with ID 1042. Lower case
        // makes "COM1" and "com1" one radio, as the listing's port filter does.
        const QString radio = file.name.radio_id ? QStringLiteral("id ") + QString::number(*file.name.radio_id)
                                                 : QStringLiteral("port ") + file.name.port.toLower();
        // The count must stay first in the condition below, so that young and spared files use up
        // places too. With 10 young backups and 3 old ones of a radio, all 3 old ones go, unless
        // one is spared.
        const bool spared_one = QFileInfo(file.path).absoluteFilePath() == spared_path;
        // The spared one counts among its radio's newest, however old its name.
        if (++kept_of_radio[radio] <= kBackupsKeptPerRadio || spared_one || file.name.time >= young)
            continue;
        QFile::remove(file.path);
    }
}

QList<BackupEntry> list_backups(const QString& folder, const QString& port, std::optional<quint32> radio_id)
{
    QList<BackupEntry> entries;
    for (const BackupFile& file : backup_files(folder)) {
        if (!port.isEmpty() && file.name.port.compare(port, Qt::CaseInsensitive) != 0)
            continue;
        // A backup without an ID differs from any ID asked for, so it is left out when this filter
        // is set.
        if (radio_id && file.name.radio_id != radio_id)
            continue;
        BackupEntry entry{file.path, file.name, 0, QString(), QString()};
        ChannelPlan plan;
        // A file that fails to load or is incomplete still gets an entry, with the reason in
        // `problem`, so that damage shows in the listing.
        const ChannelFileLoad load = load_channel_file(file.path, plan);
        if (!load.outcome)
            entry.problem = load.outcome.detail();
        else if (load.incomplete())
            entry.problem = incomplete_file_warning(file.path, load);
        else {
            entry.channels = plan.channel_count.toInt();
            entry.first_rx = plan.rows[0].rx_freq;
        }
        entries.append(entry);
    }
    return entries;
}

QStringList backup_columns(const BackupEntry& entry)
{
    // Only `problem` tells a damaged file; the zero and the empty text left in the other fields
    // are not shown.
    const bool damaged = !entry.problem.isEmpty();
    return {entry.name.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), entry.name.port,
            entry.name.radio_id ? QString::number(*entry.name.radio_id) : QStringLiteral("-"),
            damaged ? QStringLiteral("damaged") : QString::number(entry.channels),
            damaged ? QStringLiteral("-") : entry.first_rx};
}

// The titles must keep the order of the cells in backup_columns, as the two lists are matched by
// position only.
QStringList backup_column_titles()
{
    // The window shows them in its language (tarvex::BackupDialog).
    return {QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Time")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Port")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Radio ID")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Channels")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Ch 1 Rx"))};
}

}  // namespace tarvex
