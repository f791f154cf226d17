#pragma once
// One row of the channel grid: the channel number and the five cells of a
// channel, with the two code choosers that stand over the code cells while
// the technician picks a code. The choosers are made only when first opened,
// so an untouched grid costs five line edits a row.

#include <QObject>

#include <array>

#include "plan/channel_plan.h"

class QGridLayout;
class QLabel;
class QWidget;

namespace tarvex {

class GridCell;
class ListChooser;

// The cells of a row, left to right as the grid shows them.
enum class GridColumn { RxFrequency, RxCode, TxFrequency, TxCode, Bandwidth };
constexpr int kGridColumns = 5;

struct GridColumnSpec {
    GridColumn column;
    const char* header;     // caption of the header row
    const char* widest;     // the widest text the cell is sized for
    int typed_limit;        // characters typing may leave, 0 for no limit
};
// The column table the rows are built from.
const std::array<GridColumnSpec, kGridColumns>& grid_columns();

class ChannelRowView : public QObject {
    Q_OBJECT
public:
    // Puts the row's widgets into `layout` at `layout_row`, columns 0 to 5.
    ChannelRowView(int row, QGridLayout* layout, int layout_row, QWidget* parent);

    int row() const { return row_; }
    QLabel* number_label() const { return label_; }
    GridCell* cell(GridColumn column) const { return cells_[int(column)]; }
    // The chooser of a code column; nothing until it was first opened.
    ListChooser* chooser(CodeColumn column) const { return choosers_[int(column)]; }

    // Shows the row of the plan: texts, enabled state, open or closed choosers.
    void render(const ChannelRow& row, const ChannelPlan& plan);

signals:
    void cell_clicked(int row, tarvex::GridColumn column);
    void cell_double_clicked(int row, tarvex::GridColumn column);
    void cell_edited(int row, tarvex::GridColumn column, const QString& text);
    void chooser_picked(int row, tarvex::CodeColumn column, const QString& text);
    void chooser_typed(int row, tarvex::CodeColumn column, const QString& text);

private:
    void render_code(CodeColumn column, const QString& field, const CodeChooser& state,
                     const ChannelPlan& plan);
    ListChooser* make_chooser(CodeColumn column);

    int row_;
    QGridLayout* layout_;
    int layout_row_;
    QWidget* parent_;
    QLabel* label_;
    std::array<GridCell*, kGridColumns> cells_{};
    std::array<ListChooser*, 2> choosers_{};   // indexed by CodeColumn
    std::array<bool, 2> chooser_shown_{};
};

// Layout column of a cell (column 0 holds the channel number).
int layout_column(GridColumn column);
GridColumn display_column(CodeColumn column);

}  // namespace tarvex
