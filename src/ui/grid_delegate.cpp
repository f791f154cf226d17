// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_delegate.h"

#include "ui/channel_grid.h"
#include "ui/channel_table_model.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {

GridDelegate::GridDelegate(ChannelGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

QWidget* GridDelegate::createEditor(QWidget*, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    const GridCellPos pos = ChannelTableModel::position(index);
    if (const std::optional<Side> code = code_column(pos.column)) {
        ListChooser* chooser = grid_.make_chooser(pos.row, *code);
        // Every opening fills the list afresh from the code list in force.
        chooser->set_items(grid_.plan().offered_codes());
        return chooser;
    }
    return grid_.editor();
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    // Kept for the next opening; the view has hidden it already.
    editor->hide();
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const GridCellPos pos = ChannelTableModel::position(index);
    editor->setEnabled(index.flags().testFlag(Qt::ItemIsEnabled));
    if (auto* chooser = qobject_cast<ListChooser*>(editor)) {
        chooser->show_text(index.data(ChannelTableModel::ChooserTextRole).toString());
        return;
    }
    if (auto* cell = qobject_cast<GridCell*>(editor)) {
        const GridColumnSpec& spec = column_spec(pos.column);
        cell->set_typing(spec.typing, spec.typed_limit);
        cell->show_text(index.data(Qt::EditRole).toString());
    }
}

void GridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const
{
    // The editor covers its cell exactly, as the cell's own box.
    editor->setGeometry(option.rect);
}

bool GridDelegate::eventFilter(QObject*, QEvent*)
{
    return false;
}

}  // namespace tarvex
