// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file that a person chose and that ought to be small (a channel
// file, a frequency list) without trusting the name: a pipe waits for a
// writer, a device may never end and a huge file would stall the program, so
// only a regular file within its limit is read, and whole.

#include <QByteArray>
#include <QString>

namespace tarvex {

struct SmallFileRead {
    QByteArray bytes;
    QString problem;   // why nothing was read, as the end of a sentence; empty: read
    bool ok() const { return problem.isEmpty(); }
};

// `too_large` is said of a file past `limit` bytes ("it is far too large to be a channel file").
SmallFileRead read_small_file(const QString& path, qint64 limit, const QString& too_large);

}  // namespace tarvex
