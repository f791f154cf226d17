// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel plan as a table: 25 rows of the five cells of a channel, the
// column captions over them and the channel numbers beside them. It reads the
// plan and follows its announcements; it changes the plan only through the
// plan's own edits.

#include <QAbstractTableModel>
#include <QHash>

#include "ui/grid_columns.h"

namespace tarvex {

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        ChooserOpenRole = Qt::UserRole + 1,   // bool: the code chooser over the cell is open
        ChooserTextRole,                      // the text in that chooser
        MarkedRole,                           // bool: the cell is marked (see mark_cells)
    };

    explicit ChannelTableModel(ChannelPlan& plan, QObject* parent = nullptr);

    ChannelPlan& plan() { return plan_; }
    QModelIndex cell(GridCellPos pos) const { return index(pos.row, int(pos.column)); }
    static GridCellPos position(const QModelIndex& index)
    {
        return {index.row(), GridColumn(index.column())};
    }

    // Cells to draw the technician's eye to (for instance those that differ
    // from what the radio holds): drawn on a highlighted background while the
    // cell shows the text it was marked with, so an edit, a read or an opened
    // file ends the mark. Replaces the cells marked before.
    void mark_cells(const QList<GridCellPos>& cells);
    bool marked(GridCellPos pos) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The edit role writes the cell's field as it is, with no refresh: the
    // same as typing it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    static int key(GridCellPos pos) { return pos.row * kGridColumns + int(pos.column); }

    ChannelPlan& plan_;
    QHash<int, QString> marked_;   // cell key -> the text it was marked with
};

}  // namespace tarvex
