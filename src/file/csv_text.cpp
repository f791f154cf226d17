// SPDX-License-Identifier: GPL-3.0-or-later
#include "file/csv_text.h"

namespace tarvex {

// Splits the text in one pass, character by character, with quoted telling whether commas and line
// ends separate or belong to the field; csv_record does the reverse for one record.
QList<QStringList> parse_csv(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells an empty line, which is dropped, from a line holding only "" or a comma, which gives
    // one or two empty fields.
    bool any = false;   // the record has a field or a comma so far
    const auto end_field = [&] {
        record.append(field);
        field.clear();
    };
    const auto end_record = [&] {
        if (any || !field.isEmpty()) {
            end_field();
            records.append(record);
        }
        record.clear();
        field.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Within quotes a doubled quote stands for one, and the extra step of i passes its second
        // half: "a""b" reads as a"b. A single quote ends the quoted stretch.
        if (quoted) {
            if (c != QLatin1Char('"'))
                field.append(c);
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field.append(text.at(++i));
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            end_field();
            any = true;
        } else if (c == QLatin1Char('\n')) {
            end_record();
        } else if (c == QLatin1Char('\r')) {
            // CR LF counts as one line end; a lone CR ends the record too.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            end_record();
        } else {
            field.append(c);
        }
    }
    // Takes in a last line that has no line end; after a final line end it adds nothing.
    end_record();
    return records;
}

QString csv_record(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields) {
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
            || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
            QString escaped = field;
            // Inner quotes are doubled before the outer pair goes on, so the outer pair stays
            // single.
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            quoted.append(QLatin1Char('"') + escaped + QLatin1Char('"'));
        } else {
            quoted.append(field);
        }
    }
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

}  // namespace tarvex
