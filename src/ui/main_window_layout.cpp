// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and menus, and what each of them runs.

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

#include "link/link.h"
#include "link/port_map.h"
#include "ui/channel_grid.h"
#include "ui/list_chooser.h"
#include "ui/main_window.h"
#include "ui/plan_history.h"
#include "ui/port_menu.h"
#include "languages/translated_texts.h"

namespace tarvex {
namespace {

// Builds the main window's widgets and menus and connects them to the window's commands. The build
// functions store the widgets in controls_, and wire_commands() reads them from there, so wiring
// comes after both the central widget and the menus are built. Widgets and menu items start
// without a caption; functions handed to texts_->keep() set the texts, so that they can be set
// again in another language. share_width_with_grid() and fold_top_row() later fit the finished
// layouts to the width there is, each by measuring the roomy arrangement first and falling back to
// the narrow one.
ListChooser* pick_only_chooser(const QString& name, const QStringList& items, QWidget* parent)
{
    auto* chooser = new ListChooser(ListChooser::Typing::Refused, parent);
    chooser->setObjectName(name);
    // Sized to its widest item when first shown; the lists never change. (To
    // adjust to contents always would make the drop-down list at once.)
    chooser->addItems(items);
    return chooser;
}

QPushButton* button(const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

// A button of the right-hand panel may be as narrow as its caption, below the
// style's usual minimum, so that the panel can give the grid room.
void may_narrow_to_text(QPushButton* button)
{
    // The width is that of the current text plus three average characters, so a caption 60 pixels
    // wide in a font averaging 7 gives a minimum of 81. Callers set the text first and call this
    // again after each change, otherwise the minimum would belong to the old caption.
    const QFontMetrics fm = button->fontMetrics();
    button->setMinimumWidth(fm.horizontalAdvance(button->text()) + fm.averageCharWidth() * 3);
}

}  // namespace

// Stacks the top row over a middle row of grid and right-hand panel. history_ and texts_ must
// exist by now, since both are used here. The widget is only returned, not installed:
// fold_top_row() reaches it through centralWidget(), so the caller has to set it first.
QWidget* MainWindow::build_central()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The row is created with the window as its parent; adding it to the layout hands it over to
    // the central widget.
    layout->addWidget(build_top_row());
    auto* middle = new QHBoxLayout;
    auto* channel_setup = new QGroupBox(central);
    channel_setup->setObjectName(QStringLiteral("Frame1"));
    grid_ = new ChannelGrid(plan_, *history_, channel_setup);
    // The kept function runs after this one has returned, so it holds copies of the pointers, and
    // the grid's is copied out of the member for that.
    texts_->keep([channel_setup, grid = grid_] {
        channel_setup->setTitle(tr("Channel Setup"));
        grid->setAccessibleName(tr("Channel plan"));
    });
    (new QVBoxLayout(channel_setup))->addWidget(grid_);
    // The stretch of 1 gives spare width to the grid's box, while the panel, added without a
    // stretch, stays near its natural width.
    middle->addWidget(channel_setup, 1);
    channel_setup_ = channel_setup;
    right_panel_ = new QWidget(central);
    right_panel_->setObjectName(QStringLiteral("RightPanel"));
    auto* right = new QVBoxLayout(right_panel_);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(build_channel_edit());
    controls_.write_button = button(QStringLiteral("Command1"), right_panel_);
    controls_.read_button = button(QStringLiteral("Command2"), right_panel_);
    // This copies the whole set of pointers as it stands now. Both buttons therefore have to be
    // created above; a control stored in controls_ later would be missing from the copy.
    texts_->keep([c = controls_] {
        c.write_button->setText(tr("Write"));
        c.read_button->setText(tr("Read"));
        may_narrow_to_text(c.write_button);
        may_narrow_to_text(c.read_button);
    });
    right->addWidget(controls_.write_button);
    right->addWidget(controls_.read_button);
    // Takes the spare height, so that the two buttons stay directly under the channel edit box.
    right->addStretch();
    middle->addWidget(right_panel_);
    layout->addLayout(middle, 1);
    return central;
}

// Divides the width between the grid's box and the right-hand panel. Each call starts from
// unwrapped captions and an uncapped panel, so the result depends on the present widths and not on
// what an earlier call decided.
void MainWindow::share_width_with_grid()
{
    // Wrapping captions and capping the panel change the layout, which can lead back here while
    // the work is half done; the flag turns such a nested call away. Before the panel is built
    // there is nothing to share.
    if (!right_panel_ || sharing_width_)
        return;
    sharing_width_ = true;
    const auto wrap = [this](bool on) {
        for (QLabel* caption : std::as_const(right_panel_captions_))
            caption->setWordWrap(on);
    };
    // Decided on the width both have together, so that the decision holds
    // once made: the grid with every column (and its scroll bar when the
    // rows do not all fit) beside the panel at its natural width.
    const int together = channel_setup_->width() + right_panel_->width();
    // Undoes the narrowing of an earlier call before measuring. With the captions still wrapped
    // the size hint would not be the natural one, and with the old cap the panel could not grow
    // back in a wider window.
    wrap(false);
    right_panel_->setMaximumWidth(QWIDGETSIZE_MAX);
    const int natural = right_panel_->sizeHint().width();
    int grid_needs = channel_setup_->sizeHint().width();
    if (grid_->height() < grid_->sizeHint().height())
        grid_needs += grid_->verticalScrollBar()->sizeHint().width();
    // With 900 pixels together, a grid needing 700 and a panel of 240, the sum of 940 does not
    // fit: the captions wrap and the panel is capped at 200. If its wrapped contents need at least
    // 210, the cap is 210 and the grid gives up the 10. Wrapping comes first because the minimum
    // is asked for with wrapped captions. An exact fit changes nothing.
    if (together < grid_needs + natural) {
        wrap(true);
        right_panel_->setMaximumWidth(std::max(right_panel_->minimumSizeHint().width(), together - grid_needs));
    }
    sharing_width_ = false;
}

// Builds the file buttons and the five choosers as two groups in one box layout. That layout is
// kept in top_row_, because fold_top_row() later turns its direction to put the second group under
// the first.
QWidget* MainWindow::build_top_row()
{
    auto* row = new QWidget(this);
    controls_.open_button = button(QStringLiteral("Command5"), row);
    controls_.save_as_button = button(QStringLiteral("Command6"), row);
    texts_->keep([c = controls_] {
        c.open_button->setText(tr("Open"));
        c.save_as_button->setText(tr("SaveAs"));
    });
    controls_.region_chooser = pick_only_chooser(QStringLiteral("Combo1"), region_list(), row);
    controls_.model_chooser = pick_only_chooser(QStringLiteral("Combo4"), model_list(), row);
    controls_.tx_enable_chooser = pick_only_chooser(QStringLiteral("Combo5"), tx_enable_list(), row);
    controls_.busy_lock_chooser = pick_only_chooser(QStringLiteral("Combo6"), off_on_list(), row);
    controls_.fsk_chooser = pick_only_chooser(QStringLiteral("Combo7"), off_on_list(), row);

    // Two groups, side by side; on a screen too narrow for them in one line
    // (200% on 1366x768) the settings go into a second line (fit_to_screen).
    auto* files_and_model = new QHBoxLayout;
    files_and_model->addWidget(controls_.open_button);
    files_and_model->addWidget(controls_.save_as_button);
    files_and_model->addWidget(controls_.region_chooser);
    files_and_model->addWidget(controls_.model_chooser);
    // What a screen reader says for each chooser: what it chooses, never its value.
    texts_->keep([c = controls_] {
        c.region_chooser->setAccessibleName(tr("Region"));
        c.region_chooser->setAccessibleDescription(tr("The region's preset: its frequencies fill the channels"));
        c.model_chooser->setAccessibleName(tr("Model"));
        c.tx_enable_chooser->setAccessibleName(tr("Tx enable"));
        c.busy_lock_chooser->setAccessibleName(tr("BusyCh Lock"));
        c.busy_lock_chooser->setAccessibleDescription(tr("No transmitting on a busy channel"));
        c.fsk_chooser->setAccessibleName(tr("FSK"));
    });
    auto* settings = new QHBoxLayout;
    // The captions stay untranslated here: QT_TR_NOOP only marks them for the translation files,
    // and tr() looks them up each time the kept function runs.
    const std::pair<const char*, ListChooser*> labelled[] = {
        {QT_TR_NOOP("Tx"), controls_.tx_enable_chooser},
        {QT_TR_NOOP("BusyCh Lock"), controls_.busy_lock_chooser},
        {QT_TR_NOOP("FSK"), controls_.fsk_chooser}};
    for (const auto& [caption, chooser] : labelled) {
        // The gap goes between the pairs only: the layout is still empty at the first chooser, so
        // that one gets no space before it.
        if (settings->count() > 0)
            settings->addSpacing(fontMetrics().averageCharWidth() * 2);
        auto* label = new QLabel(row);
        // Only the pointer is copied. It points to a string literal, which outlives both the table
        // and this function.
        texts_->keep([label, caption = caption] { label->setText(tr(caption)); });
        label->setBuddy(chooser);
        settings->addWidget(label);
        settings->addWidget(chooser);
    }
    top_row_ = new QBoxLayout(QBoxLayout::LeftToRight, row);
    top_row_->setContentsMargins(0, 0, 0, 0);
    top_row_->setSpacing(fontMetrics().averageCharWidth() * 2);
    top_row_->addLayout(files_and_model);
    top_row_->addLayout(settings);
    // A layout can only be aligned once it is in top_row_, so this follows the two addLayout()
    // calls. Aligned left, both groups begin at the same edge when they stand one above the other.
    for (QLayout* group : {static_cast<QLayout*>(files_and_model), static_cast<QLayout*>(settings)})
        top_row_->setAlignment(group, Qt::AlignLeft);
    top_row_->addStretch();
    return row;
}

// Chooses between one line and two for the top row. It tries one line on every call, so a row
// folded earlier unfolds when there is room again. The central widget must be installed and have
// its layout, as both are used without a check.
void MainWindow::fold_top_row(int available_width)
{
    // The layouts above the row learn of its new shape only later, from the
    // event loop; the window's size is worked out now.
    const auto arrange = [this](QBoxLayout::Direction direction) {
        // Turning the direction is all that folding takes: the groups stay in the same layout and
        // in the same order.
        top_row_->setDirection(direction);
        // The order runs from the inside out, since an outer layout works out its size from the
        // inner ones. In this list layout() still means the window's own layout; the loop variable
        // of that name hides it only inside the loop body.
        for (QLayout* layout : {static_cast<QLayout*>(top_row_), centralWidget()->layout(), layout()}) {
            // invalidate() drops the cached sizes and activate() works them out at once. Without
            // both, minimumSizeHint() below could still answer for the previous direction.
            layout->invalidate();
            layout->activate();
        }
    };
    // The width the window needs with the top row in one line decides.
    arrange(QBoxLayout::LeftToRight);
    // On a screen 1366 wide, a window needing 1500 in one line is folded, while one needing
    // exactly 1366 stays in one line.
    if (minimumSizeHint().width() > available_width)
        arrange(QBoxLayout::TopToBottom);
}

// Builds the box with the channel count, the frequency step and the two fill buttons. Its two
// captions also go into right_panel_captions_, the list that share_width_with_grid() wraps when
// the panel has to become narrower; a new long caption in this panel belongs there too.
QWidget* MainWindow::build_channel_edit()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QVBoxLayout(frame);
    controls_.channel_count =
        pick_only_chooser(QStringLiteral("Combo2_60"), channel_count_list(), frame);
    controls_.freq_step = pick_only_chooser(QStringLiteral("Combo2_62"), freq_step_list(), frame);
    auto* count_label = new QLabel(frame);
    right_panel_captions_.append(count_label);
    count_label->setBuddy(controls_.channel_count);
    layout->addWidget(count_label);
    layout->addWidget(controls_.channel_count);
    auto* step_label = new QLabel(frame);
    right_panel_captions_.append(step_label);
    step_label->setBuddy(controls_.freq_step);
    layout->addWidget(step_label);
    layout->addWidget(controls_.freq_step);
    auto* fills = new QHBoxLayout;
    controls_.rx_fill_button = button(QStringLiteral("Command9"), frame);
    controls_.tx_fill_button = button(QStringLiteral("Command10"), frame);
    // The copy of controls_ is taken after all four controls of this box have been stored, because
    // the function uses each of them.
    texts_->keep([frame, count_label, step_label, c = controls_] {
        frame->setTitle(tr("Channel Edit"));
        count_label->setText(tr("Total number of channels"));
        step_label->setText(tr("Frequency step(k)"));
        c.channel_count->setAccessibleName(tr("Total number of channels"));
        c.freq_step->setAccessibleName(tr("Frequency step in kHz"));
        // The buttons show just "Rx" and "Tx", so the accessible name and description have to say
        // what pressing them does.
        c.rx_fill_button->setAccessibleName(tr("Fill Rx frequencies"));
        c.rx_fill_button->setAccessibleDescription(tr("Fills the Rx frequencies from channel 1 up by the frequency step"));
        c.tx_fill_button->setAccessibleName(tr("Fill Tx frequencies"));
        c.tx_fill_button->setAccessibleDescription(tr("Fills the Tx frequencies from channel 1 up by the frequency step"));
        c.rx_fill_button->setText(tr("Rx"));
        c.tx_fill_button->setText(tr("Tx"));
        may_narrow_to_text(c.rx_fill_button);
        may_narrow_to_text(c.tx_fill_button);
    });
    fills->addWidget(controls_.rx_fill_button);
    fills->addWidget(controls_.tx_fill_button);
    layout->addLayout(fills);
    return frame;
}

