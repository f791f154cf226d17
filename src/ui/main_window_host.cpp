// The main window as the Host of the link's operations: the first status
// panel, message boxes, the two main buttons, the window timers and the
// progress window; and the port status refresh of PortStatusRefresh.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "link/link.h"
#include "link/link_texts.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/port_menu.h"
#include "ui/progress_window.h"
#include "ui/status_panels.h"
#include "link/interval_timer.h"

namespace tarvex {

// --- timers and the port status ---------------------------------------------

IntervalTimer& MainWindow::ui_timer(HostTimer timer)
{
    return timer == HostTimer::PortStatusRefresh ? *port_status_timer_ : *splash_timer_;
}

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
    // The link gives the buttons back, stops its reply timer, empties the bar,
    // arms the port status refresh and ends a wait in progress.
    link_->progress_window_closed();
}

// --- Host -------------------------------------------------------------------

void MainWindow::set_status_text(const QString& text)
{
    status_->status_panel()->setText(text);
    emit status_text_set(text);
}

MessageAnswer MainWindow::show_message(const QString& text, const QString& caption, MessageIcon icon,
                                       MessageButtons buttons, const QString& detail)
{
    // Once the program is closing, an operation still unwinding says nothing more.
    if (shutting_down_)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    // A check reads the radio on the way to its own report, which says more.
    if (checking_radio_ && text == link_text::kReadOk)
        return MessageAnswer::Ok;
    return dialogs_->message(this, text, caption, icon, buttons, detail);
}

void MainWindow::set_main_buttons_enabled(bool enabled)
{
    controls_.write_button->setEnabled(enabled);
    controls_.read_button->setEnabled(enabled);
}

bool MainWindow::main_buttons_enabled() const
{
    return controls_.write_button->isEnabled() && controls_.read_button->isEnabled();
}

void MainWindow::set_timer_enabled(HostTimer timer, bool enabled)
{
    ui_timer(timer).set_enabled(enabled);
}

void MainWindow::set_timer_interval(HostTimer timer, int ms)
{
    // Arming a refresh that is already armed with the same interval leaves its
    // countdown running: the refresh comes one second after the first arming.
    if (ui_timer(timer).interval() != ms)
        ui_timer(timer).set_interval(ms);
}

void MainWindow::show_progress_window(const QString& caption, int full_scale)
{
    if (shutting_down_)
        return;
    ProgressWindow* progress = progress_window();
    progress->setWindowTitle(caption);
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
