// SPDX-License-Identifier: GPL-3.0-or-later
// How the channel grid shows and moves: its columns and rows, the line edit
// and the choosers standing over cells, the tab walk and the mouse.

#include "ui/channel_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <numeric>

#include "ui/channel_table_model.h"
#include "ui/grid_cell.h"
#include "ui/grid_delegate.h"
#include "ui/grid_header.h"
#include "ui/palette_contrast.h"
#include "ui/list_chooser.h"
#include "ui/plan_history.h"

namespace tarvex {
namespace {

GridColumn frequency_column(Side column)
{
    return column == Side::Rx ? GridColumn::RxFrequency : GridColumn::TxFrequency;
}

// Tab walks down the Rx column, then down the Tx column; a cell's place in
// that walk: its side (Rx cells first), then its row.
int walk_order(GridCellPos cell)
{
    return (side_of(cell.column) == Side::Rx ? 0 : kRowCount) + cell.row;
}

// Room for the drop-down arrow of a code chooser standing over a code cell.
int chooser_arrow_room(const QFontMetrics& fm)
{
    return fm.height() + fm.averageCharWidth() * 2;
}

}  // namespace

ChannelGrid::ChannelGrid(ChannelPlan& plan, PlanHistory& history, QWidget* parent)
    : QTableView(parent), plan_(plan), history_(history), model_(new ChannelTableModel(plan, this))
{
    setObjectName(QStringLiteral("ChannelGrid"));
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new GridDelegate(*this));
    setEditTriggers(NoEditTriggers);   // the grid opens its editors itself
    setTabKeyNavigation(false);        // Tab belongs to the tab walk
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setHighlightSections(false);
    // The caption over the channel numbers.
    corner_ = new QLabel(channel_heading(), this);
    corner_->setAlignment(Qt::AlignCenter);

    editor_ = new GridCell(TypingRule::RxFrequency, 0, viewport());
    editor_->setObjectName(QStringLiteral("GridEditor"));
    editor_->hide();
    connect(editor_, &GridCell::clicked, this, [this] { on_clicked(current_); });
    connect(editor_, &GridCell::double_clicked, this, [this] { on_double_clicked(current_); });
    connect(editor_, &GridCell::edited, this,
            [this](const QString& text) { on_edited(current_, text); });
    connect(editor_, &GridCell::block_pasted, this, &ChannelGrid::paste);
    editor_->set_focus_mover([this](bool next) { return move_focus(next); });

    connect(&plan_.changes(), &PlanChanges::rows_changed, this, &ChannelGrid::follow_choosers);
    measure();
    keep_disabled_rows_readable();
    set_tab_stops(Side::Rx, true);
    set_tab_stops(Side::Tx, true);
    selectionModel()->setCurrentIndex(model_->cell(current_), QItemSelectionModel::NoUpdate);
}

QStringList ChannelGrid::headers()
{
    QStringList captions{channel_heading()};
    for (const GridColumnSpec& spec : grid_columns())
        captions.append(column_heading(spec.column));
    return captions;
}

QString ChannelGrid::cell_text(int row, GridColumn column) const
{
    return model_->cell({row, column}).data().toString();
}

bool ChannelGrid::row_enabled(int row) const
{
    return model_->cell({row, GridColumn::RxFrequency}).flags().testFlag(Qt::ItemIsEnabled);
}

QRect ChannelGrid::cell_rect(int row, GridColumn column) const
{
    return visualRect(model_->cell({row, column})).translated(viewport()->pos());
}

ListChooser* ChannelGrid::make_chooser(int row, Side column)
{
    ListChooser*& chooser = choosers_[row][int(column)];
    if (chooser)
        return chooser;
    // Tx codes are picked from the list only; an Rx code may be typed.
    const auto typing =
        column == Side::Tx ? ListChooser::Typing::Refused : ListChooser::Typing::Accepted;
    chooser = new ListChooser(typing, viewport());
    chooser->setObjectName(
        QStringLiteral("%1_%2").arg(column == Side::Tx ? "Combo2" : "Combo3").arg(row));
    chooser->setAccessibleName(cell_name({row, display_column(column)}));
    chooser->hide();
    connect(chooser, &ListChooser::picked, this,
            [this, row, column](const QString& text) { on_picked(row, column, text); });
    connect(chooser, &ListChooser::typed, this,
            [this, row, column](const QString& text) { on_typed(row, column, text); });
    return chooser;
}

