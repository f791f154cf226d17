// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/small_file.h"
#include "file/file_words.h"

#include <QFile>
#include <QFileInfo>

namespace tarvex {

SmallFileRead read_small_file(const QString& path, qint64 limit, const QString& too_large)
{
    if (path.isEmpty())
        return {{}, FileWords::tr("no file name was given")};
    const QFileInfo info(path);
    if (info.isDir())
        return {{}, FileWords::tr("it is a folder, not a file")};
    if (info.exists() && !info.isFile())
        return {{}, FileWords::tr("it is a device or a pipe, not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    // One byte past the limit tells a file that is too large, whatever its
    // size claims (a file that grows while it is read).
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    if (bytes.size() > limit)
        return {{}, too_large};
    return {std::move(bytes), {}};
}

}  // namespace tarvex
