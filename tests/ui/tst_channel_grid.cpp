// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the plan through the grid and the Channel Edit frame: the typing
// rules of the cells, the code choosers, the bandwidth toggle, the fill
// buttons, the channel count, the region and model choosers and the tab stops.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "grid_cells.h"
#include "ui/list_chooser.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

class ChannelGridTest : public QObject {
    Q_OBJECT
private slots:
    void rx_frequency_typing_data();
    void rx_frequency_typing();
    void enter_moves_on_as_tab_does();
    void other_cells_typing();
    void code_choosers_across_rows_and_columns();
    void rx_chooser_typing_runs_the_refresh();
    void model_switch_changes_the_offered_list();
    void bandwidth_toggle();
    void fill_buttons();
    void fill_with_a_first_frequency_that_is_no_number();
    void channel_count_enables_rows();
    void region_preset();
    void tab_stops();
    void cells_show_text_and_state();
    void screen_readers_find_the_cells();
};

void ChannelGridTest::rx_frequency_typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters dropped") << "45x.0" << "45.0";
    QTest::newRow("nine characters at most") << "4501234567" << "450123456";
    QTest::newRow("points anywhere") << "4..5" << "4..5";
    QTest::newRow("signs and blanks dropped") << "-4 5+e" << "45";
}

void ChannelGridTest::rx_frequency_typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture f;
    GridCell* cell = type_in(f.w().grid(), 6, GridColumn::RxFrequency);
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClicks(cell, typed);
    QCOMPARE(cell->text(), shown);
    // Typing edits the plan at once and runs no refresh.
    QCOMPARE(f.w().plan().rows[6].rx_freq, shown);
    QCOMPARE(f.w().plan().rows[7].rx_freq, QStringLiteral("453.62500"));

    // Pasting obeys the same rules.
    cell->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("46a2.5x625 and more"));
    QTest::keySequence(cell, QKeySequence::Paste);
    QCOMPARE(cell->text(), QStringLiteral("462.5625"));
}

void ChannelGridTest::enter_moves_on_as_tab_does()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    GridCell* editor = type_in(grid, 0, GridColumn::RxFrequency);
    QTRY_VERIFY(has_keyboard(grid, 0, GridColumn::RxFrequency));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid->cell_text(0, GridColumn::RxFrequency), QStringLiteral("450.12500"));
    QVERIFY(has_keyboard(grid, 1, GridColumn::RxFrequency));
    QCOMPARE(editor->text(), QStringLiteral("450.62500"));
    QCOMPARE(editor->selectedText(), editor->text());   // as Tab leaves it: all selected
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(has_keyboard(grid, 2, GridColumn::RxFrequency));

    // Down the Rx column, then down the Tx column, and back again.
    grid->edit_cell(24, GridColumn::RxFrequency);
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(has_keyboard(grid, 0, GridColumn::TxFrequency));
    QTest::keyClick(editor, Qt::Key_Backtab);
    QVERIFY(has_keyboard(grid, 24, GridColumn::RxFrequency));
    // From the bandwidth cell Tab goes to the next row's Tx frequency.
    grid->edit_cell(5, GridColumn::Bandwidth);
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(has_keyboard(grid, 6, GridColumn::TxFrequency));
    // Past the last Tx frequency the keyboard leaves the grid.
    grid->edit_cell(24, GridColumn::TxFrequency);
    QTest::keyClick(editor, Qt::Key_Tab);
    QTRY_VERIFY(!editor->hasFocus());
    // Tab from the chooser before the grid comes in at the first Rx frequency.
    ListChooser* fsk = f.w().controls().fsk_chooser;
    fsk->setFocus();
    QTRY_VERIFY(fsk->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(has_keyboard(grid, 0, GridColumn::RxFrequency));
}

void ChannelGridTest::other_cells_typing()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    ChannelPlan& plan = f.w().plan();

    GridCell* tx = type_in(grid, 2, GridColumn::TxFrequency);
    tx->selectAll();
    QTest::keyClicks(tx, QStringLiteral("abcdefghijk"));
    QCOMPARE(tx->text(), QStringLiteral("abcdefghi"));   // any character, nine at most
    QCOMPARE(plan.rows[2].tx_freq, QStringLiteral("abcdefghi"));

    // Codes take no typing in their cells: the line edit never stands there.
    QVERIFY(!grid->edit_cell(2, GridColumn::TxCode));
    QVERIFY(!grid->edit_cell(2, GridColumn::RxCode));
    QTest::keyClicks(tx, QStringLiteral("D023"));
    QCOMPARE(plan.rows[2].tx_code, QStringLiteral("OFF"));

    // A text put in by the program may be longer than typing allows; typing
    // then adds nothing but may still delete.
    plan.rows[3].rx_freq = QStringLiteral("4500.000000");
    plan.announce_rows(3, 3);
    QCOMPARE(grid->cell_text(3, GridColumn::RxFrequency), QStringLiteral("4500.000000"));
    GridCell* long_rx = type_in(grid, 3, GridColumn::RxFrequency);
    long_rx->end(false);
    QTest::keyClick(long_rx, Qt::Key_5);
    QTest::keyClick(long_rx, Qt::Key_Backspace);
    QCOMPARE(long_rx->text(), QStringLiteral("4500.00000"));
}

