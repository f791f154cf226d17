// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/free_file_name.h"

#include <QDir>

namespace tarvex {

// Picks the name by looking only: no file is created, so the path is free at this call but not
// reserved.
QString free_file_path(const QString& folder, const QString& stem)
{
    const QDir dir(folder);
    QString name = stem + QStringLiteral(".txt");
    for (int sequence = 2; dir.exists(name); ++sequence)
        name = QStringLiteral("%1-%2.txt").arg(stem).arg(sequence);
    return dir.filePath(name);
}

}  // namespace tarvex
