// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_columns.h"

#include <QCoreApplication>

namespace tarvex {

// Holds the one table that describes the grid's five columns, and answers questions about a column
// or a cell. column_spec() picks a row by the enum's integer value, so the rows must stand in the
// order of GridColumn: TxCode is 3 and has to be the fourth row. Captions are stored untranslated
// and looked up at each call, so they follow a change of language.
const std::array<GridColumnSpec, kGridColumns>& grid_columns()
{
    static const std::array<GridColumnSpec, kGridColumns> columns{{
        // Codes are picked in their choosers; the cells themselves take no typing.
        {GridColumn::RxFrequency, QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "Rx Frequency"), "000.00000", 9, TypingRule::RxFrequency,
         &ChannelRow::rx_freq},
        {GridColumn::RxCode, QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "Rx Code"), "254.1", 0, TypingRule::None, &ChannelRow::rx_code},
        {GridColumn::TxFrequency, QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "Tx Frequency"), "000.00000", 9, TypingRule::AnyText,
         &ChannelRow::tx_freq},
        {GridColumn::TxCode, QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "Tx Code"), "254.1", 0, TypingRule::None, &ChannelRow::tx_code},
        {GridColumn::Bandwidth, QT_TRANSLATE_NOOP("tarvex::ChannelGrid", "bandwidth"), "narrow", 0, TypingRule::AnyText,
         &ChannelRow::bandwidth},
    }};
    return columns;
}

QString column_heading(GridColumn column)
{
    return QCoreApplication::translate("tarvex::ChannelGrid", column_spec(column).header);
}

QString channel_heading()
{
    return QCoreApplication::translate("tarvex::ChannelGrid", kChannelHeader);
}

// Rows count from 0 in the code and from 1 in the text: row 2 with RxCode reads "channel 3 Rx
// Code" when untranslated.
QString cell_name(GridCellPos cell)
{
    return QCoreApplication::translate("tarvex::ChannelGrid", "channel %1 %2")
        .arg(cell.row + 1)
        .arg(column_heading(cell.column));
}

GridColumn display_column(Side column)
{
    return column == Side::Rx ? GridColumn::RxCode : GridColumn::TxCode;
}

// Undoes display_column(). An empty result is what makes the grid's delegate hand out the line
// edit instead of a chooser.
std::optional<Side> code_column(GridColumn column)
{
    if (column == GridColumn::RxCode)
        return Side::Rx;
    if (column == GridColumn::TxCode)
        return Side::Tx;
    return std::nullopt;
}

// Bandwidth counts as Tx too, so Tx here means no more than "not Rx".
Side side_of(GridColumn column)
{
    return column == GridColumn::RxFrequency || column == GridColumn::RxCode ? Side::Rx
                                                                             : Side::Tx;
}

}  // namespace tarvex
