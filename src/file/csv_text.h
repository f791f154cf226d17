// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Comma-separated text as spreadsheets write it: fields in double quotes may
// hold commas, line ends and doubled quotes; lines end with CR LF or LF; a
// UTF-8 byte order mark before the first line is skipped.

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tarvex {

// The records of the text, each a list of fields, empty lines left out.
QList<QStringList> parse_csv(const QByteArray& bytes);

// One record: fields joined by commas, a field with a comma, a quote or a
// line end put in quotes; the line ends with CR LF.
QString csv_record(const QStringList& fields);

}  // namespace tarvex
