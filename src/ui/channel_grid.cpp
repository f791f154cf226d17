#include "ui/channel_grid.h"

#include <vector>

#include <QAccessible>

#include "ui/channel_grid_accessible.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {
namespace {

GridColumn frequency_column(CodeColumn column)
{
    return column == CodeColumn::Rx ? GridColumn::RxFrequency : GridColumn::TxFrequency;
}

// Tab walks down the Rx column, then down the Tx column; a cell's place in
// that walk: its side (Rx cells first), then its row.
int walk_order(GridCellPos cell)
{
    const bool rx_side = cell.column == GridColumn::RxFrequency || cell.column == GridColumn::RxCode;
    return (rx_side ? 0 : kRowCount) + cell.row;
}

}  // namespace

ChannelGrid::ChannelGrid(ChannelPlan& plan, QWidget* parent) : QWidget(parent), plan_(plan)
{
    // Screen readers learn about the painted cells from the grid itself.
    static const bool accessible = [] {
        QAccessible::installFactory(&ChannelGridAccessible::factory);
        return true;
    }();
    Q_UNUSED(accessible);
    editor_ = new GridCell(TypingRule::RxFrequency, 0, this);
    editor_->setObjectName(QStringLiteral("GridEditor"));
    connect(editor_, &GridCell::clicked, this, [this] { on_clicked(current_); });
    connect(editor_, &GridCell::double_clicked, this, [this] { on_double_clicked(current_); });
    connect(editor_, &GridCell::edited, this,
            [this](const QString& text) { on_edited(current_, text); });
    editor_->set_focus_mover([this](bool next) { return move_focus(next); });
    editor_->set_focus_arrival([this](Qt::FocusReason reason) { enter_from_outside(reason); });
    enabled_.fill(true);
    measure();
    set_tab_stops(CodeColumn::Rx, true);
    set_tab_stops(CodeColumn::Tx, true);
    place_editor(GridCellPos{});
}

void ChannelGrid::render()
{
    for (int i = 0; i < kRowCount; ++i) {
        const ChannelRow& row = plan_.rows[i];
        shown_[i] = {row.rx_freq, row.rx_code, row.tx_freq, row.tx_code, row.bandwidth};
        enabled_[i] = row.enabled;
        render_code(i, CodeColumn::Rx);
        render_code(i, CodeColumn::Tx);
    }
    // The line edit leaves a row that is switched off for the first channel,
    // which is always on.
    if (!enabled_[current_.row] && enabled_[0])
        place_editor(GridCellPos{});
    editor_->show_text(cell_text(current_.row, current_.column));
    editor_->setEnabled(enabled_[current_.row]);
    update();
}

bool ChannelGrid::edit_cell(int row, GridColumn column, Qt::FocusReason reason)
{
    if (row < 0 || row >= kRowCount || !enabled_[row] || column == GridColumn::RxCode
        || column == GridColumn::TxCode)
        return false;
    if (current_ != GridCellPos{row, column})
        place_editor({row, column});
    editor_->setFocus(reason);
    return true;
}

void ChannelGrid::set_tab_stops(CodeColumn column, bool on)
{
    tab_stops_[int(column)] = on;
    // The keyboard reaches the grid by Tab while either column takes it.
    const bool any = tab_stops_[0] || tab_stops_[1];
    editor_->setFocusPolicy(any ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ChannelGrid::tab_stops(CodeColumn column) const
{
    return tab_stops_[int(column)];
}

std::vector<GridCellPos> ChannelGrid::tab_walk() const
{
    std::vector<GridCellPos> walk;
    for (CodeColumn column : {CodeColumn::Rx, CodeColumn::Tx}) {
        if (!tab_stops_[int(column)])
            continue;
        for (int row = 0; row < kRowCount; ++row) {
            if (enabled_[row])
                walk.push_back({row, frequency_column(column)});
        }
    }
    return walk;
}

bool ChannelGrid::move_focus(bool next)
{
    const std::vector<GridCellPos> walk = tab_walk();
    const int here = walk_order(current_);
    const GridCellPos* target = nullptr;
    if (next) {
        for (const GridCellPos& cell : walk) {
            if (walk_order(cell) > here) {
                target = &cell;
                break;
            }
        }
    } else {
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            if (walk_order(*it) < here) {
                target = &*it;
                break;
            }
        }
    }
    if (!target)
        return false;   // past either end: the keyboard leaves the grid
    place_editor(*target);
    editor_->selectAll();
    return true;
}

void ChannelGrid::enter_from_outside(Qt::FocusReason reason)
{
    // Tab arrives at the first stop of the walk, Backtab at the last.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    const std::vector<GridCellPos> walk = tab_walk();
    if (!walk.empty())
        place_editor(reason == Qt::TabFocusReason ? walk.front() : walk.back());
}

void ChannelGrid::changed()
{
    render();
    emit plan_edited();
}

void ChannelGrid::open_chooser(CodeColumn column, int row)
{
    plan_.open_code_chooser(column, row);
    changed();
    if (ListChooser* chooser = choosers_[row][int(column)]; chooser && chooser->isVisible())
        chooser->setFocus(Qt::MouseFocusReason);
}

void ChannelGrid::on_clicked(GridCellPos cell)
{
    switch (cell.column) {
    case GridColumn::RxFrequency:
    case GridColumn::TxFrequency:
        // Any frequency cell click tidies the plan: the Rx column back in the
        // tab order and canonical, then the full refresh with the commit of
        // open choosers.
        set_tab_stops(CodeColumn::Rx, true);
        plan_.format_frequencies(CodeColumn::Rx);
        plan_.RESET_TEXT();
        changed();
        break;
    case GridColumn::RxCode:
        open_chooser(CodeColumn::Rx, cell.row);
        break;
    case GridColumn::TxCode:
        open_chooser(CodeColumn::Tx, cell.row);
        break;
    case GridColumn::Bandwidth:
        plan_.toggle_bandwidth(cell.row);
        changed();
        break;
    }
}

void ChannelGrid::on_double_clicked(GridCellPos cell)
{
    if (cell.column != GridColumn::RxFrequency)
        return;
    plan_.chk_range();
    set_tab_stops(CodeColumn::Rx, true);
}

void ChannelGrid::on_edited(GridCellPos cell, const QString& text)
{
    // Typing changes the field and nothing else: no check, no refresh.
    ChannelRow& r = plan_.rows[cell.row];
    switch (cell.column) {
    case GridColumn::RxFrequency:
        r.rx_freq = text;
        break;
    case GridColumn::TxFrequency:
        r.tx_freq = text;
        break;
    case GridColumn::RxCode:
        r.rx_code = text;
        break;
    case GridColumn::TxCode:
        r.tx_code = text;
        break;
    case GridColumn::Bandwidth:
        r.bandwidth = text;
        break;
    }
    shown_[cell.row][int(cell.column)] = text;
    emit plan_edited();
}

void ChannelGrid::on_picked(int row, CodeColumn column, const QString& text)
{
    if (column == CodeColumn::Tx) {
        plan_.set_tx_chooser_text(row, text);
        plan_.on_combo2_choice();
    } else {
        // A pick in an Rx chooser only stays in it until the chooser is committed.
        plan_.rows[row].rx_chooser.text = text;
    }
    changed();
}

void ChannelGrid::on_typed(int row, CodeColumn column, const QString& text)
{
    if (column == CodeColumn::Rx)
        plan_.on_rx_chooser_text_changed(row, text);
    changed();
}

}  // namespace tarvex
