// SPDX-License-Identifier: GPL-3.0-or-later
// The module the command-line tool loads to paint a sheet (see
// sheet_painter_entry.h).

#include <QGuiApplication>

#include <cstdio>

#include "sheet/channel_sheet.h"
#include "sheet/sheet_painter_entry.h"

namespace tarvex {
namespace {

QtMessageHandler g_previous_handler = nullptr;

// Run from a console without a session (ssh, cron), the process has no
// XDG_RUNTIME_DIR, and Qt says so as it starts the offscreen platform. A
// sheet written to a file needs no runtime folder: that one line is dropped,
// anything else Qt says is passed on.
void drop_runtime_folder_notice(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (g_previous_handler)
        g_previous_handler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

QCoreApplication* make_painting_application(int& argc, char** argv)
{
    // Set for this process alone: a sheet is a file, never a window. Windows
    // always has its desktop, and only its own platform brings the system's
    // fonts (Qt's offscreen platform there knows only fonts shipped with Qt).
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    g_previous_handler = qInstallMessageHandler(drop_runtime_folder_notice);
    auto* application = new QGuiApplication(argc, argv);
    qInstallMessageHandler(g_previous_handler);
    return application;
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