void ChannelGridTest::code_choosers_across_rows_and_columns()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    ChannelPlan& plan = f.w().plan();

    click_cell(grid, 3, GridColumn::TxCode);
    ListChooser* tx3 = grid->chooser(3, Side::Tx);
    QVERIFY(tx3 && tx3->isVisible());
    QCOMPARE(QRect(tx3->mapTo(grid, QPoint()), tx3->size()), grid->cell_rect(3, GridColumn::TxCode));
    QCOMPARE(tx3->count(), 100);
    QCOMPARE(tx3->itemText(99), QStringLiteral("D503"));
    QCOMPARE(tx3->currentText(), QStringLiteral("OFF"));
    pick(tx3, QStringLiteral("D023"));
    // The pick stays in the chooser; the field keeps its text until the commit.
    QCOMPARE(plan.rows[3].tx_code, QStringLiteral("OFF"));
    QCOMPARE(grid->cell_text(3, GridColumn::TxCode), QStringLiteral("OFF"));
    // The Tx chooser takes no typing.
    QTest::keyClicks(tx3->lineEdit(), QStringLiteral("I7"));
    QCOMPARE(tx3->currentText(), QStringLiteral("D023"));

    click_cell(grid, 7, GridColumn::RxCode);
    ListChooser* rx7 = grid->chooser(7, Side::Rx);
    QVERIFY(rx7 && rx7->isVisible());
    pick(rx7, QStringLiteral("67.0"));

    // Opening the Tx chooser of row 5 commits row 3; row 7's Rx chooser stays open.
    click_cell(grid, 5, GridColumn::TxCode);
    QVERIFY(!tx3->isVisible());
    QCOMPARE(grid->cell_text(3, GridColumn::TxCode), QStringLiteral("D023"));
    QCOMPARE(plan.rows[3].tx_code, QStringLiteral("D023"));
    QVERIFY(grid->chooser(5, Side::Tx)->isVisible());
    QVERIFY(rx7->isVisible());
    QCOMPARE(plan.rows[7].rx_code, QStringLiteral("OFF"));

    // A click in a frequency cell commits every open chooser.
    click_cell(grid, 0, GridColumn::TxFrequency);
    QVERIFY(!rx7->isVisible());
    QVERIFY(!grid->chooser(5, Side::Tx)->isVisible());
    QCOMPARE(grid->cell_text(7, GridColumn::RxCode), QStringLiteral("67.0"));
    QCOMPARE(plan.rows[7].rx_code, QStringLiteral("67.0"));
    QCOMPARE(plan.rows[5].tx_code, QStringLiteral("OFF"));

    // Re-opening shows the committed code.
    click_cell(grid, 3, GridColumn::TxCode);
    QCOMPARE(tx3->currentText(), QStringLiteral("D023"));
    QCOMPARE(tx3->count(), 100);
}

void ChannelGridTest::rx_chooser_typing_runs_the_refresh()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    ChannelPlan& plan = f.w().plan();
    // A frequency off both rasters, typed but not yet refreshed.
    GridCell* rx = type_in(grid, 4, GridColumn::RxFrequency);
    rx->selectAll();
    QTest::keyClicks(rx, QStringLiteral("450.00300"));

    click_cell(grid, 9, GridColumn::RxCode);
    ListChooser* chooser = grid->chooser(9, Side::Rx);
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), QStringLiteral("D999"));
    QCOMPARE(chooser->currentText(), QStringLiteral("D999"));
    // The typed text ran the refresh: the frequency moved down onto the raster.
    QCOMPARE(rx->text(), QStringLiteral("450.00000"));
    QCOMPARE(plan.rows[9].rx_code, QStringLiteral("OFF"));

    click_cell(grid, 0, GridColumn::RxFrequency);
    QCOMPARE(plan.rows[9].rx_code, QStringLiteral("D999"));
    QCOMPARE(grid->cell_text(9, GridColumn::RxCode), QStringLiteral("D999"));
}

