// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/file_digest.h"

#include <QCryptographicHash>

namespace tarvex {

QString sha256_hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString plan_fingerprint(const QByteArray& channel_file_bytes)
{
    // Twelve digits tell a shop's plans apart and still read aloud over a counter.
    constexpr int kFingerprintDigits = 12;
    return sha256_hex(channel_file_bytes).left(kFingerprintDigits);
}

}  // namespace tarvex
