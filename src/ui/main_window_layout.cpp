// The main window's controls and menus, and what each of them runs.

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/link.h"
#include "link/port_map.h"
#include "ui/channel_grid.h"
#include "ui/list_chooser.h"
#include "ui/main_window.h"
#include "ui/port_menu.h"

namespace tarvex {
namespace {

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

}  // namespace

QWidget* MainWindow::build_central()
{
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
    return central;
}

QWidget* MainWindow::build_top_row()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    controls_.Command5 = button(QStringLiteral("Open"), QStringLiteral("Command5"), row);
    controls_.Command6 = button(QStringLiteral("SaveAs"), QStringLiteral("Command6"), row);
    controls_.Combo1 = pick_only_chooser(QStringLiteral("Combo1"), region_list(), row);
    controls_.Combo4 = pick_only_chooser(QStringLiteral("Combo4"), model_list(), row);
    controls_.Combo5 = pick_only_chooser(QStringLiteral("Combo5"), tx_enable_list(), row);
    controls_.Combo6 = pick_only_chooser(QStringLiteral("Combo6"), off_on_list(), row);
    controls_.Combo7 = pick_only_chooser(QStringLiteral("Combo7"), off_on_list(), row);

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
        [] {
            // One listing of the host's ports for all sixteen items.
            QStringList devices;
            for (const PortListing& port : list_ports())
                devices.append(port.device);
            return devices;
        },
        this);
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
    build_list_and_check_entries(file, program);

    // Items that only carry a check mark do nothing when chosen.
    for (QAction* mark : {controls_.rate_9600, controls_.model_dashes})
        connect(mark, &QAction::triggered, mark, [mark] { mark->setChecked(true); });
}

void MainWindow::wire_commands()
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


}  // namespace tarvex
