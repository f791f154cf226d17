// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel grid of the frame "Channel Setup": a table view of the plan's
// 25 rows. It turns the technician's clicks, typing and pastes into plan
// edits, each one step of the undo history; the plan's announcements bring
// every change back into the cells.
//
// A click on a frequency or bandwidth cell puts the grid's line edit over it;
// a click on a code cell opens that cell's chooser (the plan holds which
// choosers are open). Tab and Enter walk down the Rx frequencies, then down
// the Tx frequencies, of the rows in use.

#include <QTableView>

#include <array>
#include <vector>

#include "plan/channel_plan.h"
#include "ui/grid_columns.h"

class QLabel;

namespace tarvex {

class ChannelTableModel;
class GridCell;
class ListChooser;
class PlanHistory;

class ChannelGrid : public QTableView {
    Q_OBJECT
public:
    ChannelGrid(ChannelPlan& plan, PlanHistory& history, QWidget* parent = nullptr);

    ChannelPlan& plan() { return plan_; }
    ChannelTableModel* table() const { return model_; }

    // The captions over the columns, the channel number's first.
    static QStringList headers();
    // What a cell shows, and where it is in the grid's own coordinates.
    QString cell_text(int row, GridColumn column) const;
    bool row_enabled(int row) const;
    QRect cell_rect(int row, GridColumn column) const;

    // The line edit the technician types in, and the cell it was last put over.
    GridCell* editor() const { return editor_; }
    GridCellPos current_cell() const { return current_; }
    // Puts the line edit over a frequency or bandwidth cell of an enabled row
    // and gives it the keyboard (no command runs, as a click would). False
    // for a code cell or a disabled row.
    bool edit_cell(int row, GridColumn column, Qt::FocusReason reason = Qt::OtherFocusReason);

    // The chooser of a code cell; nothing until it was first opened.
    ListChooser* chooser(int row, Side column) const { return choosers_[row][int(column)]; }
    // The chooser of a code cell, made on first use (the delegate's).
    ListChooser* make_chooser(int row, Side column);

    // The keyboard tab stops of the 25 frequency cells of one column (Rx or Tx).
    void set_tab_stops(Side frequency_column, bool on);
    bool tab_stops(Side frequency_column) const;

    // Marks cells that differ from the radio. A mark lasts while its cell shows
    // the text it was marked with, so an edit, a read or an opened file ends it.
    void mark_cells(const QList<GridCellPos>& cells);
    bool cell_marked(int row, GridColumn column) const;
    // The selected cells (or the current one) as tab-separated text, one line
    // a row, as spreadsheets exchange them.
    QString copied_text() const;
    void copy();
    // Pastes tab-separated text from the clipboard at the top left of the
    // selection (or the current cell), as one step. A value that typing could
    // not leave in its cell, a cell of a row beyond the channel count, or
    // anything beyond the grid's edge is not pasted; the grid tells what it
    // left out once. Without a selection, the paste goes to the cell last
    // clicked or edited.
    void paste();
    void paste_text(const QString& text);
    // Whether a value may stand in a cell of the column: what typing could
    // leave in it, and for a Tx code only a code from the list on offer.
    bool accepts(GridColumn column, const QString& value) const;

    // The rows of the selected cells (or of the cell last clicked), ascending;
    // and a selection of whole rows, as a click on the channel numbers makes.
    QList<int> selected_rows() const;
    void select_rows(const QList<int>& rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After every paste: what was left out, as sentences for the status bar;
    // empty when every value was taken.
    void pasted(const QString& report);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Space or F2 on the cell at the cursor does what a click does: opens a
    // code's list, toggles a bandwidth, edits a frequency.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The rows beyond the channel count in a disabled colour that still reads
    // on the cells' base, whatever the desktop's palette (palette_contrast.h).
    void keep_disabled_rows_readable();
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    int row_heading_width() const;
    // What the technician does (channel_grid_edits.cpp).
    void on_clicked(GridCellPos cell);
    void on_double_clicked(GridCellPos cell);
    void on_edited(GridCellPos cell, const QString& text);
    void on_picked(int row, Side column, const QString& text);
    void on_typed(int row, Side column, const QString& text);
    void open_chooser(Side column, int row);
    void paste_value(GridCellPos cell, const QString& value);

    // How it shows and moves (channel_grid.cpp).
    void follow_choosers(int first, int last);
    std::vector<GridCellPos> tab_walk() const;
    bool move_focus(bool next);
    void focus_outside(bool next);
    bool press_on_cell(QMouseEvent* event);
    void forward_mouse(QMouseEvent* event);
    void measure();
    void spread_columns();

    ChannelPlan& plan_;
    PlanHistory& history_;
    ChannelTableModel* model_;
    GridCell* editor_ = nullptr;
    QLabel* corner_ = nullptr;
    GridCellPos current_;
    GridCellPos anchor_;   // the cell last clicked or edited: where a paste goes
    std::array<std::array<ListChooser*, 2>, kRowCount> choosers_{};   // [row][Side]
    std::array<bool, 2> tab_stops_{true, true};                         // indexed by Side
    std::array<int, kGridColumns> min_widths_{};
    bool forwarding_mouse_ = false;   // a press on a cell went to the line edit
};

}  // namespace tarvex
