// The backups folder: naming, saving, pruning and listing.

#include "file/backup_folder.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

#include "file/channel_file.h"
#include "file/safe_save.h"

namespace tarvex {
namespace {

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
        if (const std::optional<BackupName> name = parse_backup_file_name(file_name))
            files.append({dir.filePath(file_name), *name});
    }
    std::sort(files.begin(), files.end(), [](const BackupFile& a, const BackupFile& b) {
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
    if (name.startsWith(QStringLiteral("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    while (name.startsWith(QLatin1Char('-')) || name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name;
}

QString backup_file_name(const QDateTime& local_time, const QString& port_stem, int sequence)
{
    QString name = local_time.toString(kStampFormat) + QLatin1Char('_') + port_stem;
    if (sequence > 1)
        name += QLatin1Char('.') + QString::number(sequence);
    return name + kSuffix;
}

std::optional<BackupName> parse_backup_file_name(const QString& file_name)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)_(.+?)(?:\.(\d+))?\.txt$)"));
    const QRegularExpressionMatch match = pattern.match(file_name);
    if (!match.hasMatch())
        return std::nullopt;
    BackupName name;
    name.time = QDateTime::fromString(match.captured(1), kStampFormat);
    if (!name.time.isValid())
        return std::nullopt;
    name.port = match.captured(2);
    if (match.hasCaptured(3))
        name.sequence = match.captured(3).toInt();
    return name;
}

std::optional<QString> backup_folder_problem(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QStringLiteral("The backups folder \"%1\" cannot be made.").arg(shown);
    if (const std::optional<QString> problem = save_path_problem(QDir(folder).filePath(QStringLiteral("backup.txt"))))
        return QStringLiteral("No backup can be saved in \"%1\": %2.").arg(shown, *problem);
    return std::nullopt;
}

SavedBackup save_backup(const QString& folder, const QString& port_stem, const ChannelPlan& plan,
                        const QDateTime& local_time)
{
    if (const std::optional<QString> problem = backup_folder_problem(folder))
        return {QString(), *problem};
    const QDir dir(folder);
    QString path;
    for (int sequence = 1; path.isEmpty() || QFileInfo::exists(path); ++sequence)
        path = dir.filePath(backup_file_name(local_time, port_stem, sequence));
    ChannelPlan saved = plan;
    saved.refresh_and_commit_choosers();
    if (const std::optional<QString> reason = save_file(path, channel_file_bytes(saved))) {
        return {QString(), QStringLiteral("The backup could not be saved in \"%1\": %2.")
                               .arg(QDir::toNativeSeparators(folder), *reason)};
    }
    remove_old_backups(folder, kBackupsKept, path);
    return {path, QString()};
}

void remove_old_backups(const QString& folder, int keep, const QString& spared)
{
    QList<BackupFile> others = backup_files(folder);
    const QString spared_path = QFileInfo(spared).absoluteFilePath();
    const qsizetype before = others.size();
    others.removeIf([&](const BackupFile& file) { return QFileInfo(file.path).absoluteFilePath() == spared_path; });
    // The spared one takes its place among those kept, however old its name.
    const qsizetype room = keep - (before - others.size());
    for (qsizetype i = std::max<qsizetype>(room, 0); i < others.size(); ++i)
        QFile::remove(others[i].path);
}

QList<BackupEntry> list_backups(const QString& folder, const QString& port)
{
    QList<BackupEntry> entries;
    for (const BackupFile& file : backup_files(folder)) {
        if (!port.isEmpty() && file.name.port.compare(port, Qt::CaseInsensitive) != 0)
            continue;
        BackupEntry entry{file.path, file.name, 0, QString(), QString()};
        ChannelPlan plan;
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
    const bool damaged = !entry.problem.isEmpty();
    return {entry.name.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), entry.name.port,
            damaged ? QStringLiteral("damaged") : QString::number(entry.channels),
            damaged ? QStringLiteral("-") : entry.first_rx};
}

QStringList backup_column_titles()
{
    // The window shows them in its language (tarvex::BackupDialog).
    return {QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Time")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Port")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Channels")),
            QStringLiteral(QT_TRANSLATE_NOOP("tarvex::BackupDialog", "Ch 1 Rx"))};
}

}  // namespace tarvex
