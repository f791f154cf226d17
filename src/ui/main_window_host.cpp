// The main window as the Host of the link's operations: the first status
// panel, message boxes, the two main buttons, the window timers and the
// progress window; and the port status refresh of Timer1.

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
    return timer == HostTimer::Timer1 ? *timer1_ : *timer2_;
}

void MainWindow::set_ui_timers_enabled(bool enabled)
{
    timer1_->set_enabled(enabled);
    timer2_->set_enabled(enabled);
}

void MainWindow::refresh_port_status()
{
    show_status(port_status_text(link_->port_open()));
    timer1_->set_enabled(false);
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
    controls_.Command1->setEnabled(enabled);
    controls_.Command2->setEnabled(enabled);
}

bool MainWindow::main_buttons_enabled() const
{
    return controls_.Command1->isEnabled() && controls_.Command2->isEnabled();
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

void MainWindow::show_progress_window(const QString& caption)
{
    if (shutting_down_)
        return;
    ProgressWindow* progress = progress_window();
    progress->setWindowTitle(caption);
    if (!progress->isVisible()) {
        QRect frame = progress->frameGeometry();
        frame.moveCenter(frameGeometry().center());
        progress->move(frame.topLeft());
    }
    progress->show();
    progress->raise();
}

void MainWindow::hide_progress_window()
{
    if (progress_)
        progress_->hide();
}

void MainWindow::set_progress(int value, bool visible)
{
    QProgressBar* bar = progress_window()->bar();
    bar->setValue(qBound(0, value, ProgressWindow::kMaximum));
    bar->setVisible(visible);
}

void MainWindow::plan_changed()
{
    render();
}


}  // namespace tarvex
