// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the Host of the link's operations: the first status
// panel, message boxes and the progress window; and how the window follows
// its link: the two main buttons, the window timers and the port status
// refresh after an operation.

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QUndoStack>

#include "link/link.h"
#include "ui/dialogs.h"
#include "ui/channel_grid.h"
#include "ui/list_chooser.h"
#include "ui/main_window.h"

#include "ops/plan_operations.h"
#include "languages/notice_words.h"
#include "ui/plan_history.h"
#include "ui/port_menu.h"
#include "ui/progress_window.h"
#include "ui/status_panels.h"
#include "link/interval_timer.h"

namespace tarvex {

namespace {
// The port status refresh comes this long after an operation has ended.
constexpr int kPortStatusDelayMs = 1000;
}  // namespace

// --- following the link -----------------------------------------------------

void MainWindow::follow_link()
{
    connect(operations_.get(), &PlanOperations::write_or_read_running, this, [this](bool running) {
        controls_.write_button->setEnabled(!running);
        controls_.read_button->setEnabled(!running);
        // A write or read that the user no longer watches (its progress
        // window closed) still works on the plan until the link is free.
        if (running)
            lock_plan(true);
    });
    connect(link_.get(), &Link::busy_changed, this, &MainWindow::on_link_busy_changed);
}

void MainWindow::on_link_busy_changed(bool busy)
{
    // No refresh overwrites what an operation shows in the panel, and the
    // splash waits; once the link is free, the panel names the port again.
    if (busy) {
        set_ui_timers_enabled(false);
        operation_window_ = active_service_window();
        return;
    }
    operation_window_.clear();
    lock_plan(false);
    splash_timer_->set_enabled(true);
    arm_port_status_refresh();
}

void MainWindow::arm_port_status_refresh()
{
    // Arming a refresh that is already armed with the same interval leaves its
    // countdown running: the refresh comes one second after the first arming.
    if (port_status_timer_->interval() != kPortStatusDelayMs)
        port_status_timer_->set_interval(kPortStatusDelayMs);
    port_status_timer_->set_enabled(true);
}

void MainWindow::lock_plan(bool locked)
{
    // The bench's round keeps the plan locked until it has ended.
    if (history_->locked() == locked || (!locked && bench_running_))
        return;
    history_->set_locked(locked);
    status_->show_plan_locked(locked);
    // What the cells were marked for (the last check) is over once the radio is written or read again.
    if (locked)
        grid_->mark_cells({});
    const MainWindowControls& c = controls_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             c.open_button, c.save_as_button, c.region_chooser, c.model_chooser, c.tx_enable_chooser,
             c.busy_lock_chooser, c.fsk_chooser, c.channel_count, c.freq_step, c.rx_fill_button, c.tx_fill_button,
             grid_->viewport()})
        control->setEnabled(!locked);
    for (QAction* action : {c.open_action, c.save_as_action, c.import_csv, c.export_csv, c.open_backup, c.paste,
                            c.move_up, c.move_down, c.insert_channel, c.delete_channels, c.sort_by_rx,
                            c.set_for_selected->menuAction()})
        action->setEnabled(!locked);
    c.undo->setEnabled(!locked && history_->stack()->canUndo());
    c.redo->setEnabled(!locked && history_->stack()->canRedo());
}

bool MainWindow::main_buttons_enabled() const
{
    return controls_.write_button->isEnabled() && controls_.read_button->isEnabled();
}

void MainWindow::tell_end(const Outcome& outcome)
{
    // The link is free before its end is told: the panel keeps the end's
    // text while a box of it is open, and the refresh counts from its answer.
    if (outcome.notices().isEmpty())
        return;
    set_ui_timers_enabled(false);
    tell(outcome);
    if (!link_->busy())
        on_link_busy_changed(false);
}

void MainWindow::show_report(const QString& report)
{
    show_status(report);
    report_ = report;
}

void MainWindow::drop_report()
{
    if (!report_.isEmpty() && status_text() == report_)
        show_status(port_status_text(link_->port_open()));
    report_.clear();
}