// Creates the menus in the order in which they appear, and stores in controls_ the actions that
// wire_commands() connects. Items are appended, so moving a line here moves its item in the menu.
void MainWindow::build_menus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = translated(bar->addMenu(QString()), QT_TR_NOOP("File(&F)"));
    controls_.open_action = translated(file->addAction(QString()), QT_TR_NOOP("Open(&O)"));
    controls_.save_as_action = translated(file->addAction(QString()), QT_TR_NOOP("SaveAs(&s)"));
    build_sheet_entries(file);
    file->addSeparator();
    controls_.exit_action = translated(file->addAction(QString()), QT_TR_NOOP("Exit(&E)"));
    controls_.exit_action->setCheckable(true);

    build_edit_menu(translated(bar->addMenu(QString()), QT_TR_NOOP("Edit(&E)")));

    QMenu* setup = translated(bar->addMenu(QString()), QT_TR_NOOP("Setup(&S)"));
    QMenu* ports = translated(setup->addMenu(QString()), QT_TR_NOOP("Port(&C)"));
    // The menu is given two functions. The first opens a port by its number and looks up the link
    // only when it is called; the second asks list_ports() at each call and returns the device
    // names.
    port_menu_ = new PortMenu(
        ports, *this, [this](qint16 number) { link_->open_port(number); },
        [] {
            // One listing of the host's ports for all sixteen items.
            QStringList devices;
            for (const PortListing& port : list_ports())
                devices.append(port.device);
            return devices;
        },
        this);
    QMenu* rate = translated(setup->addMenu(QString()), QT_TR_NOOP("Rate(&P)"));
    // A number reads the same in every language, so this item does not go through translated();
    // the same holds for the dashes in the model menu.
    controls_.rate_9600 = rate->addAction(QStringLiteral("9600"));
    // Qt flips the mark of a checkable item whenever it is chosen. The loop at the end of this
    // function sets it again, so a choice leaves the mark on.
    controls_.rate_9600->setCheckable(true);
    translated(setup->addAction(QString()), QT_TR_NOOP("Other(&O)"));
    setup->addSeparator();
    build_language_menu(translated(setup->addMenu(QString()), QT_TR_NOOP("Language(&L)")));

    QMenu* model = translated(bar->addMenu(QString()), QT_TR_NOOP("Model(&M)"));
    controls_.model_dashes = model->addAction(QStringLiteral("------"));
    controls_.model_dashes->setCheckable(true);
    model->addSeparator();

    QMenu* program = translated(bar->addMenu(QString()), QT_TR_NOOP("Program(&P)"));
    program->addSeparator();
    controls_.read_action = translated(program->addAction(QString()), QT_TR_NOOP("Read(&R)"));
    program->addSeparator();
    controls_.write_action = translated(program->addAction(QString()), QT_TR_NOOP("Write&W)"));
    program->addSeparator();
    controls_.engineering = translated(program->addAction(QString()), QT_TR_NOOP("Engineering model"));
    program->addSeparator();
    controls_.test = translated(program->addAction(QString()), QT_TR_NOOP("TEST model"));
    program->addSeparator();
    controls_.write_id_action = translated(program->addAction(QString()), QT_TR_NOOP("Write ID"));
    build_bench_entry(program);
    build_list_and_check_entries(file, program);
    build_findings_entries(file, program);
    build_help_menu(translated(bar->addMenu(QString()), QT_TR_NOOP("Help(&H)")));

    // Items that only carry a check mark do nothing when chosen.
    for (QAction* mark : {controls_.rate_9600, controls_.model_dashes})
        connect(mark, &QAction::triggered, mark, [mark] { mark->setChecked(true); });
}

