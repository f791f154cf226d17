// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five cells of a channel row, left to right as the grid shows them, with
// the caption over each column, the widest text it is sized for and how many
// characters typing may leave in it.

#include <array>
#include <optional>

#include "plan/channel_plan.h"

namespace tarvex {

enum class TypingRule {
    RxFrequency,   // digits, ".", Backspace and Delete only; Enter moves on as Tab does
    AnyText,       // anything the user types
    None,          // every typed character is discarded
};

enum class GridColumn { RxFrequency, RxCode, TxFrequency, TxCode, Bandwidth };
constexpr int kGridColumns = 5;

struct GridColumnSpec {
    GridColumn column;
    const char* header;                 // caption over the column, untranslated
    const char* widest;                 // the widest text the cell is sized for
    int typed_limit;                    // characters typing may leave, 0 for no limit
    TypingRule typing;                  // what typing in the cell may put there
    QString ChannelRow::*field;         // the plan field the cell shows
};
const std::array<GridColumnSpec, kGridColumns>& grid_columns();
inline const GridColumnSpec& column_spec(GridColumn column)
{
    return grid_columns()[int(column)];
}

// The caption over the channel numbers.
inline constexpr const char* kChannelHeader = QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "Channel");
// The captions in the language chosen.
QString column_heading(GridColumn column);
QString channel_heading();

// The cell a code column's chooser stands over, and the other way round.
GridColumn display_column(Side column);
std::optional<Side> code_column(GridColumn column);
// The Rx side of a row is its Rx frequency and Rx code.
Side side_of(GridColumn column);

struct GridCellPos {
    int row = 0;
    GridColumn column = GridColumn::RxFrequency;
    bool operator==(const GridCellPos&) const = default;
};

// "channel 3 Rx Code": a cell as a report and a screen reader name it.
QString cell_name(GridCellPos cell);

}  // namespace tarvex