void ChannelGrid::follow_choosers(int first, int last)
{
    // A chooser the plan holds open stands over its cell; one it closed goes.
    for (int row = first; row <= last; ++row) {
        for (Side column : {Side::Rx, Side::Tx}) {
            const QModelIndex index = model_->cell({row, display_column(column)});
            const bool open = index.data(ChannelTableModel::ChooserOpenRole).toBool();
            if (open != isPersistentEditorOpen(index)) {
                if (open)
                    openPersistentEditor(index);
                else
                    closePersistentEditor(index);
            }
        }
    }
    // The line edit leaves a row that is switched off for the first channel,
    // which is always on.
    if (!row_enabled(current_.row)) {
        current_ = GridCellPos{};
        selectionModel()->setCurrentIndex(model_->cell(current_), QItemSelectionModel::NoUpdate);
    }
}

// --- the line edit and the tab walk -----------------------------------------

bool ChannelGrid::edit_cell(int row, GridColumn column, Qt::FocusReason reason)
{
    if (row < 0 || row >= kRowCount || !row_enabled(row) || code_column(column))
        return false;
    const QModelIndex target = model_->cell({row, column});
    current_ = {row, column};
    anchor_ = current_;
    // Moving the current cell puts the line edit away from the cell before.
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
    if (indexWidget(target) != editor_) {
        if (state() == EditingState)
            setState(NoState);
        edit(target);
    }
    editor_->setAccessibleName(cell_name(current_));
    editor_->setFocus(reason);
    return true;
}

