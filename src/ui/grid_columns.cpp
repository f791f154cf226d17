#include "ui/grid_columns.h"

namespace tarvex {

const std::array<GridColumnSpec, kGridColumns>& grid_columns()
{
    static const std::array<GridColumnSpec, kGridColumns> columns{{
        // Codes are picked in their choosers; the cells themselves take no typing.
        {GridColumn::RxFrequency, "Rx Frequency", "000.00000", 9, TypingRule::RxFrequency,
         &ChannelRow::rx_freq},
        {GridColumn::RxCode, "Rx Code", "254.1", 0, TypingRule::None, &ChannelRow::rx_code},
        {GridColumn::TxFrequency, "Tx Frequency", "000.00000", 9, TypingRule::AnyText,
         &ChannelRow::tx_freq},
        {GridColumn::TxCode, "Tx Code", "254.1", 0, TypingRule::None, &ChannelRow::tx_code},
        {GridColumn::Bandwidth, "bandwidth", "narrow", 0, TypingRule::AnyText,
         &ChannelRow::bandwidth},
    }};
    return columns;
}

GridColumn display_column(Side column)
{
    return column == Side::Rx ? GridColumn::RxCode : GridColumn::TxCode;
}

std::optional<Side> code_column(GridColumn column)
{
    if (column == GridColumn::RxCode)
        return Side::Rx;
    if (column == GridColumn::TxCode)
        return Side::Tx;
    return std::nullopt;
}

Side side_of(GridColumn column)
{
    return column == GridColumn::RxFrequency || column == GridColumn::RxCode ? Side::Rx
                                                                             : Side::Tx;
}

}  // namespace tarvex