// --- timers and the port status ---------------------------------------------

void MainWindow::set_ui_timers_enabled(bool enabled)
{
    port_status_timer_->set_enabled(enabled);
    splash_timer_->set_enabled(enabled);
}

void MainWindow::refresh_port_status()
{
    show_status(port_status_text(link_->port_open()));
    port_status_timer_->set_enabled(false);
    if (progress_)
        progress_->bar()->setValue(0);
}

ProgressWindow* MainWindow::progress_window()
{
    if (!progress_) {
        progress_ = new ProgressWindow(this);
        progress_->bar()->setVisible(false);
        connect(progress_, &ProgressWindow::closed_by_user, this,
                &MainWindow::on_progress_window_closed);
    }
    return progress_;
}

void MainWindow::on_progress_window_closed()
{
    // The link gives the buttons back, stops its reply timer, empties the bar
    // and ends a wait in progress; the panel names the port a second later.
    operations_->progress_window_closed();
    arm_port_status_refresh();
}

// --- Host -------------------------------------------------------------------

void MainWindow::set_status_text(const QString& text)
{
    const QString shown = notice_words(text);
    QLabel* panel = status_->status_panel();
    panel->setText(shown);
    // A screen reader hears each new text ("Write OK"), not only shows it.
    if (!shown.isEmpty()) {
        QAccessibleEvent announced(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&announced);
    }
    emit status_text_set(shown);
}

MessageAnswer MainWindow::show_message(const QString& text, const QString& caption, MessageIcon icon,
                                       MessageButtons buttons, const QString& detail)
{
    // Once the program is closing, an operation still unwinding says nothing more.
    if (shutting_down_)
        return asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok;
    return dialogs_->message(message_parent(), notice_words(text), notice_words(caption), icon, buttons,
                             notice_words(detail));
}

void MainWindow::ask(const QString& text, const QString& caption, MessageIcon icon, MessageButtons buttons,
                     const QString& detail, std::function<void(MessageAnswer)> answered)
{
    if (shutting_down_)
        return answered(asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok);
    // The window may start closing while the question is up: it is then
    // answered as nobody was there.
    dialogs_->ask(message_parent(), notice_words(text), notice_words(caption), icon, buttons, notice_words(detail),
                  [this, buttons, answered = std::move(answered)](MessageAnswer answer) {
                      answered(shutting_down_ && asks_yes_or_no(buttons) ? MessageAnswer::No : answer);
                  });
}

QWidget* MainWindow::active_service_window() const
{
    const QWidget* active = QApplication::activeWindow();
    for (const ServiceWindow& open : service_windows_) {
        if (open.window && open.window->isVisible() && active == open.window)
            return open.window;
    }
    return nullptr;
}

QWidget* MainWindow::message_parent()
{
    // A box of a service window's operation, or of what its buttons checked
    // first ("ID error"), goes over that window and gives the focus back to it.
    if (operation_window_ && operation_window_->isVisible())
        return operation_window_;
    if (QWidget* service = active_service_window())
        return service;
    return this;
}

void MainWindow::show_progress_window(const QString& caption, int full_scale)
{
    if (shutting_down_)
        return;
    ProgressWindow* progress = progress_window();
    progress->setWindowTitle(notice_words(caption));
    progress->bar()->setMaximum(qMax(1, full_scale));
    if (!progress->isVisible())
        centre_progress_window();
    progress->show();
    progress->raise();
}

void MainWindow::centre_progress_window()
{
    QRect frame = progress_->frameGeometry();
    frame.moveCenter(frameGeometry().center());
    progress_->move(frame.topLeft());
}

void MainWindow::hide_progress_window()
{
    if (progress_)
        progress_->hide();
}

void MainWindow::set_progress(int value, bool visible)
{
    QProgressBar* bar = progress_window()->bar();
    bar->setValue(qBound(0, value, bar->maximum()));
    bar->setVisible(visible);
}

void MainWindow::plan_changed()
{
    // The plan announces its own changes; the grid and the choosers follow.
}


}  // namespace tarvex
