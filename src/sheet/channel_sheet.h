// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel sheet: a plan on paper, handed to the people who carry the
// radios and kept in a radio's case. A heading (the plan's name, the date of
// printing), the radio-wide settings one to a line, the channels in use as a
// table (with the shift of a channel that sends elsewhere than it listens),
// and on every page a footer with the plan's fingerprint and "page N of M",
// so that a sheet can be matched with its channel file.
//
// One layout for every way out: the window's print, print preview and PDF
// export and the tool's sheet command all paint through paint_sheet().

#include <QByteArray>
#include <QLocale>
#include <QPageLayout>

#include "sheet/sheet_plan.h"

class QPagedPaintDevice;
class QTextDocument;

namespace tarvex {

// The page a sheet is laid out on: Letter where the locale measures in the
// US system, A4 elsewhere, portrait, with room around for holes and hands.
QPageLayout sheet_page_layout(const QLocale& locale = QLocale::system());

// The sheet's text as a document, without the page footers.
void fill_sheet_document(QTextDocument& document, const SheetPlan& sheet);

// Paints the sheet onto the pages of a device (a PDF writer, a printer, a
// print preview) in the device's own page layout; the number of pages, 0
// when the device could not be painted on.
int paint_sheet(const SheetPlan& sheet, QPagedPaintDevice& device);

// The sheet as a PDF document on the locale's paper; empty when it could not
// be made.
QByteArray sheet_pdf(const SheetPlan& sheet, const QLocale& locale = QLocale::system());

}  // namespace tarvex
