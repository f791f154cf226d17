// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include "ui/channel_grid.h"
#include "ui/channel_table_model.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"

namespace tarvex {

GridDelegate::GridDelegate(ChannelGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // Without its text, the cell is measured and painted by the style without
    // laying any text out; where the text goes does not depend on it.
    const QString shown = cell.text;
    cell.text.clear();
    // The text goes on the cell's width, less the style's margin.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget)
                           .adjusted(margin, 0, -margin, 0);
    QTextOption placing;
    placing.setWrapMode(QTextOption::ManualWrap);
    placing.setTextDirection(cell.direction);
    placing.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout text(shown, cell.font);
    text.setTextOption(placing);
    text.beginLayout();
    QTextLine line = text.createLine();
    const bool one_line = line.isValid();
    if (one_line) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, 0));
    }
    const bool more_lines = text.createLine().isValid();
    text.endLayout();
    // A text that would be shortened or wrapped, or a cell being edited, is
    // the style's to paint.
    if (!one_line || more_lines || line.naturalTextWidth() > room.width()
        || (cell.state & QStyle::State_Editing) || (cell.features & QStyleOptionViewItem::WrapText)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    // The pen and the place the style gives a text.
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                             text.boundingRect().size().toSize(), room);
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(group, role));
    text.draw(painter, QPointF(room.x(), placed.top()));
    painter->restore();
}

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
