// SPDX-License-Identifier: GPL-3.0-or-later
// Rows that move: the selected channels of the grid moved, inserted, deleted,
// sorted or given one value, each one step of the undo history. The plan
// does the work; the window maps the selection and the menu entries onto it.

#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

#include "link/link.h"
#include "plan/row_moves.h"
#include "ui/channel_grid.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "languages/translated_texts.h"
#include "ui/plan_history.h"

namespace tarvex {
namespace {

// The columns "Set for Selected" offers: the codes, the Tx frequency and the
// bandwidth. Rx frequencies are a channel's own and are typed one by one.
constexpr GridColumn kSettableColumns[] = {GridColumn::RxCode, GridColumn::TxFrequency, GridColumn::TxCode,
                                           GridColumn::Bandwidth};

QList<int> shifted(QList<int> rows, int step)
{
    for (int& row : rows)
        row += step;
    return rows;
}

}  // namespace

void MainWindow::build_row_entries(QMenu* edit)
{
    MainWindowControls& c = controls_;
    edit->addSeparator();
    c.move_up = translated(edit->addAction(QString()), QT_TR_NOOP("Move Up"));
    connect(c.move_up, &QAction::triggered, this, [this] { move_channels(-1); });
    c.move_up->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    c.move_down = translated(edit->addAction(QString()), QT_TR_NOOP("Move Down"));
    connect(c.move_down, &QAction::triggered, this, [this] { move_channels(1); });
    c.move_down->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    c.insert_channel = translated(edit->addAction(QString()), QT_TR_NOOP("Insert Channel"));
    connect(c.insert_channel, &QAction::triggered, this, &MainWindow::insert_channel);
    c.delete_channels = translated(edit->addAction(QString()), QT_TR_NOOP("Delete Channels"));
    connect(c.delete_channels, &QAction::triggered, this, &MainWindow::delete_channels);
    c.sort_by_rx = translated(edit->addAction(QString()), QT_TR_NOOP("Sort by Rx Frequency"));
    connect(c.sort_by_rx, &QAction::triggered, this, &MainWindow::sort_channels);
    c.set_for_selected = translated(edit->addMenu(QString()), QT_TR_NOOP("Set for Selected"));
    for (GridColumn column : kSettableColumns) {
        QAction* entry = c.set_for_selected->addAction(QString(), this, [this, column] { set_for_selected(column); });
        texts_->keep([entry, column] { entry->setText(column_heading(column) + QStringLiteral("...")); });
    }

    // The same entries on the channel numbers, where the rows are selected.
    QHeaderView* numbers = grid_->verticalHeader();
    numbers->setContextMenuPolicy(Qt::ActionsContextMenu);
    numbers->addActions({c.move_up, c.move_down, c.insert_channel, c.delete_channels, c.sort_by_rx,
                         c.set_for_selected->menuAction()});
}

void MainWindow::edit_rows(const QString& what, const std::function<Outcome()>& operation, const QList<int>& then)
{
    // The plan is not rearranged under a write or read that works on it.
    if (link_->busy())
        return;
    Outcome result;
    history_->edit(what, [&] { result = operation(); });
    if (!result) {
        show_report(result.detail());
        return;
    }
    grid_->select_rows(then);
}

void MainWindow::move_channels(int step)
{
    const QList<int> rows = grid_->selected_rows();
    edit_rows(step < 0 ? tr("Move Up") : tr("Move Down"),
              [&] { return tarvex::move_channels(plan_, rows, step); }, shifted(rows, step));
}

void MainWindow::insert_channel()
{
    const int row = grid_->selected_rows().first();
    edit_rows(tr("Insert Channel"), [&] { return tarvex::insert_channel(plan_, row); }, {row});
}

void MainWindow::delete_channels()
{
    const QList<int> rows = grid_->selected_rows();
    // The channel that comes up into the place of the first one deleted.
    edit_rows(tr("Delete Channels"), [&] { return tarvex::delete_channels(plan_, rows); },
              {std::min(rows.first(), plan_.channels_in_use() - int(rows.size()) - 1)});
}

void MainWindow::sort_channels()
{
    edit_rows(tr("Sort by Rx Frequency"), [&] { return sort_by_rx_frequency(plan_); }, {});
}

void MainWindow::set_for_selected(GridColumn column)
{
    const QList<int> rows = grid_->selected_rows();
    const GridColumnSpec& spec = column_spec(column);
    // The cell's own choices: a code from the list on offer (an Rx code may
    // be typed too), narrow or wide, a Tx frequency typed.
    QStringList offered;
    if (code_column(column))
        offered = plan_.offered_codes();
    else if (column == GridColumn::Bandwidth)
        offered = {QStringLiteral("narrow"), QStringLiteral("wide")};
    const QString caption = tr("Set for Selected");
    const QString label = tr("%1 for %2 channels:").arg(column_heading(spec.column)).arg(rows.size());
    const std::optional<QString> value = dialogs_->cell_value(this, caption, label, offered,
                                                              plan_.rows[rows.first()].*spec.field,
                                                              column != GridColumn::TxCode);
    if (!value)
        return;
    if (!grid_->accepts(column, *value)) {
        show_report(tr("\"%1\" cannot stand in %2; nothing was set.")
                        .arg(*value, column_heading(spec.column)));
        return;
    }
    edit_rows(caption, [&] { return set_for_channels(plan_, rows, spec.field, *value); }, rows);
}

}  // namespace tarvex
