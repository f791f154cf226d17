// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu: undo and redo of the plan's edits, copy and paste of cells.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QUndoStack>

#include "ui/channel_grid.h"
#include "ui/channel_table_model.h"
#include "ui/grid_cell.h"
#include "ui/main_window.h"
#include "ui/plan_history.h"

namespace tarvex {

void MainWindow::build_edit_menu(QMenu* menu)
{
    QUndoStack* stack = history_->stack();
    MainWindowControls& c = controls_;
    c.undo = translated(menu->addAction(QString(), history_, &PlanHistory::undo), QT_TR_NOOP("Undo"));
    c.undo->setShortcut(QKeySequence::Undo);
    c.undo->setEnabled(false);
    connect(stack, &QUndoStack::canUndoChanged, c.undo, &QAction::setEnabled);
    c.redo = translated(menu->addAction(QString(), history_, &PlanHistory::redo), QT_TR_NOOP("Redo"));
    c.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                          QKeySequence(Qt::CTRL | Qt::Key_Y)});
    c.redo->setEnabled(false);
    connect(stack, &QUndoStack::canRedoChanged, c.redo, &QAction::setEnabled);
    // What a step undoes shows where a menu shows tips (the status bar).
    connect(stack, &QUndoStack::undoTextChanged, c.undo, &QAction::setStatusTip);
    connect(stack, &QUndoStack::redoTextChanged, c.redo, &QAction::setStatusTip);
    menu->addSeparator();
    c.copy = translated(menu->addAction(QString(), this, &MainWindow::copy), QT_TR_NOOP("Copy"));
    c.copy->setShortcut(QKeySequence::Copy);
    c.paste = translated(menu->addAction(QString(), this, &MainWindow::paste), QT_TR_NOOP("Paste"));
    c.paste->setShortcut(QKeySequence::Paste);
    build_row_entries(menu);
}

void MainWindow::copy()
{
    // Text being typed is copied as any line edit's; otherwise the grid's cells.
    if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        edit->copy();
        return;
    }
    grid_->copy();
}

void MainWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == grid_->editor()) {
        grid_->editor()->paste_typed();   // the cell's typing rule applies
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->paste();
        return;
    }
    grid_->paste();
}

void MainWindow::mark_cells(const QList<GridCellPos>& cells)
{
    grid_->table()->mark_cells(cells);
}

}  // namespace tarvex
