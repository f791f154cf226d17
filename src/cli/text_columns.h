// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of texts as left-aligned columns, for tables on the console.

#include <QList>
#include <QString>
#include <QStringList>

namespace tarvex::cli {

// Each row on a line of its own, every column as wide as its widest text
// (in a terminal's columns: a Chinese character takes two),
// columns two blanks apart, no blanks at a line's end. The texts may come
// from a file or a device: each is shown as printable_text().
QString aligned_columns(const QList<QStringList>& rows, const QString& indent = QString());

}  // namespace tarvex::cli
