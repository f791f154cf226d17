#pragma once
// The channel grid of the frame "Channel Setup": a view of the plan's 25 rows.
// It shows the plan and turns the technician's clicks and typing into plan
// operations; after each operation it shows the plan again (25 rows are cheap).

#include <QWidget>

#include <array>

#include "plan/channel_plan.h"
#include "ui/channel_row_view.h"

namespace tarvex {

class GridCell;
class ListChooser;

class ChannelGrid : public QWidget {
    Q_OBJECT
public:
    ChannelGrid(ChannelPlan& plan, QWidget* parent = nullptr);

    // Shows the plan as it is now.
    void render();

    ChannelRowView& row_view(int row) { return *rows_[row]; }
    GridCell* cell(int row, GridColumn column) const { return rows_[row]->cell(column); }
    ListChooser* chooser(int row, CodeColumn column) const { return rows_[row]->chooser(column); }

    // The keyboard tab stops of the 25 frequency cells of one column (Rx or Tx).
    void set_tab_stops(CodeColumn frequency_column, bool on);
    bool tab_stops(CodeColumn frequency_column) const;

signals:
    // Something in the plan changed through the grid.
    void plan_edited();

private:
    void on_clicked(int row, GridColumn column);
    void on_double_clicked(int row, GridColumn column);
    void on_edited(int row, GridColumn column, const QString& text);
    void on_picked(int row, CodeColumn column, const QString& text);
    void on_typed(int row, CodeColumn column, const QString& text);
    void open_chooser(CodeColumn column, int row);
    void changed();

    ChannelPlan& plan_;
    std::array<ChannelRowView*, kRowCount> rows_{};
    std::array<bool, 2> tab_stops_{true, true};   // indexed by CodeColumn
};

}  // namespace tarvex
