// SPDX-License-Identifier: GPL-3.0-or-later
// "Help(&H)": the register's history of every radio, the link log of the
// last operations for a bug report, and what a report should name (version,
// Qt, where the backups are).

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QMenu>

#include "file/backup_folder.h"
#include "file/safe_save.h"
#include "link/link.h"
#include "ops/link_texts.h"
#include "ui/dialogs.h"
#ifdef TARVEX_HAS_REGISTER
#include "ui/history_window.h"
#endif
#include "ui/main_window.h"

namespace tarvex {
namespace {

// Fills the help menu and answers its entries, each through the slot its triggered signal is
// connected to. Saving the log and the about box only gather text and hand it to a file or a
// message. The history window stays up after its slot returns and hands a chosen backup back by
// signal, which then loads through open_channel_file() as "Open" does.
const QString kLogFilter = QStringLiteral("Text file (*.txt)");

}  // namespace

void MainWindow::build_help_menu(QMenu* help)
{
#ifdef TARVEX_HAS_REGISTER
    controls_.radio_history = translated(help->addAction(QString()), QT_TR_NOOP("Radio History..."));
    connect(controls_.radio_history, &QAction::triggered, this, &MainWindow::show_radio_history);
#endif
    controls_.save_link_log = translated(help->addAction(QString()), QT_TR_NOOP("Save Link Log..."));
    controls_.about = translated(help->addAction(QString()), QT_TR_NOOP("About Tarvex"));
    connect(controls_.save_link_log, &QAction::triggered, this, &MainWindow::save_link_log);
    connect(controls_.about, &QAction::triggered, this, &MainWindow::show_about);
}

#ifdef TARVEX_HAS_REGISTER
void MainWindow::show_radio_history()
{
    // One history window at a time: a further call refreshes the one in hand and brings it to the
    // front.
    if (history_window_) {
        history_window_->refresh();
        history_window_->show();
        history_window_->raise();
        history_window_->activateWindow();
        return;
    }
    history_window_ = new HistoryWindow(this);
    connect(history_window_, &HistoryWindow::backup_chosen, this, [this](const QString& path) {
        // Asked at the moment of choosing, since an operation may have begun while the window was
        // up; the choice is then dropped without a message.
        if (link_->busy())
            return;
        // No matching start is needed here: open_channel_file() starts the timers again whether or
        // not the file loads.
        set_ui_timers_enabled(false);
        open_channel_file(path);
    });
    history_window_->show();
}
#endif

void MainWindow::save_link_log()
{
    // dialog_file_name_ is left alone, so the name "Open" offers next is still that of a channel
    // file.
    const std::optional<QString> chosen = dialogs_->save_file_name(
        this, kLogFilter, QStringLiteral("tarvex-link-log.txt"), SaveNaming::ConfirmWithSuffix);
    if (!chosen || chosen->isEmpty())
        return;
    // Each single arg() fills the lowest marker left, so the calls must keep this order: kKept
    // lands in %3, the time in %4.
    QString text = QStringLiteral("Tarvex %1, Qt %2: the link log of the last %3 operations, saved %4\n\n")
                       .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()))
                       .arg(RecentLinkLog::kKept)
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODate));
    // With no operation logged the file is still written, and says so.
    text += link_log_memory_.empty() ? QStringLiteral("No operation has used the link yet.\n") : link_log_memory_.text();
    // The qualifier is needed: inside the class, plain save_file would find
    // MainWindow::save_file(), which takes no arguments. A returned value is the problem's text;
    // none means the file was saved.
    if (const std::optional<QString> problem = tarvex::save_file(*chosen, text.toUtf8())) {
        message(tr("The link log \"%1\" could not be saved: %2.")
                    .arg(QDir::toNativeSeparators(*chosen), *problem),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
    }
}

void MainWindow::show_about()
{
    message(tr("Tarvex %1\nQt %2\n\nBackups of the radios before each write: %3\n\n"
               "To report a problem, save the link log of the operation that went wrong "
               "(Help / Save Link Log...) and send it, with the plan file you were "
               "writing or reading, to whoever gave you Tarvex.\n\n"
               "Tarvex is free software: you may redistribute it and/or modify it under "
               "the terms of the GNU General Public License, version 3 or (at your "
               "option) any later version. It comes with NO WARRANTY.")
                .arg(QCoreApplication::applicationVersion(), QString::fromLatin1(qVersion()),
                     QDir::toNativeSeparators(default_backup_folder())),
            tr("About Tarvex"), MessageIcon::Information, MessageButtons::Ok);
}

}  // namespace tarvex
