// SPDX-License-Identifier: GPL-3.0-or-later
// "Open" and "SaveAs": the channel file behind one shared file dialog that
// keeps the name used last. Both stop the window timers while the dialog is
// up and start them again whatever happens.

#include <QFileInfo>

#include "file/channel_file.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/plan_history.h"
#include "link/interval_timer.h"

namespace tarvex {
namespace {

// One entry: the label "xTxt(*.txt)" with the pattern "*.txt".
const QString kFileFilter = QStringLiteral("xTxt(*.txt)");

}  // namespace

bool MainWindow::may_drop_unsaved(const QString& question)
{
    if (!history_->unsaved())
        return true;
    return message(QStringLiteral("The plan has changes that were not saved. ") + question, QStringLiteral("NOTE"),
                   MessageIcon::Warning, MessageButtons::YesNoDefaultNo)
           == MessageAnswer::Yes;
}

void MainWindow::save_file()
{
    if (history_->locked())
        return;
    plan_.refresh_and_commit_choosers();
    set_ui_timers_enabled(false);
    // The save dialog always starts without a name.
    dialog_file_name_.clear();
    const std::optional<QString> chosen = dialogs_->save_file_name(this, kFileFilter, QString());
    if (chosen && !chosen->isEmpty()) {
        dialog_file_name_ = *chosen;
        const Outcome result = save_channel_file(*chosen, plan_);
        if (!result)
            message(result.detail(), tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        else {
            plan_name_ = QFileInfo(*chosen).fileName();
            history_->mark_saved();
        }
    }
    grid_->set_tab_stops(Side::Rx, false);
    grid_->set_tab_stops(Side::Tx, false);
    set_ui_timers_enabled(true);
}

void MainWindow::open_file()
{
    if (history_->locked() || !may_drop_unsaved(QStringLiteral("Open another file and lose them?")))
        return;
    set_ui_timers_enabled(false);
    const std::optional<QString> chosen =
        dialogs_->open_file_name(this, kFileFilter, dialog_file_name_);
    if (!chosen || chosen->isEmpty()) {
        dialog_file_name_.clear();
        set_ui_timers_enabled(true);
        return;
    }
    dialog_file_name_ = *chosen;
    open_channel_file(*chosen);
}

void MainWindow::open_file_from_command_line(const QString& path)
{
    dialog_file_name_ = path;
    set_ui_timers_enabled(false);
    open_channel_file(path);
}

void MainWindow::open_channel_file(const QString& path)
{
    // Loaded beside the plan in hand first: a file that is no complete
    // channel file (cut short, with LF alone, NUL bytes) would otherwise mix
    // into it, and the tool refuses to write such a file without --force.
    ChannelPlan opened = plan_;
    const ChannelFileLoad result = load_channel_file(path, opened);
    set_ui_timers_enabled(true);
    const QString refusal = result.outcome ? incomplete_file_reason(path, result) : result.outcome.detail();
    if (!refusal.isEmpty()) {
        // Nothing was loaded: the plan and the grid are as they were.
        message(refusal + tr(" The plan is unchanged."), tr("NOTE"), MessageIcon::Warning,
                MessageButtons::Ok);
        return;
    }
    plan_.replace_with(opened);
    // The opened plan is the new starting point.
    history_->clear();
    plan_name_ = QFileInfo(path).fileName();
    grid_->set_tab_stops(Side::Rx, false);
    grid_->set_tab_stops(Side::Tx, false);
}

}  // namespace tarvex
