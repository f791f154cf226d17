// SPDX-License-Identifier: GPL-3.0-or-later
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

// The five texts of a channel: of the plan's rows, or as the grid shows them.
struct RowTexts {
    QString rx_freq, tx_freq, rx_code, tx_code, bandwidth;
    bool operator==(const RowTexts&) const = default;
};

inline QList<RowTexts> row_texts(const ChannelPlan& plan)
{
    QList<RowTexts> rows;
    for (const ChannelRow& r : plan.rows)
        rows.append({r.rx_freq, r.tx_freq, r.rx_code, r.tx_code, r.bandwidth});
    return rows;
}

inline QList<RowTexts> grid_texts(const ChannelGrid* grid)
{
    QList<RowTexts> rows;
    for (int row = 0; row < kRowCount; ++row) {
        const auto cell = [&](GridColumn column) { return grid->cell_text(row, column); };
        rows.append({cell(GridColumn::RxFrequency), cell(GridColumn::TxFrequency), cell(GridColumn::RxCode),
                     cell(GridColumn::TxCode), cell(GridColumn::Bandwidth)});
    }
    return rows;
}

inline bool has_keyboard(ChannelGrid* grid, int row, GridColumn column)
{
    return grid->current_cell() == GridCellPos{row, column} && grid->editor()->hasFocus();
}

}  // namespace tarvex::test
