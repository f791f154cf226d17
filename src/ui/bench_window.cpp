// SPDX-License-Identifier: GPL-3.0-or-later
// The bench window's controls: the rows, the ports, the ID series' first
// ID, the counts and the buttons, every one reachable from the keyboard and
// named for a screen reader.

#include "ui/bench_window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "languages/translated_texts.h"
#include "link/port_map.h"
#include "ops/cable_ports.h"
#include "ui/bench_progress_delegate.h"
#include "ui/bench_rows.h"
#include "ui/dialogs.h"
#include "ui/list_chooser.h"
#include "languages/notice_words.h"

namespace tarvex {

BenchWindow::BenchWindow(BenchWindowOptions options, QWidget* parent)
    : QDialog(parent), options_(std::move(options))
{
    setObjectName(QStringLiteral("bench_window"));
    if (!options_.find_cables)
        options_.find_cables = cable_fleet_ports;
    texts_ = new TranslatedTexts(this);
    rows_ = new BenchRowsModel(this);
    build();
    connect(&fleet_, &FleetRun::status, this, [this](int row, const QString& text) {
        rows_->set_status(row, text);
    });
    connect(&fleet_, &FleetRun::progress, rows_, &BenchRowsModel::set_progress);
    // The row names the radio the moment it tells its ID.
    connect(&fleet_, &FleetRun::radio_identified, this,
            [this](int row, quint32 id) { rows_->set_radio_id(row, QString::number(id)); });
    connect(&fleet_, &FleetRun::radio_finished, this, &BenchWindow::radio_finished);
    connect(&fleet_, &FleetRun::round_finished, this, &BenchWindow::round_ended);
    find_cables();
    show_counts();
    follow_state();
}

BenchWindow::~BenchWindow() = default;

void BenchWindow::build()
{
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("bench_rows"));
    view_->setModel(rows_);
    view_->setItemDelegateForColumn(BenchRowsModel::Progress, new BenchProgressDelegate(view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->setColumnWidth(BenchRowsModel::Port, 70);
    view_->setColumnWidth(BenchRowsModel::Device, 120);
    view_->setColumnWidth(BenchRowsModel::RadioId, 90);
    view_->setColumnWidth(BenchRowsModel::Progress, 110);
    view_->setColumnWidth(BenchRowsModel::Status, 160);

    const auto button = [this](const QString& name) {
        auto* made = new QPushButton(this);
        made->setObjectName(name);
        return made;
    };
    // A chooser a screen reader names by what it chooses ("Port to add"), not by its value.
    port_choice_ = new ListChooser(ListChooser::Typing::Refused, this);
    port_choice_->setObjectName(QStringLiteral("bench_port_choice"));
    for (int number = kFirstPortNumber; number <= kLastPortNumber; ++number)
        port_choice_->addItem(QStringLiteral("COM%1").arg(number), number);
    auto* port_label = new QLabel(this);
    port_label->setBuddy(port_choice_);
    add_port_ = button(QStringLiteral("bench_add_port"));
    remove_port_ = button(QStringLiteral("bench_remove_port"));
    find_cables_ = button(QStringLiteral("bench_find_cables"));

    first_id_ = new QLineEdit(QStringLiteral("1"), this);
    first_id_->setObjectName(QStringLiteral("bench_first_id"));
    first_id_->setMaxLength(10);
    auto* id_label = new QLabel(this);
    id_label->setBuddy(first_id_);

    counts_label_ = new QLabel(this);
    counts_label_->setObjectName(QStringLiteral("bench_counts"));
    counts_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("bench_note"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    write_all_ = button(QStringLiteral("bench_write_all"));
    read_all_ = button(QStringLiteral("bench_read_all"));
    write_ids_ = button(QStringLiteral("bench_write_ids"));
    stop_ = button(QStringLiteral("bench_stop"));
    next_round_ = button(QStringLiteral("bench_next_round"));
    // Enter starts the next set of radios once the last round is done.
    next_round_->setDefault(true);
    close_ = button(QStringLiteral("bench_close"));
    for (QPushButton* plain : {add_port_, remove_port_, find_cables_, write_all_, read_all_, write_ids_, stop_, close_})
        plain->setAutoDefault(false);

    texts_->keep([=, this] {
        setWindowTitle(tr("Bench"));
        view_->setAccessibleName(tr("Radios on the bench"));
        view_->setAccessibleDescription(tr("One row per port: port, device, radio ID, progress, status and result"));
        port_label->setText(tr("&Port:"));
        port_choice_->setAccessibleName(tr("Port to add"));
        add_port_->setText(tr("&Add Port"));
        remove_port_->setText(tr("Re&move Port"));
        remove_port_->setToolTip(tr("Takes the chosen row off the bench"));
        find_cables_->setText(tr("&Find Cables"));
        find_cables_->setToolTip(tr("Adds every port a USB programming cable stands behind"));
        id_label->setText(tr("First I&D:"));
        first_id_->setAccessibleName(tr("First ID of the series"));
        first_id_->setToolTip(tr("\"Write IDs\" gives this ID to the first radio, the next to the next, and so on"));
        counts_label_->setAccessibleDescription(tr("Radios counted"));
        note_->setAccessibleDescription(tr("Bench note"));
        write_all_->setText(tr("&Write All"));
        write_all_->setToolTip(tr("Writes the main window's plan into every radio at once, each backed up first"));
        read_all_->setText(tr("&Read All"));
        read_all_->setToolTip(tr("Saves each radio's plan into a folder"));
        write_ids_->setText(tr("Write &IDs"));
        stop_->setText(tr("&Stop"));
        next_round_->setText(tr("&Next Round"));
        next_round_->setToolTip(tr("Connect the next radios, then press Enter"));
        close_->setText(tr("Close"));
        show_counts();
        show_note(note_words_);
        rows_->retranslate();
    });

    connect(add_port_, &QPushButton::clicked, this, [this] { add_port(port_choice_->currentData().toInt()); });
    connect(remove_port_, &QPushButton::clicked, this, &BenchWindow::remove_chosen_port);
    connect(find_cables_, &QPushButton::clicked, this, &BenchWindow::find_cables);
    connect(write_all_, &QPushButton::clicked, this, &BenchWindow::write_all);
    connect(read_all_, &QPushButton::clicked, this, &BenchWindow::read_all);
    connect(write_ids_, &QPushButton::clicked, this, &BenchWindow::write_ids);
    connect(stop_, &QPushButton::clicked, this, &BenchWindow::stop);
    connect(next_round_, &QPushButton::clicked, this, &BenchWindow::next_round);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BenchWindow::follow_state);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &BenchWindow::follow_state);
    connect(rows_, &QAbstractItemModel::rowsRemoved, this, &BenchWindow::follow_state);

    auto* ports = new QHBoxLayout;
    ports->addWidget(port_label);
    ports->addWidget(port_choice_);
    ports->addWidget(add_port_);
    ports->addWidget(remove_port_);
    ports->addWidget(find_cables_);
    ports->addStretch(1);
    ports->addWidget(id_label);
    ports->addWidget(first_id_);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* command : {write_all_, read_all_, write_ids_, stop_, next_round_})
        buttons->addWidget(command);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(ports);
    layout->addWidget(counts_label_);
    layout->addWidget(note_);
    layout->addLayout(buttons);
    resize(900, 420);
}

