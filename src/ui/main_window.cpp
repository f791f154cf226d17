// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "ops/plan_operations.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

#include "link/link.h"
#include "link/host_serial_port.h"
#include "ops/service_operations.h"
#include "ops/write_leaves.h"
#ifdef TARVEX_HAS_REGISTER
#include "register/radio_register.h"
#endif
#include "sheet/channel_sheet.h"
#include "ui/bench_window.h"
#include "ui/bring_forward.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/plan_history.h"
#include "ui/list_chooser.h"
#include "ui/port_menu.h"
#include "ui/progress_window.h"
#include "ui/status_panels.h"
#include "link/interval_timer.h"
#include "languages/translated_texts.h"
#include "ui/window_placement.h"
#include "languages/languages.h"

namespace tarvex {
namespace {

constexpr int kSplashTimerMs = 2000;       // Splash
// 13000 x 10000 twips at 15 twips a pixel.
const QSize kDesignSize(867, 667);

void center_on_screen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options)
    : translations_(options.translations), dialogs_(options.dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    texts_ = new TranslatedTexts(this);
    if (!translations_) {
        own_translations_ = std::make_unique<Translations>();
        translations_ = own_translations_.get();
    }
    if (!dialogs_) {
        own_dialogs_ = std::make_unique<QtDialogs>();
        dialogs_ = own_dialogs_.get();
    }
    std::unique_ptr<SerialPort> port =
        options.make_port ? options.make_port() : std::make_unique<HostSerialPort>();
    link_ = std::make_unique<Link>(std::move(port));
    operations_ = std::make_unique<PlanOperations>(*link_, plan_, *this);
    link_->set_time_scale(options.time_scale);
    link_log_ = std::make_unique<LinkLogLines>(QString(), [this](const QStringList& block) {
        link_log_memory_.keep(block);
    });
    link_->set_log(link_log_.get());
    history_ = new PlanHistory(plan_, this);
    // The choosers and the caption follow the plan; the grid follows it by itself.
    connect(&plan_.changes(), &PlanChanges::settings_changed, this, &MainWindow::show_settings);
    connect(history_, &PlanHistory::edit_refused, this, &MainWindow::show_settings);

    port_status_timer_ = new IntervalTimer(0, true, this);
    splash_timer_ = new IntervalTimer(kSplashTimerMs, true, this);
    connect(port_status_timer_, &IntervalTimer::tick, this, &MainWindow::refresh_port_status);
    connect(splash_timer_, &IntervalTimer::tick, this, &MainWindow::close_splash);

    setCentralWidget(build_central());
    status_ = new StatusPanels(statusBar());
    texts_->keep([panel = status_->status_panel()] {
        panel->setAccessibleDescription(tr("Status of the radio link"));
    });
    build_menus();
    wire_commands();
    follow_link();

    set_up_start_state();
}

MainWindow::~MainWindow()
{
    // The link goes first: its port and timers may still call back into the
    // window, and an operation cut off by the program's end says nothing more.
    link_->disconnect(this);
    operations_->disconnect(this);
    history_->stack()->disconnect(this);
    operations_.reset();
    link_.reset();
}

void MainWindow::set_up_start_state()
{
    // The progress window starts hidden with its bar hidden; it is made so
    // when first needed (progress_window), as most sessions never open it
    // before the window is on the screen.
    // Port 1 is opened as soon as the window is on the screen (open_start_port).
    port_menu_->check(1);
    controls_.model_dashes->setChecked(true);
    controls_.rate_9600->setChecked(true);
    fit_to_screen();
    show_status(port_status_text(false));
    show_settings();
}

void MainWindow::open_start_port()
{
    if (start_port_tried_)
        return;
    start_port_tried_ = true;
    // A computer without port 1 starts with the port closed, silently.
    try {
        link_->open_port(1);
        // Named as a choice of the port names it, so the panel tells the truth.
        show_status(QStringLiteral("COM1"));
    } catch (const PortError&) {
    }
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The window system knows the decorations only once the window is shown:
    // fit again then, and once more when it is first painted.
    if (event->type() == QEvent::Show && !first_painted_)
        fit_to_screen();
    // Once the layouts have placed everything at the new size.
    if (event->type() == QEvent::Resize && !sharing_width_) {
        sharing_width_ = true;
        QTimer::singleShot(0, this, [this] {
            sharing_width_ = false;
            share_width_with_grid();
        });
    }
    // The caption of a window without a region's name is the program's own.
    if (event->type() == QEvent::LanguageChange)
        show_settings();
    if (event->type() == QEvent::Move && progress_ && progress_->isVisible())
        centre_progress_window();
    // Finding the host device of port 1 means listing the serial ports, which
    // can take a noticeable while; the window is painted first. Nothing on the
    // screen depends on it: the status reads "COM Closed" either way.
    if (event->type() == QEvent::Paint && !first_painted_) {
        first_painted_ = true;
        fit_to_screen();
        QTimer::singleShot(0, this, [this] {
            emit first_painted();
            open_start_port();
        });
    }
    return handled;
}

void MainWindow::show_settings()
{
    const MainWindowControls& c = controls_;
    c.region_chooser->show_text(plan_.settings.region_text);
    c.model_chooser->show_text(plan_.settings.model);
    c.tx_enable_chooser->show_text(plan_.settings.tx_enable);
    c.busy_lock_chooser->show_text(plan_.settings.busy_lock);
    c.fsk_chooser->show_text(plan_.settings.fsk);
    c.channel_count->show_text(plan_.channel_count);
    c.freq_step->show_text(plan_.freq_step);
    setWindowTitle(plan_.window_caption.isEmpty() ? tr("Program   ") : plan_.window_caption);
}

QLabel* MainWindow::status_panel() const
{
    return status_->status_panel();
}

QString MainWindow::status_text() const
{
    return status_->status_panel()->text();
}

void MainWindow::fit_to_screen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // The design size, or what the controls need if more, within the screen's
    // available area; the grid scrolls when that leaves too little room.
    const QMargins margins = frame_margins(this);
    const QSize decorations = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect available = screen->availableGeometry();
    fold_top_row(available.width() - decorations.width());
    apply_frame(this, fit_frame(kDesignSize.expandedTo(sizeHint()) + decorations,
                                minimumSizeHint() + decorations, available.center(), available));
}