void ChannelGridTest::model_switch_changes_the_offered_list()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    click_cell(grid, 2, GridColumn::TxCode);
    pick(grid->chooser(2, Side::Tx), QStringLiteral("D023"));
    click_cell(grid, 0, GridColumn::RxFrequency);
    QCOMPARE(f.w().plan().rows[2].tx_code, QStringLiteral("D023"));

    pick(f.w().controls().model_chooser, QStringLiteral("2:Professional"));
    // Every code is back to "OFF" and the choosers offer the Professional list.
    QCOMPARE(grid->cell_text(2, GridColumn::TxCode), QStringLiteral("OFF"));
    click_cell(grid, 9, GridColumn::TxCode);
    ListChooser* tx9 = grid->chooser(9, Side::Tx);
    QCOMPARE(tx9->count(), 266);
    QCOMPARE(tx9->itemText(161), QStringLiteral("I023"));

    pick(f.w().controls().model_chooser, QStringLiteral("1:Normal"));
    QVERIFY(!tx9->isVisible());   // the switch closed it
    click_cell(grid, 9, GridColumn::TxCode);
    QCOMPARE(tx9->count(), 100);
}

void ChannelGridTest::bandwidth_toggle()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        click_cell(grid, 11, GridColumn::Bandwidth);
        seen.append(grid->cell_text(11, GridColumn::Bandwidth));
    }
    QCOMPARE(seen, (QStringList{"wide", "narrow", "wide"}));
    QCOMPARE(f.w().plan().rows[11].bandwidth, QStringLiteral("wide"));

    // Any other text, "WIDE" included, becomes "wide".
    GridCell* cell = grid->editor();
    QVERIFY(has_keyboard(grid, 11, GridColumn::Bandwidth));
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("WIDE"));
    QCOMPARE(f.w().plan().rows[11].bandwidth, QStringLiteral("WIDE"));
    click_cell(grid, 11, GridColumn::Bandwidth);
    QCOMPARE(cell->text(), QStringLiteral("wide"));
}

void ChannelGridTest::fill_buttons()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    const MainWindowControls& c = w.controls();

    QTest::mouseClick(c.rx_fill_button, Qt::LeftButton);
    QCOMPARE(grid->cell_text(0, GridColumn::RxFrequency), QStringLiteral("450.12500"));
    QCOMPARE(grid->cell_text(1, GridColumn::RxFrequency), QStringLiteral("450.22500"));
    QCOMPARE(grid->cell_text(24, GridColumn::RxFrequency), QStringLiteral("452.52500"));
    QCOMPARE(grid->cell_text(24, GridColumn::TxFrequency), QStringLiteral("462.12500"));

    pick(c.freq_step, QStringLiteral("900"));
    QCOMPARE(w.plan().freq_step, QStringLiteral("900"));
    QTest::mouseClick(c.rx_fill_button, Qt::LeftButton);
    QCOMPARE(grid->cell_text(24, GridColumn::RxFrequency), QStringLiteral("471.72500"));

    // "Tx" fills the Tx column from its own first row, also beyond the channel count.
    pick(c.channel_count, QStringLiteral("5"));
    QTest::mouseClick(c.tx_fill_button, Qt::LeftButton);
    QCOMPARE(grid->cell_text(24, GridColumn::TxFrequency), QStringLiteral("471.72500"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void ChannelGridTest::fill_with_a_first_frequency_that_is_no_number()
{
    WindowFixture f;
    MainWindow& w = f.w();
    GridCell* first = type_in(w.grid(), 0, GridColumn::TxFrequency);
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("abc"));
    const ChannelPlan before = w.plan();
    QTest::mouseClick(w.controls().tx_fill_button, Qt::LeftButton);
    QCOMPARE(w.plan(), before);
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().caption, QStringLiteral("NOTE"));
    QVERIFY(w.isVisible());
}

void ChannelGridTest::channel_count_enables_rows()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    pick(w.controls().channel_count, QStringLiteral("10"));
    QCOMPARE(w.plan().channel_count, QStringLiteral("10"));
    for (int i = 0; i < kRowCount; ++i) {
        for (int c = 0; c < kGridColumns; ++c)
            QCOMPARE(grid->row_enabled(i), i < 10);
    }
    // A disabled row's cells take no clicks.
    click_cell(grid, 12, GridColumn::TxCode);
    QVERIFY(!grid->chooser(12, Side::Tx));
    click_cell(grid, 12, GridColumn::Bandwidth);
    QCOMPARE(w.plan().rows[12].bandwidth, QStringLiteral("narrow"));

    pick(w.controls().channel_count, QStringLiteral("25"));
    QVERIFY(grid->row_enabled(24));
}

