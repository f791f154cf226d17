// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --radio-id N of the listings (backups, history): a radio's ID as the Write
// ID window takes it, decimal, 0 to 4294967295.

#include <QString>

#include <optional>

#include "ops/service_operations.h"

namespace tarvex::cli {

inline std::optional<quint32> radio_id_argument(const QString& text)
{
    return parse_id_text(text);
}

inline QString radio_id_refusal(const QString& text)
{
    return QStringLiteral("--radio-id: \"%1\" is no radio ID (a number from 0 to 4294967295).").arg(text);
}

}  // namespace tarvex::cli
