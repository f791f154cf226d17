// Saving and opening channel files on disk.

#include "file/channel_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tarvex {
namespace {

// A channel file is about 1.5 KB. Anything far larger is not one, and reading
// it whole could stall the program.
constexpr qint64 kMaxChannelFileBytes = 1024 * 1024;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

FileResult save_failure(const QString& path, const QString& reason)
{
    return FileResult::failure(
        QStringLiteral("The channel file \"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
            .arg(shown(path), reason));
}

FileResult load_failure(const QString& path, const QString& reason)
{
    return FileResult::failure(
        QStringLiteral("The channel file \"%1\" could not be opened: %2. The plan is unchanged.")
            .arg(shown(path), reason));
}

}  // namespace

FileResult save_channel_file(const QString& path, ChannelPlan& plan)
{
    // The file takes whatever texts the plan holds, refreshed or not: a
    // frequency that is no number still belongs to the user's work.
    plan.RESET_TEXT();
    const QByteArray bytes = channel_file_bytes(plan);

    if (path.isEmpty())
        return save_failure(path, QStringLiteral("no file name was given"));
    if (QFileInfo(path).isDir())
        return save_failure(path, QStringLiteral("a folder of that name exists"));

    // The new content goes to a temporary file beside the old one and only
    // replaces it once it has been written completely.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return save_failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return save_failure(path, reason);
    }
    if (!file.commit())
        return save_failure(path, file.errorString());
    return {};
}

FileResult load_channel_file(const QString& path, ChannelPlan& plan)
{
    if (path.isEmpty())
        return load_failure(path, QStringLiteral("no file name was given"));
    if (QFileInfo(path).isDir())
        return load_failure(path, QStringLiteral("it is a folder, not a file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return load_failure(path, file.errorString());
    const QByteArray bytes = file.read(kMaxChannelFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return load_failure(path, file.errorString());
    if (bytes.size() > kMaxChannelFileBytes)
        return load_failure(path, QStringLiteral("it is far too large to be a channel file"));

    apply_channel_file(plan, split_channel_file(bytes));
    return {};
}

}  // namespace tarvex
