// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/channel_table_model.h"

#include <QBrush>
#include <QPalette>

namespace tarvex {

ChannelTableModel::ChannelTableModel(ChannelPlan& plan, QObject* parent)
    : QAbstractTableModel(parent), plan_(plan)
{
    // The plan names only rows, so the full width is announced, from first to last inclusive. No
    // roles are listed, which tells views to read them all again, chooser state and marks
    // included.
    connect(&plan_.changes(), &PlanChanges::rows_changed, this, [this](int first, int last) {
        emit dataChanged(index(first, 0), index(last, kGridColumns - 1));
        emit headerDataChanged(Qt::Vertical, first, last);
    });
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no tree beneath it, so a valid parent, meaning a cell, has no rows.
    return parent.isValid() ? 0 : kRowCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kGridColumns;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    // Must come before the plan is indexed: it turns away invalid indexes, those of another model
    // and those out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const GridCellPos pos = position(index);
    const ChannelRow& row = plan_.rows[pos.row];
    const std::optional<Side> code = code_column(pos.column);
    // Stays null for columns that hold no code; their ChooserOpenRole is then false and their
    // ChooserTextRole an empty QVariant.
    const CodeChooser* chooser =
        !code ? nullptr : (*code == Side::Rx ? &row.rx_chooser : &row.tx_chooser);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.*column_spec(pos.column).field;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case ChooserOpenRole:
        return chooser && chooser->open;
    case ChooserTextRole:
        return chooser ? chooser->text : QVariant();
    case MarkedRole:
        return marked(pos);
    case Qt::BackgroundRole:
        if (marked(pos))
            return QBrush(QColor(255, 214, 102));   // amber, readable with dark or light text
        return {};
    case Qt::ForegroundRole:
        if (marked(pos))
            return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section >= 0 && section < kRowCount ? QString::number(section + 1) : QVariant();
    return section >= 0 && section < kGridColumns
               ? column_heading(GridColumn(section))
               : QVariant();
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    // The order matters: the row is looked up only once the index has passed the check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !plan_.rows[index.row()].enabled)
        return Qt::NoItemFlags;   // a row beyond the channel count takes nothing
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Codes are picked in their choosers, not typed in the cell.
    if (!code_column(position(index).column))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const GridCellPos pos = position(index);
    // No dataChanged is emitted here; that happens when the plan announces rows_changed. Code
    // columns are written too, as flags() only tells views what to offer for editing.
    plan_.set_row_text(pos.row, column_spec(pos.column).field, value.toString());
    return true;
}

void ChannelTableModel::mark_cells(const QList<GridCellPos>& cells)
{
    marked_.clear();
    // Each mark stores the cell's present text under a key unique to the cell: row 2, column 3
    // gives 2 * 5 + 3 = 13. A cell listed twice simply overwrites its own entry. Positions must
    // lie inside the grid, as they index the plan directly.
    for (const GridCellPos& pos : cells)
        marked_.insert(key(pos), plan_.rows[pos.row].*column_spec(pos.column).field);
    // The whole grid is announced, because cells that have just lost their mark need repainting as
    // well.
    emit dataChanged(index(0, 0), index(kRowCount - 1, kGridColumns - 1),
                     {Qt::BackgroundRole, Qt::ForegroundRole, MarkedRole});
}

// Compares the stored text with the present one at each call, so nothing has to clear a mark on an
// edit. The entry stays until the next mark_cells: a cell marked at "narrow" loses its mark when
// changed and shows it again if "narrow" returns.
bool ChannelTableModel::marked(GridCellPos pos) const
{
    const auto mark = marked_.constFind(key(pos));
    return mark != marked_.cend() && *mark == plan_.rows[pos.row].*column_spec(pos.column).field;
}

}  // namespace tarvex
