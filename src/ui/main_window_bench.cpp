// SPDX-License-Identifier: GPL-3.0-or-later
// "Program(&P)" / "Bench...": the bench window over the main window's plan.
// While the bench writes, the plan stays as the radios are given it (every
// control that changes it is off, as during the window's own write), the
// window's own "Write" and "Read" start nothing, and the window lends its
// port to the bench: a cable the window holds open could not be opened for
// its radio. The port is opened again once the round is done.

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "link/link.h"
#include "ops/write_refusal.h"
#include "ui/bench_window.h"
#include "ui/bring_forward.h"
#include "ui/main_window.h"
#include "ui/port_menu.h"

namespace tarvex {

void MainWindow::build_bench_entry(QMenu* program)
{
    program->addSeparator();
    controls_.bench = translated(program->addAction(QString()), QT_TR_NOOP("Bench..."));
    controls_.bench->setObjectName(QStringLiteral("bench"));
    connect(controls_.bench, &QAction::triggered, this, &MainWindow::show_bench);
}

void MainWindow::show_bench()
{
    if (bench_window_) {
        bring_forward(*bench_window_);
        return;
    }
    BenchWindowOptions options;
    options.dialogs = dialogs_;
    options.time_scale = link_->time_scale();
    options.plan_to_write = [this] { return plan_for_bench(); };
    options.verify_after_write = [this] { return controls_.verify_after_write->isChecked(); };
    options.plan_name = [this] { return plan_name_; };
    options.round_running = [this](bool running) { bench_round_running(running); };
    options.records = records();
    bench_window_ = new BenchWindow(std::move(options), this);
    place_beside(bench_window_);
    bench_window_->show();
    place_beside(bench_window_);
    bench_window_->raise();
}

BenchWindow* MainWindow::bench_window() const
{
    return bench_window_;
}

std::optional<ChannelPlan> MainWindow::plan_for_bench()
{
    if (link_->busy()) {
        message(tr("The main window's own operation is still running; the bench starts once it has finished."),
                tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
    if (!write_despite_findings())
        return std::nullopt;
    // A plan every radio would refuse is said once, before any radio is asked.
    if (const std::optional<WriteRefusal> refusal = write_refusal(plan_)) {
        if (refusal->message.isEmpty())
            tell(refusal->failure);
        else
            message(refusal->message, tr("NOTE"), MessageIcon::Warning, MessageButtons::Ok, refusal->detail);
        return std::nullopt;
    }
    return plan_;
}

void MainWindow::bench_round_running(bool running)
{
    if (running == bench_running_)
        return;
    if (running) {
        lent_port_ = link_->port_open() ? std::max(1, port_menu_->com_port()) : 0;
        link_->close_port();
        lock_plan(true);
        bench_running_ = true;
    } else {
        bench_running_ = false;
        lock_plan(link_->busy());
        if (lent_port_ > 0) {
            try {
                link_->open_port(qint16(lent_port_));
            } catch (const PortError&) {
                // The bench's radio may still hold it a moment; the port menu opens it again.
            }
        }
        show_status(port_status_text(link_->port_open()));
    }
    for (QPushButton* button : {controls_.write_button, controls_.read_button})
        button->setEnabled(!running && !link_->busy());
    for (QAction* action : {controls_.write_action, controls_.read_action, controls_.compare_with_radio})
        action->setEnabled(!running);
}

}  // namespace tarvex