void BenchWindow::follow_state()
{
    const bool idle = !running();
    const bool any_row = rows_->rowCount() > 0;
    for (QWidget* control : std::initializer_list<QWidget*>{port_choice_, add_port_, find_cables_, first_id_})
        control->setEnabled(idle);
    remove_port_->setEnabled(idle && view_->selectionModel()->hasSelection());
    for (QPushButton* button : {write_all_, read_all_, write_ids_})
        button->setEnabled(idle && any_row);
    stop_->setEnabled(!idle && !stopping_);
    next_round_->setEnabled(idle && any_row && last_round_ != Round::None);
}

void BenchWindow::show_note(std::function<QString()> words)
{
    note_words_ = std::move(words);
    const QString text = note_words_ ? note_words_() : QString();
    if (text == note_->text())
        return;
    note_->setText(text);
    announce(note_);
}

QString BenchWindow::note_text() const
{
    return note_->text();
}

QString BenchWindow::counts_text() const
{
    return counts_label_->text();
}

void BenchWindow::show_counts()
{
    const QString text = tr("Radios written: %1, verified: %2, read: %3, IDs written: %4, failed: %5")
                             .arg(counts_.written)
                             .arg(counts_.verified)
                             .arg(counts_.read)
                             .arg(counts_.ids_written)
                             .arg(counts_.failed);
    if (text == counts_label_->text())
        return;
    counts_label_->setText(text);
    announce(counts_label_);
}

// A screen reader hears the new counts and notes, not only shows them: a
// label's name is its text, and its change is told as a change of name.
void BenchWindow::announce(QLabel* label)
{
    if (label->text().isEmpty())
        return;
    QAccessibleEvent announced(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announced);
}

void BenchWindow::add_port(int number)
{
    if (running())
        return;
    const FleetPort port = numbered_fleet_port(number);
    if (!rows_->add_port(port))
        show_note([label = port.label] { return tr("%1 is on the bench already.").arg(label); });
}

void BenchWindow::remove_chosen_port()
{
    const QModelIndexList chosen = view_->selectionModel()->selectedRows();
    if (running() || chosen.isEmpty())
        return;
    rows_->remove_row(chosen.first().row());
}

void BenchWindow::find_cables()
{
    if (running())
        return;
    for (const FleetPort& port : options_.find_cables())
        rows_->add_port(port);
    if (rows_->rowCount() == 0)
        show_note([] { return tr("No USB programming cable was found: add the ports the radios are on."); });
}

// --- closing ----------------------------------------------------------------

void BenchWindow::reject()
{
    close();
}

void BenchWindow::closeEvent(QCloseEvent* event)
{
    if (!running()) {
        event->accept();
        return;
    }
    const MessageAnswer answer = options_.dialogs->question_default_no(
        this, tr("The radios on the bench are still at work. Stop them and close the bench?"), tr("Bench"),
        MessageIcon::Warning,
        tr("A radio stopped part-way through a write holds part of the new plan and must be written again."));
    if (answer != MessageAnswer::Yes) {
        event->ignore();
        return;
    }
    stop();
    event->accept();
}

void BenchWindow::shut_down()
{
    if (running())
        fleet_.stop();
}

}  // namespace tarvex