void ChannelGridTest::region_preset()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    // Channel 23 is wide before; rows beyond the preset keep what they hold.
    click_cell(grid, 22, GridColumn::Bandwidth);
    pick(w.controls().region_chooser, QStringLiteral("1:USA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("USA"));
    QCOMPARE(w.controls().channel_count->currentText(), QStringLiteral("22"));
    QCOMPARE(grid->cell_text(0, GridColumn::RxFrequency), QStringLiteral("462.56250"));
    QCOMPARE(grid->cell_text(21, GridColumn::TxFrequency), QStringLiteral("462.72500"));
    QCOMPARE(grid->cell_text(22, GridColumn::Bandwidth), QStringLiteral("wide"));
    QVERIFY(grid->row_enabled(21));
    QVERIFY(!grid->row_enabled(22));

    pick(w.controls().region_chooser, QStringLiteral("4:custom"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Custom"));
    QCOMPARE(grid->cell_text(24, GridColumn::RxFrequency), QStringLiteral("412.12500"));
    QVERIFY(grid->row_enabled(24));
    QCOMPARE(w.plan().settings.region_index, qint16(3));
}

void ChannelGridTest::tab_stops()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    auto in_tab_order = [grid](int, GridColumn column) {
        return grid->tab_stops(column == GridColumn::RxFrequency ? Side::Rx : Side::Tx);
    };
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(Side::Rx, false);
    grid->set_tab_stops(Side::Tx, false);
    // A click in a Tx frequency cell puts back the Rx column only.
    click_cell(grid, 4, GridColumn::TxFrequency);
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));
    QVERIFY(!in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(Side::Rx, false);
    double_click_cell(grid, 4, GridColumn::RxFrequency);
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));

    // A double-click on the window's background puts back both columns.
    QWidget* background = w.centralWidget();
    const QPoint corner =
        background->mapTo(&w, QPoint(background->width() - 2, background->height() - 2));
    QTest::mouseDClick(&w, Qt::LeftButton, {}, corner);
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(Side::Tx, false);
    pick(w.controls().region_chooser, QStringLiteral("2:CHINA"));
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));
}


void ChannelGridTest::cells_show_text_and_state()
{
    // The grid paints its cells: each must show its own text and its row's
    // state, and the cell being edited is the style's line edit.
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    const auto picture = [grid](int row, GridColumn column) {
        return grid->grab(grid->cell_rect(row, column)).toImage();
    };
    QCOMPARE(picture(3, GridColumn::RxCode), picture(4, GridColumn::RxCode));   // both "OFF"
    QVERIFY(picture(3, GridColumn::RxFrequency) != picture(4, GridColumn::RxFrequency));

    pick(w.controls().channel_count, QStringLiteral("3"));
    QCOMPARE(picture(4, GridColumn::Bandwidth), picture(5, GridColumn::Bandwidth));
    QVERIFY(picture(2, GridColumn::Bandwidth) != picture(3, GridColumn::Bandwidth));

    // The line edit away from the keyboard looks like any other cell.
    QCOMPARE(grid->current_cell(), (GridCellPos{0, GridColumn::RxFrequency}));
    const QImage quiet = picture(1, GridColumn::TxFrequency);
    type_in(grid, 1, GridColumn::TxFrequency);
    QVERIFY(picture(1, GridColumn::TxFrequency) != quiet);
    grid->edit_cell(2, GridColumn::TxFrequency);
    grid->editor()->clearFocus();
    grid->editor()->deselect();
    QCOMPARE(picture(1, GridColumn::TxFrequency), quiet);
}

// The name of the first header cell. Qt makes new header cells for each such
// question and leaves them to the asker (a screen reader's bridge registers
// them): they are handed to the accessibility cache, which deletes them.
static QString header_name(const QList<QAccessibleInterface*>& cells)
{
    QString name = cells.isEmpty() ? QString() : cells.first()->text(QAccessible::Name);
    for (QAccessibleInterface* header : cells)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    return name;
}

void ChannelGridTest::screen_readers_find_the_cells()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(view);
    QCOMPARE(view->role(), QAccessible::Table);
    QAccessibleTableInterface* table = view->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), kRowCount);
    QCOMPARE(table->columnCount(), kGridColumns);
    QAccessibleInterface* cell = table->cellAt(2, int(GridColumn::TxFrequency));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("451.12500"));
    // A screen reader names the cell by its column caption and channel number.
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QCOMPARE(header_name(place->columnHeaderCells()), QStringLiteral("Tx Frequency"));
    QCOMPARE(header_name(place->rowHeaderCells()), QStringLiteral("3"));
    QCOMPARE(cell->rect().size(), grid->cell_rect(2, GridColumn::TxFrequency).size());
    QVERIFY(cell->state().focusable);

    // The text follows the plan, and a switched-off row's cells cannot be reached.
    click_cell(grid, 2, GridColumn::Bandwidth);
    QCOMPARE(table->cellAt(2, int(GridColumn::Bandwidth))->text(QAccessible::Name),
             QStringLiteral("wide"));
    pick(w.controls().channel_count, QStringLiteral("2"));
    QVERIFY(!table->cellAt(2, int(GridColumn::TxFrequency))->state().focusable);
}

QTEST_MAIN(ChannelGridTest)
#include "tst_channel_grid.moc"
