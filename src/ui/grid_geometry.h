#pragma once
// Where the channel grid puts things: a header row, then 25 rows of the
// channel number and the five cells of a channel. Each cell column is at least
// as wide as the widest text it must show and the columns share any room
// beyond that; the rows share the height evenly, each cell as tall as a line
// edit. Pure arithmetic over font measures, so that it follows the font and
// the screen's scaling.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

#include "plan/channel_plan.h"

class QFontMetrics;

namespace tarvex {

// The cells of a row, left to right as the grid shows them.
enum class GridColumn { RxFrequency, RxCode, TxFrequency, TxCode, Bandwidth };
constexpr int kGridColumns = 5;

struct GridColumnSpec {
    GridColumn column;
    const char* header;     // caption of the header row
    const char* widest;     // the widest text the cell is sized for
    int typed_limit;        // characters typing may leave, 0 for no limit
};
// The column table the grid is built from.
const std::array<GridColumnSpec, kGridColumns>& grid_columns();
// The cell a code column's chooser stands over.
GridColumn display_column(CodeColumn column);

struct GridCellPos {
    int row = 0;
    GridColumn column = GridColumn::RxFrequency;
    bool operator==(const GridCellPos&) const = default;
};

class GridGeometry {
public:
    static constexpr const char* kNumberHeader = "Channel";

    // Sizes the columns and rows for this font; cell_height is a line edit's.
    void measure(const QFontMetrics& fm, int cell_height);
    QSize minimum_size() const;
    // Spreads the columns and rows over a grid of this size.
    void lay_out(QSize size);

    // Header captions: 0 is the channel number's, 1 to 5 the cells'.
    QRect header_rect(int slot) const;
    QRect number_rect(int row) const;
    QRect cell_rect(int row, GridColumn column) const;
    std::optional<GridCellPos> cell_at(QPoint pos) const;

private:
    static constexpr int kSlots = kGridColumns + 1;   // the number, then the cells
    QRect slot_rect(int slot, int row) const;         // row -1: the header

    std::array<int, kSlots> min_width_{};
    std::array<int, kSlots> x_{};
    std::array<int, kSlots> width_{};
    int spacing_ = 0;
    int header_height_ = 0;
    int cell_height_ = 0;
    int pitch_ = 0;   // from one row's top to the next
};

}  // namespace tarvex
