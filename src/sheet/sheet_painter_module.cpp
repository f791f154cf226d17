// The module the command-line tool loads to paint a sheet (see
// sheet_painter_entry.h).

#include <QGuiApplication>

#include "sheet/channel_sheet.h"
#include "sheet/sheet_painter_entry.h"

namespace tarvex {
namespace {

QCoreApplication* make_painting_application(int& argc, char** argv)
{
    // Set for this process alone: a sheet is a file, never a window. Windows
    // always has its desktop, and only its own platform brings the system's
    // fonts (Qt's offscreen platform there knows only fonts shipped with Qt).
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return new QGuiApplication(argc, argv);
}

QByteArray pdf_on_system_paper(const SheetPlan& sheet)
{
    return sheet_pdf(sheet);
}

const SheetPainterEntry kEntry{TARVEX_VERSION, make_painting_application, pdf_on_system_paper};

}  // namespace
}  // namespace tarvex

extern "C" Q_DECL_EXPORT const tarvex::SheetPainterEntry* tarvex_sheet_painter_entry()
{
    return &tarvex::kEntry;
}
