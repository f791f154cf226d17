// SPDX-License-Identifier: GPL-3.0-or-later
// "Print...", "Print Preview..." and "Export PDF...": the channel sheet of the
// plan in the window, through Qt's print dialog, its preview and a PDF file.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "file/channel_file.h"
#include "file/file_digest.h"
#include "file/safe_save.h"
#include "link/interval_timer.h"
#include "sheet/channel_sheet.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/plan_history.h"
#include "ui/window_placement.h"

namespace tarvex {
namespace {

const QString kPdfFilter = QStringLiteral("PDF(*.pdf)");

void put_print_first(QPrintPreviewDialog& preview)
{
    // The dialog's own words, in its own context (Qt's translations, not ours).
    static const char* const context = "QPrintPreviewDialog";
    static const char* const caption = "Print";
    const QString print = QCoreApplication::translate(context, caption);
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
        const QList<QAction*> actions = bar->actions();
        for (QAction* action : actions) {
            if (action->text() != print || actions.first() == action)
                continue;
            bar->removeAction(action);
            bar->insertAction(actions.first(), action);
            bar->insertSeparator(actions.first());
            return;
        }
    }
}

}  // namespace

void MainWindow::build_sheet_entries(QMenu* file)
{
    MainWindowControls& c = controls_;
    file->addSeparator();
    c.print = translated(file->addAction(QString(), this, &MainWindow::print_sheet), QT_TR_NOOP("Print..."));
    c.print->setShortcut(QKeySequence::Print);
    c.print_preview =
        translated(file->addAction(QString(), this, &MainWindow::preview_sheet), QT_TR_NOOP("Print Preview..."));
    c.export_pdf = translated(file->addAction(QString(), this, &MainWindow::export_pdf), QT_TR_NOOP("Export PDF..."));
}

SheetPlan MainWindow::sheet() const
{
    // The plan as "SaveAs" would write it now, so that the fingerprint is
    // that of the file saved from it; the plan in the window stays as it is.
    ChannelPlan saved = plan_;
    saved.refresh_and_commit_choosers();
    // The name says where the plan came from; edits since then are no part
    // of that file or that read, and the heading says so.
    QString name = plan_name_;
    if (name.isEmpty())
        name = tr("New plan (not saved)");
    else if (history_->unsaved())
        name += tr(" (with changes not saved)");
    const QString fingerprint = plan_fingerprint(channel_file_bytes(saved));
    return SheetPlan{std::move(saved), name, fingerprint, QDateTime::currentDateTime()};
}

void MainWindow::print_sheet()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheet_page_layout());
    printer.setDocName(plan_name_);
    QPrintDialog dialog(&printer, this);
    set_ui_timers_enabled(false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    set_ui_timers_enabled(true);
    if (accepted && paint_sheet(sheet(), printer) == 0)
        message(tr("The sheet could not be printed on \"%1\".").arg(printer.printerName()),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
}

void MainWindow::preview_sheet()
{
    // The preview stays up beside the window (window-modal) and prints from
    // its own tool bar; it shows the sheet as the plan stood when it opened.
    auto* preview = new QPrintPreviewDialog(this);
    preview->setObjectName(QStringLiteral("SheetPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->printer()->setPageLayout(sheet_page_layout());
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [shown = sheet()](QPrinter* printer) { paint_sheet(shown, *printer); });
    // Wholly on the screen, and its Print button first in the tool bar: a
    // tool bar narrower than its buttons hides the last ones, where Print is.
    keep_on_screen(preview);
    put_print_first(*preview);
    preview->open();
}

void MainWindow::export_pdf()
{
    set_ui_timers_enabled(false);
    const std::optional<QString> chosen =
        dialogs_->save_file_name(this, kPdfFilter, QString(), SaveNaming::ConfirmWithSuffix);
    set_ui_timers_enabled(true);
    if (!chosen || chosen->isEmpty())
        return;
    const QByteArray pdf = sheet_pdf(sheet());
    const std::optional<QString> failure =
        pdf.isEmpty() ? tr("the sheet could not be laid out") : tarvex::save_file(*chosen, pdf);
    if (failure)
        message(tr("The sheet \"%1\" could not be saved: %2.")
                    .arg(QDir::toNativeSeparators(*chosen), *failure),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace tarvex
