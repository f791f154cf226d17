// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/text_columns.h"

#include <algorithm>

#include "cli/console_text.h"

namespace tarvex::cli {

// Lays out rows in three passes: make the texts printable, measure each column, then pad and join.
QString aligned_columns(const QList<QStringList>& texts, const QString& indent)
{
    QList<QStringList> rows;
    for (const QStringList& row : texts) {
        QStringList shown;
        // Converted before measuring, so the widths fit what is actually shown.
        for (const QString& text : row)
            shown.append(printable_text(text));
        rows.append(shown);
    }

    QList<int> widths;
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            // Rows may differ in length; the list grows by one whenever a row reaches a new
            // column.
            if (column == widths.size())
                widths.append(0);
            widths[column] = std::max(widths[column], display_width(row[column]));
        }
    }

    QString text;
    for (const QStringList& row : rows) {
        QString line = indent;
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += QStringLiteral("  ");
            line += padded_to_width(row[column], widths[column]);
        }
        // Also strips blanks ending the last text, and reduces a row of blank texts to an empty
        // line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

}  // namespace tarvex::cli
