// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a PDF says and how many pages it has, as poppler's pdftotext reads it
// (poppler-utils, which scripts/setup installs): the channel sheet tests look
// at the text a person would read off the paper.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace tarvex::test {

struct PdfText {
    QString text;    // the pages as laid out, each ended by a form feed
    int pages = 0;
};

inline PdfText pdf_text(const QString& pdf_path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        qWarning("pdftotext is missing: scripts/setup installs poppler-utils");
        return {};
    }
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), pdf_path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("pdftotext failed on %s: %s", qPrintable(pdf_path), process.readAllStandardError().constData());
        return {};
    }
    PdfText pdf{QString::fromUtf8(process.readAllStandardOutput())};
    pdf.pages = int(pdf.text.count(QLatin1Char('\f')));
    return pdf;
}

}  // namespace tarvex::test
