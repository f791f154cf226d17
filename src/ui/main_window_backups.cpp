// SPDX-License-Identifier: GPL-3.0-or-later
// The backup before "Write", and "Open Backup..." to put one back into the
// grid, from where "Write" returns it to a radio.

#include <QAction>

#include "file/backup_folder.h"
#include "ops/backed_up_write.h"
#include "link/link.h"
#include "ops/link_texts.h"
#include "ui/backup_dialog.h"
#include "ui/main_window.h"

#include "ops/plan_operations.h"
#include "ui/plan_history.h"
#include "ui/port_menu.h"

namespace tarvex {

void MainWindow::back_up_then(std::function<void(const QString& backup_path)> write)
{
    const BackupSettings backup{controls_.backup_before_write->isChecked(), default_backup_folder(),
                                QStringLiteral("COM%1").arg(qMax(1, port_menu_->com_port())), {}};
    const auto question = [this](const QString& reason, const BackupAnswer& answer) {
        // Enter keeps the radio as it is. The window's timers and the
        // link run on while the question is up.
        ask(read_failed_question(), tr("NOTE"), MessageIcon::Warning, MessageButtons::YesNoDefaultNo, reason,
            [answer](MessageAnswer given) { answer(given == MessageAnswer::Yes); });
    };
    back_up_before_write(*operations_, backup, question, [this, write = std::move(write)](const BackedUpWrite& kept) {
        record_.set_backup_file(kept.backup_path);
        record_.set_radio_id(kept.radio_id);
        // A radio read for its backup was asked its ID: the panel names it, or says it told none.
        if (!kept.backup_path.isEmpty() && !shutting_down_)
            show_radio_id(kept.radio_id);
        if (kept.stopped != BackedUpWrite::Stop::None)
            record_.finish(kept.outcome);
        if (kept.stopped == BackedUpWrite::Stop::SaveFailed) {
            message(kept.outcome.detail() + tr(" Nothing was written."), tr("NOTE"),
                    MessageIcon::Warning, MessageButtons::Ok);
        }
        if (kept.stopped == BackedUpWrite::Stop::ReadFailed && !shutting_down_)
            show_status(QStringLiteral("Not written: the radio could not be backed up"));
        if (kept.stopped == BackedUpWrite::Stop::None && !shutting_down_)
            write(kept.backup_path);
    });
}

void MainWindow::open_backup()
{
    if (link_->busy() || history_->locked() || !may_drop_unsaved(QStringLiteral("Open a backup and lose them?")))
        return;
    const QString folder = default_backup_folder();
    auto* dialog = new BackupDialog(list_backups(folder), folder, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString path = dialog->chosen_path();
        if (path.isEmpty() || link_->busy() || history_->locked())
            return;
        set_ui_timers_enabled(false);
        open_channel_file(path);
    });
    dialog->open();
}

}  // namespace tarvex
