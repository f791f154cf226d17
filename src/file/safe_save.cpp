// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file so that a failure keeps the old one.

#include "file/safe_save.h"
#include "file/file_words.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace tarvex {
namespace {

// The file a name stands for: the target of a symbolic link, which a save
// writes through and keeps as a link.
QFileInfo saved_file(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? QFileInfo(info.symLinkTarget()) : info;
}

// A write the system takes only in part (the disk fills up half way) is
// followed by another for the rest, which then fails with the reason.
bool write_all(QSaveFile& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 taken = file.write(bytes.constData() + done, bytes.size() - done);
        if (taken <= 0)
            return false;
        done += taken;
    }
    return true;
}

// Bytes the system has accepted may still fail on their way to the disk (a
// network share, a quota, a file system that allocates late). Asking for them
// to be written now is the last chance to hear about it before the old file
// is gone. A file system that cannot be asked is taken at its word.
std::optional<QString> sync_failure(QSaveFile& file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return qt_error_string(errno);
#else
    Q_UNUSED(file);
#endif
    return std::nullopt;
}

}  // namespace

std::optional<QString> save_path_problem(const QString& path)
{
    if (path.isEmpty())
        return FileWords::tr("no file name was given");
    const QFileInfo target = saved_file(path);
    if (target.isDir())
        return FileWords::tr("a folder of that name exists");
    // Renaming over a device or a pipe would put a plain file in its place.
    if (target.exists() && !target.isFile())
        return FileWords::tr("it is a device or a pipe, not a regular file");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return FileWords::tr("its folder does not exist");
    if (!folder.isWritable())
        return FileWords::tr("its folder is not writable");
    if (target.exists() && !target.isWritable())
        return FileWords::tr("the file is write-protected");
    return std::nullopt;
}

std::optional<QString> save_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return save_file(file, bytes);
}

std::optional<QString> save_file(QSaveFile& file, const QByteArray& bytes)
{
    if (const auto problem = save_path_problem(file.fileName()))
        return problem;
    // Unbuffered, so that every write reaches the system at once and its
    // failure is seen here. A buffered write that fails only when the file is
    // closed goes unnoticed by commit(), which then puts the short file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();

    std::optional<QString> failure;
    if (!write_all(file, bytes) || !file.flush())
        failure = file.errorString();
    else
        failure = sync_failure(file);
    if (failure) {
        // A cancelled save file removes its temporary file on commit and
        // leaves the target alone.
        file.cancelWriting();
        file.commit();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

}  // namespace tarvex