void ChannelGrid::set_tab_stops(Side column, bool on)
{
    tab_stops_[int(column)] = on;
    // The keyboard reaches the grid by Tab while either column takes it.
    const bool any = tab_stops_[0] || tab_stops_[1];
    setFocusPolicy(any ? Qt::StrongFocus : Qt::ClickFocus);
    editor_->setFocusPolicy(any ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ChannelGrid::tab_stops(Side column) const
{
    return tab_stops_[int(column)];
}

std::vector<GridCellPos> ChannelGrid::tab_walk() const
{
    std::vector<GridCellPos> walk;
    for (Side column : {Side::Rx, Side::Tx}) {
        if (!tab_stops_[int(column)])
            continue;
        for (int row = 0; row < kRowCount; ++row) {
            if (row_enabled(row))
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
    if (!target) {
        focus_outside(next);   // past either end: the keyboard leaves the grid
        return true;
    }
    edit_cell(target->row, target->column, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    editor_->selectAll();
    return true;
}

void ChannelGrid::focus_outside(bool next)
{
    // The first widget before or after the grid that takes Tab.
    QWidget* w = this;
    for (;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == this)
            return;
        const bool ours = isAncestorOf(w);
        if (!ours && w->isVisibleTo(window()) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void ChannelGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Tab arrives at the first stop of the walk, Backtab at the last.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
        return;
    const std::vector<GridCellPos> walk = tab_walk();
    if (walk.empty())
        return;
    const GridCellPos cell = reason == Qt::TabFocusReason ? walk.front() : walk.back();
    edit_cell(cell.row, cell.column, reason);
    editor_->selectAll();
}

// --- the mouse on cells -------------------------------------------------------

bool ChannelGrid::press_on_cell(QMouseEvent* event)
{
    // Shift or Ctrl with a click selects cells, as in any table.
    if (event->button() != Qt::LeftButton
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return false;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return false;
    // Nor does any cell while the window keeps the plan as it is (a write runs).
    if (!viewport()->isEnabled())
        return true;
    // A switched-off row takes no clicks.
    if (!index.flags().testFlag(Qt::ItemIsEnabled))
        return true;
    clearSelection();
    const GridCellPos cell = ChannelTableModel::position(index);
    anchor_ = cell;
    if (code_column(cell.column)) {
        if (event->type() == QEvent::MouseButtonPress)
            on_clicked(cell);
        return true;
    }
    edit_cell(cell.row, cell.column, Qt::MouseFocusReason);
    // The line edit now over the cell takes the press itself: it places its
    // cursor and reports the click (or the double-click).
    forward_mouse(event);
    forwarding_mouse_ = event->type() == QEvent::MouseButtonPress;
    return true;
}

void ChannelGrid::forward_mouse(QMouseEvent* event)
{
    QMouseEvent forwarded(event->type(), editor_->mapFrom(viewport(), event->position()),
                          event->scenePosition(), event->globalPosition(), event->button(),
                          event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(editor_, &forwarded);
}

void ChannelGrid::keep_disabled_rows_readable()
{
    // From the desktop's palette, not this grid's own, which holds the colour
    // set here before; setting the same colour again changes nothing.
    QPalette own = palette();
    const QColor readable = readable_disabled_text(QApplication::palette(this));
    if (own.color(QPalette::Disabled, QPalette::Text) == readable
        && own.isBrushSet(QPalette::Disabled, QPalette::Text))
        return;
    own.setColor(QPalette::Disabled, QPalette::Text, readable);
    setPalette(own);
}

void ChannelGrid::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex index = currentIndex();
    const bool activates = (event->key() == Qt::Key_Space || event->key() == Qt::Key_F2)
                           && event->modifiers() == Qt::NoModifier;
    if (!activates || !index.isValid() || !index.flags().testFlag(Qt::ItemIsEnabled)) {
        QTableView::keyPressEvent(event);
        return;
    }
    const GridCellPos cell = ChannelTableModel::position(index);
    if (code_column(cell.column) || cell.column == GridColumn::Bandwidth)
        on_clicked(cell);
    else
        edit_cell(cell.row, cell.column, Qt::OtherFocusReason);
}

void ChannelGrid::mousePressEvent(QMouseEvent* event)
{
    if (!press_on_cell(event))
        QTableView::mousePressEvent(event);
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!press_on_cell(event))
        QTableView::mouseDoubleClickEvent(event);
}

void ChannelGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (forwarding_mouse_)
        forward_mouse(event);
    else
        QTableView::mouseMoveEvent(event);
}

void ChannelGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (!forwarding_mouse_) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    forwarding_mouse_ = false;
    forward_mouse(event);
}

// --- measures ------------------------------------------------------------------

void ChannelGrid::measure()
{
    const QFontMetrics fm = fontMetrics();
    const int padding = fm.averageCharWidth() * 3;
    for (const GridColumnSpec& spec : grid_columns()) {
        int width = fm.horizontalAdvance(QString::fromLatin1(spec.widest)) + padding;
        if (code_column(spec.column))
            width += chooser_arrow_room(fm);
        width = std::max(width, fm.horizontalAdvance(column_heading(spec.column)) + padding);
        min_widths_[int(spec.column)] = width;
    }
    // Each row as tall as a line edit, so that the editors fit their cells.
    const int row_height = editor_->sizeHint().height();
    verticalHeader()->setMinimumSectionSize(row_height);
    verticalHeader()->setDefaultSectionSize(row_height);
    verticalHeader()->setMinimumWidth(fm.horizontalAdvance(channel_heading())
                                      + padding);
    spread_columns();
    updateGeometry();
}

void ChannelGrid::spread_columns()
{
    // Each column at least as wide as its widest text; the columns share any
    // room beyond that, and the grid scrolls sideways when there is none.
    const int needed = std::accumulate(min_widths_.begin(), min_widths_.end(), 0);
    const int room = viewport()->width();
    const int extra = std::max(0, room - needed);
    int given = 0;
    for (int c = 0; c < kGridColumns; ++c) {
        const int share = c == kGridColumns - 1 ? extra - given : extra / kGridColumns;
        given += share;
        setColumnWidth(c, min_widths_[c] + share);
    }
}

int ChannelGrid::row_heading_width() const
{
    // The channel numbers' column is as wide as its "Channel" heading
    // (measure()), wider than the numbers alone ask for.
    return std::max(verticalHeader()->sizeHint().width(), verticalHeader()->minimumWidth());
}

QSize ChannelGrid::sizeHint() const
{
    // Every row and column shown, without scroll bars.
    const int frame = 2 * frameWidth();
    const int width = std::accumulate(min_widths_.begin(), min_widths_.end(), 0) + row_heading_width() + frame;
    const int height = horizontalHeader()->sizeHint().height()
        + kRowCount * verticalHeader()->defaultSectionSize() + frame;
    return {width, height};
}

QSize ChannelGrid::minimumSizeHint() const
{
    // A few rows; the rest scroll.
    constexpr int kFewestRows = 4;
    const QSize full = sizeHint();
    const int height = horizontalHeader()->sizeHint().height()
        + kFewestRows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()
        + horizontalScrollBar()->sizeHint().height();
    return {std::min(full.width(), row_heading_width() + min_widths_[0] * 2), height};
}

void ChannelGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    spread_columns();
}

void ChannelGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measure();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        keep_disabled_rows_readable();
    if (event->type() == QEvent::LanguageChange) {
        // The captions only; the cells hold the plan's texts, which are data.
        corner_->setText(channel_heading());
        emit model_->headerDataChanged(Qt::Horizontal, 0, kGridColumns - 1);
        editor_->setAccessibleName(cell_name(current_));
        for (int row = 0; row < kRowCount; ++row)
            for (Side side : {Side::Rx, Side::Tx})
                if (ListChooser* chooser = choosers_[row][int(side)])
                    chooser->setAccessibleName(cell_name({row, display_column(side)}));
        measure();
    }
}

void ChannelGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The arrow keys move where a paste goes, as a click does.
    if (current.isValid())
        anchor_ = ChannelTableModel::position(current);
}

void ChannelGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (corner_) {
        corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                             horizontalHeader()->height());
        corner_->raise();
    }
}

void ChannelGrid::mark_cells(const QList<GridCellPos>& cells)
{
    model_->mark_cells(cells);
}

bool ChannelGrid::cell_marked(int row, GridColumn column) const
{
    return model_->marked({row, column});
}

}  // namespace tarvex
