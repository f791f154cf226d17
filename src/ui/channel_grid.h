#pragma once
// The channel grid of the frame "Channel Setup": a view of the plan's 25 rows.
// It shows the plan and turns the technician's clicks and typing into plan
// operations; after each operation it shows the plan again.
//
// The grid paints its 125 cells itself. One line edit stands over the current
// frequency or bandwidth cell and moves with the clicks and the Tab key; a code
// cell gets its chooser, made when first opened. A window of 125 line edits
// took longer to make and paint than everything else in it together.

#include <QHash>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

#include "plan/channel_plan.h"
#include "ui/grid_geometry.h"

namespace tarvex {

class GridCell;
class ListChooser;

class ChannelGrid : public QWidget {
    Q_OBJECT
public:
    ChannelGrid(ChannelPlan& plan, QWidget* parent = nullptr);

    // Shows the plan as it is now.
    void render();

    // The captions over the columns, the channel number's first, as painted.
    static QStringList headers();
    // What a cell shows and where it is, in the grid's coordinates.
    QString cell_text(int row, GridColumn column) const { return shown_[row][int(column)]; }
    bool row_enabled(int row) const { return enabled_[row]; }
    QRect cell_rect(int row, GridColumn column) const { return geometry_.cell_rect(row, column); }
    std::optional<GridCellPos> cell_at(QPoint pos) const { return geometry_.cell_at(pos); }

    // The line edit the technician types in, and the cell it stands over.
    GridCell* editor() const { return editor_; }
    GridCellPos current_cell() const { return current_; }
    // Moves the line edit over a frequency or bandwidth cell of an enabled
    // row and gives it the keyboard (no command runs, as a click would).
    // False for a code cell or a disabled row.
    bool edit_cell(int row, GridColumn column, Qt::FocusReason reason = Qt::OtherFocusReason);

    // The chooser of a code column; nothing until it was first opened.
    ListChooser* chooser(int row, CodeColumn column) const { return choosers_[row][int(column)]; }

    // The keyboard tab stops of the 25 frequency cells of one column (Rx or Tx).
    void set_tab_stops(CodeColumn frequency_column, bool on);
    bool tab_stops(CodeColumn frequency_column) const;

    // Marks cells that differ from the radio. A mark lasts while its cell shows
    // the text it was marked with, so an edit, a read or an opened file ends it.
    void mark_cells(const QList<GridCellPos>& cells);
    bool cell_marked(int row, GridColumn column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Something in the plan changed through the grid.
    void plan_edited();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // What the technician does (channel_grid.cpp).
    void on_clicked(GridCellPos cell);
    void on_double_clicked(GridCellPos cell);
    void on_edited(GridCellPos cell, const QString& text);
    void on_picked(int row, CodeColumn column, const QString& text);
    void on_typed(int row, CodeColumn column, const QString& text);
    void open_chooser(CodeColumn column, int row);
    void changed();
    std::vector<GridCellPos> tab_walk() const;
    bool move_focus(bool next);
    void enter_from_outside(Qt::FocusReason reason);

    // How it shows (channel_grid_view.cpp).
    void measure();
    void place_children();
    void place_editor(GridCellPos cell);
    void render_code(int row, CodeColumn column);
    ListChooser* make_chooser(int row, CodeColumn column);
    bool press_on_cell(QMouseEvent* event);
    const QStaticText& laid_out(const QString& text) const;
    void forward_mouse(QMouseEvent* event);

    ChannelPlan& plan_;
    GridGeometry geometry_;
    GridCell* editor_ = nullptr;
    GridCellPos current_;
    std::array<std::array<QString, kGridColumns>, kRowCount> shown_;
    std::array<bool, kRowCount> enabled_{};
    // The text each marked cell showed when it was marked (see mark_cells).
    std::array<std::array<std::optional<QString>, kGridColumns>, kRowCount> marked_{};
    std::array<std::array<ListChooser*, 2>, kRowCount> choosers_{};   // [row][CodeColumn]
    std::array<std::array<bool, 2>, kRowCount> chooser_shown_{};
    std::array<bool, 2> tab_stops_{true, true};                         // indexed by CodeColumn
    bool forwarding_mouse_ = false;   // a press on a cell went to the line edit
    // Texts laid out once for painting: 50 cells read "OFF" and 25 "narrow".
    mutable QHash<QString, QStaticText> laid_out_;
};

}  // namespace tarvex
