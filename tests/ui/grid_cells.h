#pragma once
// The channel grid's cells as the technician uses them: a click or a
// double-click lands on whatever stands over the cell (the grid's painting,
// its line edit or an open chooser), and typing goes to the line edit once it
// stands over the cell.

#include <QTest>

#include "ui/channel_grid.h"
#include "ui/grid_cell.h"

namespace tarvex::test {

struct CellTarget {
    QWidget* widget;
    QPoint pos;
};

inline CellTarget under_cell(ChannelGrid* grid, int row, GridColumn column)
{
    const QPoint centre = grid->cell_rect(row, column).center();
    QWidget* widget = grid->childAt(centre);
    if (!widget)
        widget = grid;
    return {widget, widget->mapFrom(grid, centre)};
}

inline void click_cell(ChannelGrid* grid, int row, GridColumn column)
{
    const CellTarget t = under_cell(grid, row, column);
    QTest::mouseClick(t.widget, Qt::LeftButton, {}, t.pos);
}

inline void double_click_cell(ChannelGrid* grid, int row, GridColumn column)
{
    const CellTarget t = under_cell(grid, row, column);
    QTest::mouseDClick(t.widget, Qt::LeftButton, {}, t.pos);
}

// Gives a frequency or bandwidth cell the keyboard and returns the line edit
// now standing over it.
inline GridCell* type_in(ChannelGrid* grid, int row, GridColumn column)
{
    if (!grid->edit_cell(row, column))
        qWarning("cell %d/%d takes no typing", row, int(column));
    return grid->editor();
}

inline bool has_keyboard(ChannelGrid* grid, int row, GridColumn column)
{
    return grid->current_cell() == GridCellPos{row, column} && grid->editor()->hasFocus();
}

}  // namespace tarvex::test
