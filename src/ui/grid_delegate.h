// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the grid's cells are edited. A frequency or bandwidth cell gets the
// grid's one line edit, with that column's typing rule and length limit; a
// code cell whose chooser the plan holds open gets its chooser, with the
// offered code list filled afresh at each opening. The grid owns both kinds
// of widget and keeps them between openings; the delegate only hands them out,
// fills them and puts them away. Edits reach the plan as they happen (see
// ChannelGrid), so nothing is written back when an editor closes, and keys
// stay with the editor: Tab and Enter follow the grid's own tab walk.
//
// A cell's text is laid out once for painting: the style's own painting lays
// it out three times (to place it, to see whether it must be shortened, to
// draw it), and the grid paints 125 cells at every start. The picture is the
// style's: its background, selection and focus, the text at the style's place.

#include <QStyledItemDelegate>

namespace tarvex {

class ChannelGrid;

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(ChannelGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChannelGrid& grid_;
};

}  // namespace tarvex
