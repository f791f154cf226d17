// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file's bytes are known by: the SHA-256 the shop's fleet log records
// for the plan file, and the short form of it printed on a channel sheet, so
// that a sheet in a radio's case can be matched with the file it came from.

#include <QByteArray>
#include <QString>

namespace tarvex {

// The SHA-256 of bytes in lower-case hex.
QString sha256_hex(const QByteArray& bytes);

// The first 12 hexadecimal digits of the SHA-256 of a channel file's bytes.
QString plan_fingerprint(const QByteArray& channel_file_bytes);

}  // namespace tarvex
