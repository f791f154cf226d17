// SPDX-License-Identifier: GPL-3.0-or-later
// What the technician does in the channel grid, as plan edits: clicks,
// typing, chooser picks, and copy and paste of cells as tab-separated text.
// Each is one step of the undo history.

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

#include "ui/channel_grid.h"
#include "ui/channel_table_model.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/plan_history.h"

namespace tarvex {
namespace {

// Typing steps of one cell merge; each cell and chooser has its own key.
int typing_key(int row, int slot)
{
    return row * (kGridColumns + 2) + slot;
}

// Opening a chooser, picking and typing in it are one step.
int chooser_key(int row, Side column)
{
    return typing_key(row, kGridColumns + int(column));
}


}  // namespace

void ChannelGrid::open_chooser(Side column, int row)
{
    history_.edit(tr("Pick a code"), [&] { plan_.open_code_chooser(column, row); },
                  chooser_key(row, column));
    if (ListChooser* chooser = choosers_[row][int(column)]; chooser && chooser->isVisible())
        chooser->setFocus(Qt::MouseFocusReason);
}

void ChannelGrid::on_clicked(GridCellPos cell)
{
    switch (cell.column) {
    case GridColumn::RxFrequency:
    case GridColumn::TxFrequency:
        // Any frequency cell click tidies the plan: the Rx column back in the
        // tab order and canonical, then the full refresh with the commit of
        // open choosers.
        set_tab_stops(Side::Rx, true);
        history_.edit(tr("Refresh"), [this] {
            plan_.format_frequencies(Side::Rx);
            plan_.refresh_and_commit_choosers();
        });
        break;
    case GridColumn::RxCode:
        open_chooser(Side::Rx, cell.row);
        break;
    case GridColumn::TxCode:
        open_chooser(Side::Tx, cell.row);
        break;
    case GridColumn::Bandwidth:
        history_.edit(tr("Bandwidth"), [&] { plan_.toggle_bandwidth(cell.row); });
        break;
    }
}

void ChannelGrid::on_double_clicked(GridCellPos cell)
{
    if (cell.column != GridColumn::RxFrequency)
        return;
    plan_.update_region_and_bases();
    set_tab_stops(Side::Rx, true);
}

void ChannelGrid::on_edited(GridCellPos cell, const QString& text)
{
    // Typing changes the field and nothing else: no check, no refresh.
    history_.edit(
        tr("Typing"),
        [&] { plan_.set_row_text(cell.row, column_spec(cell.column).field, text); },
        typing_key(cell.row, int(cell.column)));
}

void ChannelGrid::on_picked(int row, Side column, const QString& text)
{
    history_.edit(tr("Pick a code"), [&] {
        if (column == Side::Tx) {
            plan_.set_tx_chooser_text(row, text);
            plan_.refresh_after_choice();
        } else {
            // A pick in an Rx chooser only stays in it until the chooser is committed.
            plan_.rows[row].rx_chooser.text = text;
            plan_.announce_rows(row, row);
        }
    }, chooser_key(row, column));
}

void ChannelGrid::on_typed(int row, Side column, const QString& text)
{
    if (column != Side::Rx)
        return;
    history_.edit(
        tr("Pick a code"), [&] { plan_.on_rx_chooser_text_changed(row, text); },
        chooser_key(row, column));
}

// --- copy and paste -------------------------------------------------------------

QString ChannelGrid::copied_text() const
{
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        cells.append(model_->cell(anchor_));
    int top = kRowCount, left = kGridColumns, bottom = -1, right = -1;
    for (const QModelIndex& index : cells) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    // The block around the selection; unselected cells inside it stay empty.
    QStringList lines;
    for (int row = top; row <= bottom; ++row) {
        QStringList line;
        for (int column = left; column <= right; ++column) {
            const QModelIndex index = model_->index(row, column);
            line.append(cells.contains(index) ? index.data().toString() : QString());
        }
        lines.append(line.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

void ChannelGrid::copy()
{
    QGuiApplication::clipboard()->setText(copied_text());
}

void ChannelGrid::paste()
{
    paste_text(QGuiApplication::clipboard()->text());
}

void ChannelGrid::paste_text(const QString& text)
{
    QString block = text;
    block.remove(u'\r');
    if (block.endsWith(u'\n'))
        block.chop(1);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    GridCellPos origin = anchor_;
    if (!selected.isEmpty()) {
        origin = {kRowCount, GridColumn::Bandwidth};
        for (const QModelIndex& index : selected) {
            origin.row = std::min(origin.row, index.row());
            origin.column = GridColumn(std::min(int(origin.column), index.column()));
        }
    }

    int refused = 0;
    QString first_refusal;
    int rows_beyond = 0;      // lines with something in them below channel 25
    int values_beyond = 0;    // values right of the last column
    history_.edit(tr("Paste"), [&] {
        const QStringList lines = block.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList values = lines[i].split(u'\t');
            if (origin.row + i >= kRowCount) {
                rows_beyond += lines[i].trimmed().isEmpty() ? 0 : 1;
                continue;
            }
            for (int j = 0; j < values.size(); ++j) {
                const GridCellPos cell{origin.row + i, GridColumn(int(origin.column) + j)};
                if (int(cell.column) >= kGridColumns) {
                    values_beyond += values[j].trimmed().isEmpty() ? 0 : 1;
                    continue;
                }
                if (!row_enabled(cell.row) || !accepts(cell.column, values[j])) {
                    if (refused++ == 0)
                        first_refusal = QStringLiteral("\"%1\" for %2").arg(values[j], cell_name(cell));
                    continue;
                }
                paste_value(cell, values[j]);
            }
        }
    });
    // The grid has no room for what lies beyond its edge: said, not dropped in silence.
    QStringList report;
    if (refused > 0)
        report.append(refused == 1 ? tr("Not pasted: %1.").arg(first_refusal)
                                   : tr("%1 values not pasted, the first %2.").arg(refused).arg(first_refusal));
    if (rows_beyond > 0)
        report.append(rows_beyond == 1 ? tr("1 row beyond channel %1 not pasted.").arg(kRowCount)
                                       : tr("%1 rows beyond channel %2 not pasted.").arg(rows_beyond).arg(kRowCount));
    if (values_beyond > 0)
        report.append(values_beyond == 1 ? tr("1 value beyond the last column not pasted.")
                                         : tr("%1 values beyond the last column not pasted.").arg(values_beyond));
    emit pasted(report.join(u' '));
}

bool ChannelGrid::accepts(GridColumn column, const QString& value) const
{
    // A code comes from the list on offer and a bandwidth is one of the two
    // a click toggles between, as picking the cell would give them; the
    // frequency cells take what typing in them could leave.
    if (code_column(column))
        return plan_.code_on_offer(value);
    if (column == GridColumn::Bandwidth)
        return bandwidth_list().contains(value);
    const GridColumnSpec& spec = column_spec(column);
    return GridCell::typing_allows(spec.typing, spec.typed_limit, value);
}

QList<int> ChannelGrid::selected_rows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty())
        rows.append(anchor_.row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ChannelGrid::select_rows(const QList<int>& rows)
{
    QItemSelection selection;
    for (int row : rows) {
        if (row >= 0 && row < kRowCount)
            selection.select(model_->index(row, 0), model_->index(row, kGridColumns - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::paste_value(GridCellPos cell, const QString& value)
{
    ChannelRow& row = plan_.rows[cell.row];
    row.*column_spec(cell.column).field = value;
    // An open chooser over the cell shows the pasted code too.
    if (cell.column == GridColumn::RxCode)
        row.rx_chooser.text = value;
    else if (cell.column == GridColumn::TxCode)
        row.tx_chooser.text = value;
    plan_.announce_rows(cell.row, cell.row);
}

}  // namespace tarvex
