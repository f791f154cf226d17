// SPDX-License-Identifier: GPL-3.0-or-later
// The channel sheet on pages: the document broken into pages of the device's
// paper, a footer under each, and the whole as a PDF.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include "sheet/channel_sheet.h"

namespace tarvex {
namespace {

constexpr int kPdfResolution = 300;         // dots per inch of the PDF's layout
constexpr qreal kMarginMillimetres = 15;    // room for holes and thumbs
constexpr qreal kFooterLines = 2;           // the footer line and a blank line above it

void paint_footer(QPainter& painter, const QRectF& area, const QString& fingerprint, int page, int pages)
{
    // A fingerprint is read and typed digit by digit: no "ff" or "fi"
    // ligature may stand for two of its digits.
    QFont plain = painter.font();
    plain.setStyleStrategy(QFont::PreferNoShaping);
    painter.save();
    painter.setFont(plain);
    painter.drawText(area, Qt::AlignBottom | Qt::AlignLeft, QCoreApplication::translate("tarvex::ChannelSheet", "Fingerprint %1").arg(fingerprint));
    painter.drawText(area, Qt::AlignBottom | Qt::AlignRight, QCoreApplication::translate("tarvex::ChannelSheet", "page %1 of %2").arg(page).arg(pages));
    painter.restore();
}

}  // namespace

QPageLayout sheet_page_layout(const QLocale& locale)
{
    const QPageSize::PageSizeId paper =
        locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                       QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                       QPageLayout::Millimeter);
}

int paint_sheet(const SheetPlan& sheet, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // The painter draws in device pixels from the top left of the printable area.
    const QRectF printable = device.pageLayout().paintRectPixels(device.logicalDpiX());

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    fill_sheet_document(document, sheet);
    painter.setFont(document.defaultFont());
    const qreal footer_height = QFontMetricsF(document.defaultFont(), &device).lineSpacing() * kFooterLines;
    const QSizeF body(printable.width(), printable.height() - footer_height);
    document.setPageSize(body);

    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        paint_footer(painter, QRectF(0, body.height(), body.width(), footer_height), sheet.fingerprint,
                     page + 1, pages);
    }
    return pages;
}

QByteArray sheet_pdf(const SheetPlan& sheet, const QLocale& locale)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(sheet_page_layout(locale));
        writer.setTitle(sheet.name);
        writer.setCreator(QStringLiteral("Tarvex"));
        if (paint_sheet(sheet, writer) == 0)
            return QByteArray();
    }   // the writer finishes the document as it goes
    return bytes;
}

}  // namespace tarvex
