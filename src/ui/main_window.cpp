#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "link/link.h"
#include "link/port_map.h"
#include "link/qt_serial_port.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/list_chooser.h"
#include "ui/port_menu.h"
#include "ui/progress_window.h"
#include "ui/status_panels.h"
#include "ui/ui_timer.h"

namespace tarvex {
namespace {

const QString kInitialCaption = QStringLiteral("Program   ");
const QString kComClosed = QStringLiteral("COM Closed");
const QString kComOpen = QStringLiteral("COM Open");
constexpr int kSplashTimerMs = 2000;       // Timer2
// 13000 x 10000 twips at 15 twips a pixel.
const QSize kDesignSize(867, 667);

ListChooser* pick_only_chooser(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* chooser = new ListChooser(ListChooser::Typing::Refused, parent);
    chooser->setObjectName(name);
    chooser->addItems(items);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return chooser;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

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
    : dialogs_(options.dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    if (!dialogs_) {
        own_dialogs_ = std::make_unique<QtDialogs>();
        dialogs_ = own_dialogs_.get();
    }
    std::unique_ptr<SerialPort> port =
        options.make_port ? options.make_port() : std::make_unique<QtSerialPort>();
    link_ = std::make_unique<Link>(plan_, *this, std::move(port));
    link_->set_time_scale(options.time_scale);

    timer1_ = new UiTimer(0, true, this);
    timer2_ = new UiTimer(kSplashTimerMs, true, this);
    connect(timer1_, &UiTimer::tick, this, &MainWindow::refresh_port_status);
    connect(timer2_, &UiTimer::tick, this, &MainWindow::close_splash);

    progress_ = new ProgressWindow(this);
    connect(progress_, &ProgressWindow::closed_by_user, this,
            &MainWindow::on_progress_window_closed);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(build_top_row());
    auto* middle = new QHBoxLayout;
    auto* channel_setup = new QGroupBox(QStringLiteral("Channel Setup"), central);
    channel_setup->setObjectName(QStringLiteral("Frame1"));
    grid_ = new ChannelGrid(plan_, channel_setup);
    (new QVBoxLayout(channel_setup))->addWidget(grid_);
    middle->addWidget(channel_setup, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(build_channel_edit());
    controls_.Command1 = button(QStringLiteral("Write"), QStringLiteral("Command1"), central);
    controls_.Command2 = button(QStringLiteral("Read"), QStringLiteral("Command2"), central);
    right->addWidget(controls_.Command1);
    right->addWidget(controls_.Command2);
    right->addStretch();
    middle->addLayout(right);
    layout->addLayout(middle, 1);
    setCentralWidget(central);
    status_ = new StatusPanels(statusBar());
    build_menus();
    wire_choosers();

    load_step();
}

MainWindow::~MainWindow()
{
    // The link goes first: its port and timers may still call back into the window.
    link_.reset();
}

QWidget* MainWindow::build_top_row()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    controls_.Command5 = button(QStringLiteral("Open"), QStringLiteral("Command5"), row);
    controls_.Command6 = button(QStringLiteral("SaveAs"), QStringLiteral("Command6"), row);
    controls_.Combo1 = pick_only_chooser(QStringLiteral("Combo1"), region_list(), row);
    controls_.Combo4 = pick_only_chooser(
        QStringLiteral("Combo4"), {QStringLiteral("1:Normal"), QStringLiteral("2:Professional")}, row);
    controls_.Combo5 = pick_only_chooser(
        QStringLiteral("Combo5"), {QStringLiteral("Enable"), QStringLiteral("Disable")}, row);
    const QStringList off_on{QStringLiteral("OFF"), QStringLiteral("ON")};
    controls_.Combo6 = pick_only_chooser(QStringLiteral("Combo6"), off_on, row);
    controls_.Combo7 = pick_only_chooser(QStringLiteral("Combo7"), off_on, row);

    layout->addWidget(controls_.Command5);
    layout->addWidget(controls_.Command6);
    layout->addWidget(controls_.Combo1);
    layout->addWidget(controls_.Combo4);
    const std::pair<const char*, ListChooser*> labelled[] = {
        {"Tx", controls_.Combo5}, {"BusyCh Lock", controls_.Combo6}, {"FSK", controls_.Combo7}};
    for (const auto& [caption, chooser] : labelled) {
        layout->addSpacing(fontMetrics().averageCharWidth() * 2);
        auto* label = new QLabel(QString::fromLatin1(caption), row);
        label->setBuddy(chooser);
        layout->addWidget(label);
        layout->addWidget(chooser);
    }
    layout->addStretch();
    return row;
}

QWidget* MainWindow::build_channel_edit()
{
    auto* frame = new QGroupBox(QStringLiteral("Channel Edit"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    controls_.channel_count =
        pick_only_chooser(QStringLiteral("Combo2_60"), channel_count_list(), frame);
    controls_.freq_step = pick_only_chooser(QStringLiteral("Combo2_62"), freq_step_list(), frame);
    layout->addWidget(new QLabel(QStringLiteral("Total number of channels"), frame));
    layout->addWidget(controls_.channel_count);
    layout->addWidget(new QLabel(QStringLiteral("Frequency step(k)"), frame));
    layout->addWidget(controls_.freq_step);
    auto* fills = new QHBoxLayout;
    controls_.Command9 = button(QStringLiteral("Rx"), QStringLiteral("Command9"), frame);
    controls_.Command10 = button(QStringLiteral("Tx"), QStringLiteral("Command10"), frame);
    fills->addWidget(controls_.Command9);
    fills->addWidget(controls_.Command10);
    layout->addLayout(fills);
    return frame;
}

void MainWindow::build_menus()
{
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("File(&F)"));
    controls_.MenuFileOpen = file->addAction(QStringLiteral("Open(&O)"));
    controls_.MenuSave = file->addAction(QStringLiteral("SaveAs(&s)"));
    file->addSeparator();
    controls_.FormCancel = file->addAction(QStringLiteral("Exit(&E)"));
    controls_.FormCancel->setCheckable(true);

    QMenu* setup = bar->addMenu(QStringLiteral("Setup(&S)"));
    QMenu* ports = setup->addMenu(QStringLiteral("Port(&C)"));
    port_menu_ = new PortMenu(
        ports, *this, [this](qint16 number) { link_->Set_Com(number); },
        [](int number) { return device_for_port(number); }, this);
    QMenu* rate = setup->addMenu(QStringLiteral("Rate(&P)"));
    controls_.rate_9600 = rate->addAction(QStringLiteral("9600"));
    controls_.rate_9600->setCheckable(true);
    setup->addAction(QStringLiteral("Other(&O)"));
    setup->addSeparator();

    QMenu* model = bar->addMenu(QStringLiteral("Model(&M)"));
    controls_.model_dashes = model->addAction(QStringLiteral("------"));
    controls_.model_dashes->setCheckable(true);
    model->addSeparator();

    QMenu* program = bar->addMenu(QStringLiteral("Program(&P)"));
    program->addSeparator();
    controls_.WriteChn = program->addAction(QStringLiteral("Read(&R)"));
    program->addSeparator();
    controls_.StartWrite = program->addAction(QStringLiteral("Write&W)"));
    program->addSeparator();
    controls_.engineering = program->addAction(QStringLiteral("Engineering model"));
    program->addSeparator();
    controls_.test = program->addAction(QStringLiteral("TEST model"));
    program->addSeparator();
    controls_.WriteID = program->addAction(QStringLiteral("Write ID"));

    // Items that only carry a check mark do nothing when chosen.
    for (QAction* mark : {controls_.rate_9600, controls_.model_dashes})
        connect(mark, &QAction::triggered, mark, [mark] { mark->setChecked(true); });
}

void MainWindow::wire_choosers()
{
    const MainWindowControls& c = controls_;
    connect(c.Command5, &QPushButton::clicked, this, &MainWindow::open_file);
    connect(c.MenuFileOpen, &QAction::triggered, this, &MainWindow::open_file);
    connect(c.Command6, &QPushButton::clicked, this, &MainWindow::save_file);
    connect(c.MenuSave, &QAction::triggered, this, &MainWindow::save_file);
    connect(c.FormCancel, &QAction::triggered, this, &MainWindow::request_exit);
    connect(c.Command1, &QPushButton::clicked, this, &MainWindow::write_radio);
    connect(c.StartWrite, &QAction::triggered, this, &MainWindow::write_radio);
    connect(c.Command2, &QPushButton::clicked, this, &MainWindow::read_radio);
    connect(c.WriteChn, &QAction::triggered, this, &MainWindow::read_radio);
    connect(c.Command9, &QPushButton::clicked, this, [this] { fill_frequencies(CodeColumn::Rx); });
    connect(c.Command10, &QPushButton::clicked, this, [this] { fill_frequencies(CodeColumn::Tx); });
    const std::pair<QAction*, ServiceWindowKind> services[] = {
        {c.engineering, ServiceWindowKind::Engineering},
        {c.test, ServiceWindowKind::Test},
        {c.WriteID, ServiceWindowKind::WriteId}};
    for (const auto& [action, kind] : services)
        connect(action, &QAction::triggered, this, [this, kind] { open_service_window(kind); });

    connect(c.Combo1, &ListChooser::picked, this, [this](const QString& text) {
        plan_.pick_region(text);
        grid_->set_tab_stops(CodeColumn::Rx, true);
        grid_->set_tab_stops(CodeColumn::Tx, true);
        render();
    });
    connect(c.Combo4, &ListChooser::picked, this, [this](const QString& text) {
        plan_.settings.model = text;
        plan_.switch_model();
        render();
    });
    // Tx enable, busy-channel lock and FSK are only read when the settings go out.
    const std::pair<ListChooser*, QString RadioSettings::*> settings[] = {
        {c.Combo5, &RadioSettings::tx_enable},
        {c.Combo6, &RadioSettings::busy_lock},
        {c.Combo7, &RadioSettings::fsk}};
    for (const auto& [chooser, field] : settings)
        connect(chooser, &ListChooser::picked, this,
                [this, field](const QString& text) { plan_.settings.*field = text; });
    const std::pair<ListChooser*, QString ChannelPlan::*> channel_edit[] = {
        {c.channel_count, &ChannelPlan::channel_count}, {c.freq_step, &ChannelPlan::freq_step}};
    for (const auto& [chooser, field] : channel_edit)
        connect(chooser, &ListChooser::picked, this, [this, field](const QString& text) {
            plan_.*field = text;
            plan_.on_combo2_choice();
            render();
        });
}

void MainWindow::load_step()
{
    progress_->hide();
    progress_->bar()->setVisible(false);
    // Port 1 is opened as soon as the window is on the screen (open_start_port).
    port_menu_->check(1);
    controls_.model_dashes->setChecked(true);
    controls_.rate_9600->setChecked(true);
    resize(kDesignSize.expandedTo(sizeHint()));
    center_on_screen(this);
    show_status(kComClosed);
    render();
}

void MainWindow::open_start_port()
{
    if (start_port_tried_)
        return;
    start_port_tried_ = true;
    // A computer without port 1 starts with the port closed, silently.
    try {
        link_->Set_Com(1);
    } catch (const PortError&) {
    }
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Finding the host device of port 1 means listing the serial ports, which
    // can take a noticeable while; the window is painted first. Nothing on the
    // screen depends on it: the status reads "COM Closed" either way.
    if (event->type() == QEvent::Paint && !first_painted_) {
        first_painted_ = true;
        QTimer::singleShot(0, this, [this] {
            emit first_painted();
            open_start_port();
        });
    }
    return handled;
}

void MainWindow::render()
{
    grid_->render();
    const MainWindowControls& c = controls_;
    c.Combo1->show_text(plan_.settings.region_text);
    c.Combo4->show_text(plan_.settings.model);
    c.Combo5->show_text(plan_.settings.tx_enable);
    c.Combo6->show_text(plan_.settings.busy_lock);
    c.Combo7->show_text(plan_.settings.fsk);
    c.channel_count->show_text(plan_.channel_count);
    c.freq_step->show_text(plan_.freq_step);
    setWindowTitle(plan_.window_caption.isEmpty() ? kInitialCaption : plan_.window_caption);
}

QLabel* MainWindow::status_panel() const
{
    return status_->status_panel();
}

QString MainWindow::status_text() const
{
    return status_->status_panel()->text();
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
            open.window->show();
            open.window->raise();
            open.window->activateWindow();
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
    window->show();
    window->raise();
}

// --- commands ---------------------------------------------------------------

void MainWindow::write_radio()
{
    // A menu entry chosen while an operation waits is refused by the link.
    if (link_->busy())
        return;
    link_->write_radio();
    render();
}

void MainWindow::read_radio()
{
    if (link_->busy())
        return;
    link_->read_radio();
    render();
}

void MainWindow::fill_frequencies(CodeColumn column)
{
    if (!plan_.fill_frequencies(column)) {
        message(QStringLiteral("The frequency step or the frequency of channel 1 is not a "
                               "number; no frequency was changed."),
                QStringLiteral("NOTE"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    render();
}

// --- timers and the port status ---------------------------------------------

UiTimer& MainWindow::ui_timer(HostTimer timer)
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
    show_status(link_->port_open() ? kComOpen : kComClosed);
    timer1_->set_enabled(false);
    progress_->bar()->setValue(0);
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

MessageAnswer MainWindow::message(const QString& text, const QString& caption, MessageIcon icon,
                                  MessageButtons buttons)
{
    // Once the program is closing, an operation still unwinding says nothing more.
    if (shutting_down_)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    return dialogs_->message(this, text, caption, icon, buttons);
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
    ui_timer(timer).set_interval(ms);
}

void MainWindow::show_progress_window(const QString& caption)
{
    if (shutting_down_)
        return;
    progress_->setWindowTitle(caption);
    if (!progress_->isVisible()) {
        QRect frame = progress_->frameGeometry();
        frame.moveCenter(frameGeometry().center());
        progress_->move(frame.topLeft());
    }
    progress_->show();
    progress_->raise();
}

void MainWindow::hide_progress_window()
{
    progress_->hide();
}

void MainWindow::set_progress(int value, bool visible)
{
    progress_->bar()->setValue(qBound(0, value, ProgressWindow::kMaximum));
    progress_->bar()->setVisible(visible);
}

void MainWindow::plan_changed()
{
    render();
}

// --- closing ----------------------------------------------------------------

void MainWindow::request_exit()
{
    set_ui_timers_enabled(false);
    controls_.FormCancel->setChecked(true);
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (shutting_down_) {
        event->accept();
        return;
    }
    close_splash();
    if (!controls_.FormCancel->isChecked()) {
        set_ui_timers_enabled(false);
        controls_.FormCancel->setChecked(true);
    }
    const MessageAnswer answer =
        dialogs_->message(this, QStringLiteral("确认要退出程序吗？"), QStringLiteral("确认退出"),
                          MessageIcon::None, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        event->ignore();
        controls_.FormCancel->setChecked(false);
        set_ui_timers_enabled(true);
        return;
    }
    shut_down();
    event->accept();
}

void MainWindow::shut_down()
{
    shutting_down_ = true;
    if (link_->port_open()) {
        link_->port().clear_output();
        link_->port().close();
    }
    // The other windows go too, the most recently made first.
    for (auto it = service_windows_.rbegin(); it != service_windows_.rend(); ++it) {
        if (it->window)
            it->window->close();
    }
    progress_->hide();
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
        grid_->set_tab_stops(CodeColumn::Rx, true);
        grid_->set_tab_stops(CodeColumn::Tx, true);
    }
    QMainWindow::mouseDoubleClickEvent(event);
}

}  // namespace tarvex
