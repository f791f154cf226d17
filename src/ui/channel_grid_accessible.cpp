/*
 * Answers assistive technology's questions about painted cells with small interfaces built on
 * demand. child() turns an index into a row and column, registers the new interface with
 * QAccessible and keeps its id, so a later request for that index finds the same object. A cell
 * interface stores only its position and asks the grid for text, rectangle and state at each call.
 * Indices from kCells up go to QAccessibleWidget, less kCells; child(), indexOfChild() and
 * childAt() must agree on that split.
 */
#include "ui/channel_grid_accessible.h"

#include <QPointer>
#include <QWidget>

#include "ui/channel_grid.h"
#include "ui/grid_cell.h"

namespace tarvex {
namespace {

constexpr int kCells = kRowCount * kGridColumns;

int cell_index(int row, GridColumn column)
{
    // Row by row: row 3, column 2 gives 3 * 5 + 2 = 17, and child() gets them back as 17 / 5 = 3
    // and 17 % 5 = 2.
    return row * kGridColumns + int(column);
}

// One painted cell as assistive technology sees it.
class GridCellAccessible : public QAccessibleInterface {
public:
    GridCellAccessible(ChannelGrid* grid, int row, GridColumn column)
        : grid_(grid), row_(row), column_(column)
    {
    }

    int row() const { return row_; }
    GridColumn column() const { return column_; }
    const ChannelGrid* grid() const { return grid_.data(); }

    // The QPointer turns null when the grid is destroyed, so an interface still held by a client
    // then reports itself invalid.
    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return grid_ ? grid_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        if (!grid_)
            return {};
        switch (kind) {
        case QAccessible::Name:
            // headers() starts with the channel number's caption, hence the + 1; row 3 is read out
            // as channel 4.
            return QStringLiteral("%1, channel %2")
                .arg(ChannelGrid::headers().at(int(column_) + 1))
                .arg(row_ + 1);
        case QAccessible::Value:
            return grid_->cell_text(row_, column_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect local = grid_->cell_rect(row_, column_);
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.disabled = !grid_->row_enabled(row_);
        // The keyboard focus is in the line edit, so a cell counts as focused while the line edit
        // stands over it and has the focus.
        state.focused = grid_->current_cell() == GridCellPos{row_, column_}
                        && grid_->editor()->hasFocus();
        return state;
    }

private:
    QPointer<ChannelGrid> grid_;
    int row_;
    GridColumn column_;
};

}  // namespace

ChannelGridAccessible::ChannelGridAccessible(ChannelGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

ChannelGridAccessible::~ChannelGridAccessible()
{
    // Registering a cell handed it to Qt's cache, so it is released through its id and not deleted
    // directly.
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

ChannelGrid* ChannelGridAccessible::grid() const
{
    return static_cast<ChannelGrid*>(widget());
}

int ChannelGridAccessible::childCount() const
{
    // With the cells first, a chooser made later cannot shift a cell's index.
    return kCells + QAccessibleWidget::childCount();
}

QAccessibleInterface* ChannelGridAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index >= kCells)
        return QAccessibleWidget::child(index - kCells);
    auto it = cells_.constFind(index);
    if (it == cells_.constEnd()) {
        auto* cell = new GridCellAccessible(grid(), index / kGridColumns,
                                            GridColumn(index % kGridColumns));
        it = cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    }
    return QAccessible::accessibleInterface(*it);
}

int ChannelGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* cell = dynamic_cast<const GridCellAccessible*>(child))
        return cell->grid() == grid() ? cell_index(cell->row(), cell->column()) : -1;
    // Not found must stay -1; adding kCells to it would name the last cell, 124.
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : kCells + index;
}

QAccessibleInterface* ChannelGridAccessible::childAt(int x, int y) const
{
    // The line edit and an open chooser stand over their cells.
    for (int i = kCells; i < childCount(); ++i) {
        QAccessibleInterface* widget_child = child(i);
        // A hidden chooser keeps its rectangle, so without the visibility test it would be found
        // instead of the painted cell.
        if (widget_child && !widget_child->state().invisible && widget_child->rect().contains(x, y))
            return widget_child;
    }
    const std::optional<GridCellPos> cell = grid()->cell_at(grid()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(cell_index(cell->row, cell->column)) : nullptr;
}

QAccessibleInterface* ChannelGridAccessible::factory(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(ChannelGrid::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new ChannelGridAccessible(static_cast<ChannelGrid*>(object));
    return nullptr;
}

}  // namespace tarvex