// Connects the controls to what they run. It reads the pointers out of controls_ and also uses
// grid_ and history_, so it comes after the building functions. It must run once only: a second
// run would connect everything twice, and one click would then start a command two times.
void MainWindow::wire_commands()
{
    const MainWindowControls& c = controls_;
    connect(c.open_button, &QPushButton::clicked, this, &MainWindow::open_file);
    connect(c.open_action, &QAction::triggered, this, &MainWindow::open_file);
    connect(c.save_as_button, &QPushButton::clicked, this, &MainWindow::save_file);
    connect(c.save_as_action, &QAction::triggered, this, &MainWindow::save_file);
    connect(c.exit_action, &QAction::triggered, this, &MainWindow::request_exit);
    connect(c.write_button, &QPushButton::clicked, this, &MainWindow::write_radio);
    connect(c.write_action, &QAction::triggered, this, &MainWindow::write_radio);
    connect(c.read_button, &QPushButton::clicked, this, &MainWindow::read_radio);
    connect(c.read_action, &QAction::triggered, this, &MainWindow::read_radio);
    connect(c.rx_fill_button, &QPushButton::clicked, this, [this] { fill_frequencies(Side::Rx); });
    connect(c.tx_fill_button, &QPushButton::clicked, this, [this] { fill_frequencies(Side::Tx); });
    // The table is local, but each connection copies its kind, so nothing refers to the table
    // afterwards.
    const std::pair<QAction*, ServiceWindowKind> services[] = {
        {c.engineering, ServiceWindowKind::Engineering},
        {c.test, ServiceWindowKind::Test},
        {c.write_id_action, ServiceWindowKind::WriteId}};
    for (const auto& [action, kind] : services)
        connect(action, &QAction::triggered, this, [this, kind] { open_service_window(kind); });

    connect(c.region_chooser, &ListChooser::picked, this, [this](const QString& text) {
        // The inner function refers to the picked text by reference, so it has to be run before
        // edit() returns. The same goes for the other edits below.
        history_->edit(tr("Region"), [&] { plan_.pick_region(text); });
        grid_->set_tab_stops(Side::Rx, true);
        grid_->set_tab_stops(Side::Tx, true);
    });
    connect(c.model_chooser, &ListChooser::picked, this, [this](const QString& text) {
        // Both calls share one edit, so a single undo takes back the name and the switch together.
        // The name is stored first because switch_model() gets no argument.
        history_->edit(tr("Model"), [&] {
            plan_.set_radio_setting(&RadioSettings::model, text);
            plan_.switch_model();
        });
    });
    // Tx enable, busy-channel lock and FSK are only read when the settings go out.
    const std::pair<ListChooser*, QString RadioSettings::*> settings[] = {
        {c.tx_enable_chooser, &RadioSettings::tx_enable},
        {c.busy_lock_chooser, &RadioSettings::busy_lock},
        {c.fsk_chooser, &RadioSettings::fsk}};
    // One function serves all three choosers: it captures the pointer to the field of
    // RadioSettings that its chooser sets. A further plain setting needs only a new row in the
    // table.
    for (const auto& [chooser, field] : settings)
        connect(chooser, &ListChooser::picked, this, [this, field](const QString& text) {
            history_->edit(tr("Setting"), [&] { plan_.set_radio_setting(field, text); });
        });
    const std::pair<ListChooser*, void (ChannelPlan::*)(const QString&)> channel_edit[] = {
        {c.channel_count, &ChannelPlan::set_channel_count},
        {c.freq_step, &ChannelPlan::set_freq_step}};
    for (const auto& [chooser, set] : channel_edit)
        connect(chooser, &ListChooser::picked, this, [this, set](const QString& text) {
            // The setter and the refresh are one history step, so whatever the refresh changes in
            // the plan is undone along with the choice.
            history_->edit(tr("Channel Edit"), [&] {
                (plan_.*set)(text);
                plan_.refresh_after_choice();
            });
        });
    // A paste's report of what it left out; one that took everything shows
    // the port again instead of an old report.
    connect(grid_, &ChannelGrid::pasted, this, [this](const QString& report) {
        // show_report() remembers its text in report_. That is how drop_report() later tells a
        // report still in the panel from a text that has since replaced it.
        if (report.isEmpty())
            show_status(port_status_text(link_->port_open()));
        else
            show_report(report);
    });
    // A report goes with the next edit, undo, redo, opened plan or save.
    QUndoStack* steps = history_->stack();
    // indexChanged covers edits, undo and redo. A save moves no index and is noticed through
    // cleanChanged. When both signals come for one step, the second call finds report_ empty and
    // leaves the panel alone.
    connect(steps, &QUndoStack::indexChanged, this, &MainWindow::drop_report);
    connect(steps, &QUndoStack::cleanChanged, this, &MainWindow::drop_report);
}


// Keeps the caption up to date and returns the same action, so that an item can be created,
// captioned and stored in one line. Only the pointer to the text is kept, so it must be a string
// that lasts, such as a literal marked with QT_TR_NOOP.
QAction* MainWindow::translated(QAction* action, const char* text)
{
    texts_->keep([action, text] { action->setText(tr(text)); });
    return action;
}

// The same for a menu, whose caption is its title; the rule about the text's lifetime holds here
// too.
QMenu* MainWindow::translated(QMenu* menu, const char* text)
{
    texts_->keep([menu, text] { menu->setTitle(tr(text)); });
    return menu;
}

}  // namespace tarvex