void MainWindow::place_beside(QWidget* window)
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect frame = beside_frame(window->frameGeometry().size().expandedTo(window->sizeHint()),
                                     frameGeometry(), screen->availableGeometry());
    apply_frame(window, frame);
}

// --- splash and service windows ---------------------------------------------

void MainWindow::set_splash(QWidget* splash)
{
    splash_ = splash;
    if (splash_)
        center_on_screen(splash_);
}

void MainWindow::close_splash()
{
    if (splash_)
        splash_->close();
}

void MainWindow::set_service_window_factory(ServiceWindowFactory factory)
{
    service_factory_ = std::move(factory);
}

void MainWindow::open_service_window(ServiceWindowKind kind)
{
    for (const ServiceWindow& open : service_windows_) {
        if (open.kind == kind && open.window) {
            bring_forward(*open.window);
            return;
        }
    }
    if (!service_factory_)
        return;
    QWidget* window = service_factory_(kind, *this);
    if (!window)
        return;
    service_windows_.removeIf([](const ServiceWindow& w) { return w.window.isNull(); });
    service_windows_.append({kind, window});
    // Beside the main window, on its screen; again once the window system
    // has given it its decorations.
    place_beside(window);
    window->show();
    place_beside(window);
    window->raise();
}

// --- commands ---------------------------------------------------------------

void MainWindow::write_radio()
{
    // A menu entry chosen while an operation runs starts nothing.
    if (link_->busy() || bench_running_ || !write_despite_findings())
        return;
    begin_record(record_operation::kWrite);
    // The write follows the backup's read at once, with no box between them.
    back_up_then([this](const QString& backup_path) {
        connect(
            link_.get(), &Link::finished, this,
            [this, backup_path](const Outcome& result) {
                writing_ = false;
                set_record_plan(plan_);
                // The read-back comes first, and one box tells of the write and
                // of the check: the write has refreshed the plan, it is what went out.
                if (result == OutcomeKind::Ok && controls_.verify_after_write->isChecked() && !shutting_down_) {
                    tell(result, Boxes::KeepBack);
                    check_radio_against(plan_, CheckKind::Verify);
                    return;
                }
                record_.finish(result);
                // A write that stopped part-way says what the radio holds now and how it goes back.
                tell_end(tell_what_write_left(result, operations_->last_write_reach(), backup_path, {}));
            },
            Qt::SingleShotConnection);
        writing_ = operations_->start_write();
        if (!writing_) {
            disconnect(link_.get(), &Link::finished, this, nullptr);
            record_.finish(Outcome(OutcomeKind::Refused, service_text::kLinkBusy));
        }
    });
}

