/*
 * Turns font measures and a grid size into rectangles for the headers, channel numbers and cells,
 * and maps a point back to its cell. measure() derives the minimum sizes and finishes through
 * lay_out(), which can run again alone for each new size. The rectangle and hit-test methods only
 * read what those two stored, so measure() has to come first and again after a font change. Slot 0
 * is the channel number; a cell's slot is its GridColumn value plus one.
 */
#include "ui/grid_geometry.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <numeric>

namespace tarvex {
namespace {

constexpr int kRowSpacing = 1;

// Room for the drop-down arrow of a code chooser standing over a code cell.
int chooser_arrow_room(const QFontMetrics& fm)
{
    return fm.height() + fm.averageCharWidth() * 2;
}

}  // namespace

const std::array<GridColumnSpec, kGridColumns>& grid_columns()
{
    static const std::array<GridColumnSpec, kGridColumns> columns{{
        {GridColumn::RxFrequency, "Rx Frequency", "000.00000", 9},
        {GridColumn::RxCode, "Rx Code", "254.1", 0},
        {GridColumn::TxFrequency, "Tx Frequency", "000.00000", 9},
        {GridColumn::TxCode, "Tx Code", "254.1", 0},
        {GridColumn::Bandwidth, "bandwidth", "narrow", 0},
    }};
    return columns;
}

GridColumn display_column(CodeColumn column)
{
    return column == CodeColumn::Rx ? GridColumn::RxCode : GridColumn::TxCode;
}

void GridGeometry::measure(const QFontMetrics& fm, int cell_height)
{
    spacing_ = fm.averageCharWidth();
    header_height_ = fm.height() + 2 * kRowSpacing;
    cell_height_ = cell_height;
    min_width_[0] = std::max(fm.horizontalAdvance(QString::fromLatin1(kNumberHeader)),
                             fm.horizontalAdvance(QString::number(kRowCount)));
    const int padding = fm.averageCharWidth() * 3;
    for (const GridColumnSpec& spec : grid_columns()) {
        int width = fm.horizontalAdvance(QString::fromLatin1(spec.widest)) + padding;
        if (spec.column == GridColumn::RxCode || spec.column == GridColumn::TxCode)
            width += chooser_arrow_room(fm);
        width = std::max(width, fm.horizontalAdvance(QString::fromLatin1(spec.header)));
        min_width_[int(spec.column) + 1] = width;
    }
    lay_out(minimum_size());
}

QSize GridGeometry::minimum_size() const
{
    const int width = std::accumulate(min_width_.begin(), min_width_.end(), 0) + spacing_ * (kSlots - 1);
    // Uses the smallest pitch lay_out() accepts, so a layout at this size fits exactly.
    const int height = header_height_ + kRowCount * (cell_height_ + kRowSpacing);
    return {width, height};
}

void GridGeometry::lay_out(QSize size)
{
    // The number column keeps its width; the cell columns share the rest
    // evenly, none narrower than its own minimum.
    width_ = min_width_;
    // Clamped at zero: in a grid that is too narrow, columns keep their minimum widths and run
    // past its right edge.
    int room = std::max(0, size.width() - min_width_[0] - spacing_ * (kSlots - 1));
    std::array<bool, kSlots> fixed{};
    fixed[0] = true;
    // Each pass fixes the columns whose minimum exceeds an even share, then shares what is left
    // among the others. With room 100 and minimums 40, 10, 10, 10, 10, the share is 20; the first
    // column keeps 40 and the rest get 60 / 4 = 15. A repeat needs a newly fixed column, so the
    // loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        const int sharing = int(std::count(fixed.begin(), fixed.end(), false));
        if (sharing == 0)
            break;
        const int share = room / sharing;
        for (int i = 1; i < kSlots; ++i) {
            if (!fixed[i] && min_width_[i] > share) {
                fixed[i] = true;
                room -= min_width_[i];
                changed = true;
            }
        }
        if (!changed) {
            for (int i = 1; i < kSlots; ++i) {
                if (!fixed[i])
                    width_[i] = share;
            }
        }
    }
    int x = 0;
    for (int i = 0; i < kSlots; ++i) {
        x_[i] = x;
        x += width_[i] + spacing_;
    }
    // Rows never squeeze below a cell plus its spacing; a shorter grid overflows at the bottom.
    pitch_ = std::max(cell_height_ + kRowSpacing, (size.height() - header_height_) / kRowCount);
}

QRect GridGeometry::slot_rect(int slot, int row) const
{
    if (row < 0)
        return {x_[slot], 0, width_[slot], header_height_};
    // A cell sits in the middle of its row's band.
    const int top = header_height_ + row * pitch_ + (pitch_ - cell_height_) / 2;
    return {x_[slot], top, width_[slot], cell_height_};
}

QRect GridGeometry::header_rect(int slot) const
{
    return slot_rect(slot, -1);
}

QRect GridGeometry::number_rect(int row) const
{
    return slot_rect(0, row);
}

QRect GridGeometry::cell_rect(int row, GridColumn column) const
{
    return slot_rect(int(column) + 1, row);
}

std::optional<GridCellPos> GridGeometry::cell_at(QPoint pos) const
{
    // Division truncates toward zero, so without the header test a point just above the rows would
    // count as row 0.
    if (pitch_ <= 0 || pos.y() < header_height_)
        return std::nullopt;
    const int row = (pos.y() - header_height_) / pitch_;
    if (row >= kRowCount)
        return std::nullopt;
    // Points in the number column, between columns or in the band above or below a cell match
    // nothing.
    for (const GridColumnSpec& spec : grid_columns()) {
        if (cell_rect(row, spec.column).contains(pos))
            return GridCellPos{row, spec.column};
    }
    return std::nullopt;
}

}  // namespace tarvex
