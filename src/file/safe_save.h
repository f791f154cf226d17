// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way this program puts a file on disk. The new bytes go to a
// temporary file beside the target, are checked to have reached the disk, and
// only then take the target's name. Whatever fails on the way (a full disk, a
// quota, a pulled memory stick) is reported with the system's reason, the old
// file stays as it was, byte for byte, and no temporary file is left behind.
// A device or a pipe under the target's name is never replaced.

#include <QString>

#include <optional>

class QByteArray;
class QSaveFile;

namespace tarvex {

// Why no file can be saved under path, as far as that can be told before
// anything is written ("its folder does not exist"); nothing when the way is clear.
std::optional<QString> save_path_problem(const QString& path);

// Saves bytes under path. Nothing when the file is in place, otherwise the
// reason ("No space left on device").
std::optional<QString> save_file(const QString& path, const QByteArray& bytes);
// The same through a save file that names the target and is not open yet.
// The seam where a test puts in a file whose writes fail.
std::optional<QString> save_file(QSaveFile& file, const QByteArray& bytes);

}  // namespace tarvex