void MainWindow::read_radio()
{
    if (link_->busy() || bench_running_ || !may_drop_unsaved(QStringLiteral("Read the radio over them?")))
        return;
    // The plain read keeps its own frames: the radio is not asked for its ID.
    begin_record(record_operation::kRead);
    // What the radio held is the new starting point.
    connect(
        link_.get(), &Link::finished, this,
        [this](const Outcome& read) {
            tell_end(read);
            history_->clear();
            if (read) {
                plan_name_ = radio_plan_name(QStringLiteral("COM%1").arg(std::max(1, port_menu_->com_port())),
                                             QDateTime::currentDateTime());
                set_record_plan(plan_);
            }
            record_.finish(read);
        },
        Qt::SingleShotConnection);
    operations_->start_read(plan_);
}

void MainWindow::fill_frequencies(Side column)
{
    if (history_->locked())
        return;
    bool filled = true;
    history_->edit(column == Side::Rx ? tr("Fill Rx") : tr("Fill Tx"),
                   [&] { filled = plan_.fill_frequencies(column); });
    if (!filled) {
        message(QStringLiteral("The frequency step or the frequency of channel 1 is not a "
                               "number; no frequency was changed."),
                QStringLiteral("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
    }
}

// --- closing ----------------------------------------------------------------

void MainWindow::request_exit()
{
    set_ui_timers_enabled(false);
    controls_.exit_action->setChecked(true);
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (shutting_down_) {
        event->accept();
        return;
    }
    close_splash();
    if (!controls_.exit_action->isChecked()) {
        set_ui_timers_enabled(false);
        controls_.exit_action->setChecked(true);
    }
    // What the exit would cost stands beneath the question, and then No is the default.
    QStringList costs;
    if (writing_)
        costs.append(QStringLiteral("A write is running: stopping it leaves the radio with part of the new plan, "
                                    "to be written again."));
    if (bench_running_)
        costs.append(tr("The bench is at work: stopping it leaves the radios being written with part of "
                        "the new plan, to be written again."));
    if (history_->unsaved())
        costs.append(QStringLiteral("The plan has changes that were not saved; they are lost."));
    const MessageAnswer answer =
        dialogs_->message(this, tr("确认要退出程序吗？"), tr("确认退出"), MessageIcon::None,
                          costs.isEmpty() ? MessageButtons::YesNo : MessageButtons::YesNoDefaultNo,
                          costs.join(QLatin1Char('\n')));
    if (answer != MessageAnswer::Yes) {
        event->ignore();
        controls_.exit_action->setChecked(false);
        set_ui_timers_enabled(true);
        return;
    }
    shut_down();
    event->accept();
}

void MainWindow::shut_down()
{
    shutting_down_ = true;
    // A write or read still running ends first, so that nothing more is sent
    // and no message of its end appears over a closed program.
    link_->cancel();
    link_->close_port();
    if (bench_window_)
        bench_window_->shut_down();
    // The other windows go too, the most recently made first.
    for (auto it = service_windows_.rbegin(); it != service_windows_.rend(); ++it) {
        if (it->window)
            it->window->close();
    }
    hide_progress_window();
    // The progress window was only hidden, not closed, so the toolkit may not
    // count the main window as the last one: the program ends here.
    QCoreApplication::quit();
}

// --- the window's background ------------------------------------------------

bool MainWindow::on_background(const QPoint& pos) const
{
    const QWidget* under = childAt(pos);
    return under == nullptr || under == centralWidget();
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && on_background(event->position().toPoint()))
        close_splash();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && on_background(event->position().toPoint())) {
        grid_->set_tab_stops(Side::Rx, true);
        grid_->set_tab_stops(Side::Tx, true);
    }
    QMainWindow::mouseDoubleClickEvent(event);
}

}  // namespace tarvex
