// SPDX-License-Identifier: GPL-3.0-or-later
// Editing as in any table editor: every edit of the grid and the top row is
// one step of undo and redo, an Open clears the history, and cells copy and
// paste as tab-separated text through the same typing rules as typing.

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include "file/channel_file.h"
#include "grid_cells.h"
#include "ui/channel_table_model.h"
#include "ui/plan_history.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

using Action = std::function<void(WindowFixture&)>;
// QTest keeps the cells of its data table as QVariant, so a std::function needs this declaration
// before addColumn and QFETCH can carry it from a data row into the test.
Q_DECLARE_METATYPE(Action)

class GridEditingTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills the
    // table, then the test runs once per row. Renaming one without the other breaks the pair.
    void each_edit_is_one_step_data();
    void each_edit_is_one_step();
    void shortcuts_and_open_clear();
    void paste_data();
    void paste();
    void copy_of_rows_pastes_back();
};

// Each row is handed a fresh window and has to change its plan, since the test rejects an action
// that leaves the plan equal to the one at start-up.
void GridEditingTest::each_edit_is_one_step_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("typing a frequency") << Action([](WindowFixture& f) {
        // The old text is selected first so that the keys replace it instead of joining it. Five
        // key presses follow, and they have to merge into a single step of undo.
        GridCell* cell = type_in(f.w().grid(), 3, GridColumn::TxFrequency);
        cell->selectAll();
        QTest::keyClicks(cell, QStringLiteral("461.5"));
    });
    QTest::newRow("opening a code chooser and picking") << Action([](WindowFixture& f) {
        // A row has no chooser until its cell is clicked, so the click must come before chooser()
        // is asked for one. Opening it must not count as an edit: click and pick together may give
        // one step.
        click_cell(f.w().grid(), 4, GridColumn::TxCode);
        pick(f.w().grid()->chooser(4, Side::Tx), QStringLiteral("D023"));
    });
    QTest::newRow("bandwidth toggle") << Action([](WindowFixture& f) {
        click_cell(f.w().grid(), 8, GridColumn::Bandwidth);
    });
    QTest::newRow("fill button") << Action([](WindowFixture& f) {
        QTest::mouseClick(f.w().controls().rx_fill_button, Qt::LeftButton);
    });
    QTest::newRow("region preset") << Action([](WindowFixture& f) {
        pick(f.w().controls().region_chooser, QStringLiteral("2:CHINA"));
    });
    QTest::newRow("model switch") << Action([](WindowFixture& f) {
        pick(f.w().controls().model_chooser, QStringLiteral("2:Professional"));
    });
    QTest::newRow("channel count") << Action([](WindowFixture& f) {
        pick(f.w().controls().channel_count, QStringLiteral("7"));
    });
    QTest::newRow("a setting") << Action([](WindowFixture& f) {
        pick(f.w().controls().fsk_chooser, QStringLiteral("ON"));
    });
}

void GridEditingTest::each_edit_is_one_step()
{
    QFETCH(Action, action);
    WindowFixture f;
    MainWindow& w = f.w();
    // Copied by value, so that it still holds the old state after the action has changed the
    // window's plan.
    const ChannelPlan before = w.plan();
    action(f);
    const ChannelPlan after = w.plan();
    QVERIFY(after != before);
    QCOMPARE(w.history().stack()->count(), 1);

    w.controls().undo->trigger();
    QCOMPARE(w.plan(), before);
    // The window shows what the plan holds again.
    QCOMPARE(w.controls().channel_count->currentText(), before.channel_count);
    // Comparing plans alone would miss a window that restores its data but not its widgets.
    // Frequencies, row states and choosers are therefore read back from the screen as well.
    QCOMPARE(w.controls().model_chooser->currentText(), before.settings.model);
    for (int row = 0; row < kRowCount; ++row) {
        QCOMPARE(w.grid()->cell_text(row, GridColumn::TxFrequency), before.rows[row].tx_freq);
        QCOMPARE(w.grid()->row_enabled(row), before.rows[row].enabled);
    }
    w.controls().redo->trigger();
    QCOMPARE(w.plan(), after);
    QCOMPARE(w.controls().region_chooser->currentText(), after.settings.region_text);
}

void GridEditingTest::shortcuts_and_open_clear()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    // Two steps are made here, the typed frequency of row 0 and then the bandwidth of row 1. The
    // key presses below are all sent to the frequency cell, although one of the steps belongs to
    // another cell.
    GridCell* cell = type_in(grid, 0, GridColumn::RxFrequency);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("455"));
    click_cell(grid, 1, GridColumn::Bandwidth);
    QCOMPARE(w.history().stack()->count(), 2);

    // Ctrl+Z in the cell undoes the window's step, not the line edit's.
    QTest::keySequence(cell, QKeySequence::Undo);
    // Undo takes the steps back last one first: the bandwidth returns to narrow while row 0 still
    // holds 455, and the second undo brings back 450.12500.
    QCOMPARE(w.plan().rows[1].bandwidth, QStringLiteral("narrow"));
    QTest::keySequence(cell, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(w.plan().rows[0].rx_freq, QStringLiteral("450.12500"));
    QCOMPARE(grid->cell_text(0, GridColumn::RxFrequency), QStringLiteral("450.12500"));
    // Ctrl+Y and Ctrl+Shift+Z both have to redo. They run in the order of the edits, so the
    // frequency comes back before the bandwidth.
    QTest::keySequence(cell, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(w.plan().rows[0].rx_freq, QStringLiteral("455"));
    QTest::keySequence(cell, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(w.plan().rows[1].bandwidth, QStringLiteral("wide"));

    // A plan opened from a file starts a new history.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.txt"));
    ChannelPlan saved;
    QVERIFY(save_channel_file(path, saved).ok());
    f.dialogs.file_names = {path};
    QTest::mouseClick(w.controls().open_button, Qt::LeftButton);
    // Both steps had been redone before the Open, so a count of 0 shows that they were dropped and
    // that the opened plan was not pushed as a step of its own.
    QCOMPARE(w.history().stack()->count(), 0);
    QVERIFY(!w.controls().undo->isEnabled());
}

// A pasted value goes where typing or picking could put it: a frequency as
// its cell's typing allows, a code from the list on offer, a bandwidth of the
// two a click toggles between.
void GridEditingTest::paste_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<GridColumn>("column");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("rx_freq_of_row_2_and_3");
    QTest::addColumn<QStringList>("codes_and_band_of_row_2");
    QTest::addColumn<QStringList>("report");   // what the status panel says was left out; none: the port
    // What row 2 holds in a default plan. Rows count from 0 and channels from 1, so row 2 is
    // channel 3 in the reports.
    const QStringList untouched{"OFF", "OFF", "narrow"};
    // The defaults of these rows follow 450.125 + 0.5 * row: 451.125 for row 2 and 451.625 for row
    // 3.
    const QStringList rows_2_3{"451.12500", "451.62500"};
    const auto refused = [](const QString& value) {
        return QStringList{QStringLiteral("Not pasted: \"%1\" for channel 3").arg(value)};
    };
    // The five values of a line fill the columns from Rx frequency to bandwidth. Lines may end in
    // CR LF, and the line break at the very end must not count as one more, empty row: no report
    // is expected.
    QTest::newRow("a block of two rows")
        << 2 << GridColumn::RxFrequency
        << QStringLiteral("451.00000\tOFF\t461.00000\tD023\twide\r\n452.5\t67.0\t462\tOFF\tnarrow\r\n")
        << QStringList{"451.00000", "452.5"} << QStringList{"OFF", "D023", "wide"} << QStringList();
    // 4x1 and D999 are refused, which makes the two values of the report, and the first of them is
    // named. The paste goes on past a refusal, so 452 still reaches channel 4.
    QTest::newRow("refused values are left out")
        << 2 << GridColumn::RxFrequency << QStringLiteral("4x1\tOFF\t461\tD999\n452\n")
        << QStringList{"451.12500", "452"} << untouched
        << QStringList{"2 values not pasted, the first \"4x1\" for channel 3"};
    // The long value is refused whole rather than cut to fit, so channel 3 keeps 451.12500.
    QTest::newRow("too long for the cell")
        << 2 << GridColumn::RxFrequency << QStringLiteral("451.1234567\n452\n")
        << QStringList{"451.12500", "452"} << untouched << refused("451.1234567");
    // The test sets five channels, so row 4 is the last one in use. The 1 lands there and the 2 is
    // turned away at channel 6.
    QTest::newRow("rows beyond the count take nothing")
        << 4 << GridColumn::RxFrequency << QStringLiteral("1\n2\n")
        << rows_2_3 << untouched << QStringList{"Not pasted: \"2\" for channel 6"};
    // From the Tx code there is one more column, the bandwidth. The third value has no cell to go
    // to and is counted instead of being named.
    QTest::newRow("the edge of the grid cuts a block, and says so")
        << 2 << GridColumn::TxCode << QStringLiteral("D023\twide\textra\n")
        << rows_2_3 << QStringList{"OFF", "D023", "wide"}
        << QStringList{"1 value beyond the last column not pasted."};
    QTest::newRow("an Rx code of the list")
        << 2 << GridColumn::RxCode << QStringLiteral("D503\n") << rows_2_3
        << QStringList{"D503", "OFF", "narrow"} << QStringList();
    QTest::newRow("an inverted Rx code in a Normal plan")
        << 2 << GridColumn::RxCode << QStringLiteral("I023\n") << rows_2_3 << untouched << refused("I023");
    QTest::newRow("an Rx code the Normal list does not offer")
        << 2 << GridColumn::RxCode << QStringLiteral("D754") << rows_2_3 << untouched << refused("D754");
    // The bandwidth must be spelt just as the plan spells it, so a capital letter is enough for a
    // refusal. The code to its left is taken all the same.
    QTest::newRow("bandwidth Wide")
        << 2 << GridColumn::TxCode << QStringLiteral("D023\tWide\n") << rows_2_3
        << QStringList{"OFF", "D023", "narrow"} << refused("Wide");
    QTest::newRow("bandwidth W")
        << 2 << GridColumn::TxCode << QStringLiteral("D023\tW\n") << rows_2_3
        << QStringList{"OFF", "D023", "narrow"} << refused("W");
    // The tab before the line end makes a second value with nothing in it. It is refused like a
    // wrong word and does not pass for "leave this cell alone".
    QTest::newRow("empty bandwidth")
        << 2 << GridColumn::TxCode << QStringLiteral("D023\t\n") << rows_2_3
        << QStringList{"OFF", "D023", "narrow"} << refused("");
    // 30 rows from a spreadsheet at channel 1: the grid ends at channel 25.
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty.append(QStringLiteral("%1").arg(440 + i));
    // Of the values 440 to 469, the first five fill channels 1 to 5, which puts 442 and 443 into
    // channels 3 and 4. The next twenty, from 445 on, meet channels 6 to 25, which are not in use.
    // The last five have no row at all.
    QTest::newRow("rows beyond channel 25")
        << 0 << GridColumn::RxFrequency << thirty.join(u'\n') << QStringList{"442", "443"} << untouched
        << QStringList{"20 values not pasted, the first \"445\" for channel 6 ",
                       " 5 rows beyond channel 25 not pasted."};
}

void GridEditingTest::paste()
{
    QFETCH(int, row);
    QFETCH(GridColumn, column);
    QFETCH(QString, clipboard);
    WindowFixture f;
    MainWindow& w = f.w();
    pick(w.controls().channel_count, QStringLiteral("5"));
    w.history().clear();
    // Read before the stray paste below puts its own report into the status panel. A paste without
    // refusals has to bring this text back.
    const QString port_status = w.status_text();
    // A report of an earlier paste is no word about this one.
    w.grid()->paste_text(QStringLiteral("4x1"));
    QApplication::clipboard()->setText(clipboard);
    // The cell to paste at is the one last clicked.
    click_cell(w.grid(), row, column);
    // A click can itself be an edit, as on a bandwidth cell, and so was the choice of the count.
    // The history is emptied and the plan copied after them, so that what follows measures the
    // paste alone.
    w.history().clear();
    const ChannelPlan before = w.plan();
    w.controls().paste->trigger();

    QFETCH(QStringList, rx_freq_of_row_2_and_3);
    QFETCH(QStringList, codes_and_band_of_row_2);
    QFETCH(QStringList, report);
    const ChannelPlan& plan = w.plan();
    // The extra parentheses keep the commas of the braced list from being read as further
    // arguments of the macro.
    QCOMPARE((QStringList{plan.rows[2].rx_freq, plan.rows[3].rx_freq}), rx_freq_of_row_2_and_3);
    QCOMPARE((QStringList{plan.rows[2].rx_code, plan.rows[2].tx_code, plan.rows[2].bandwidth}),
             codes_and_band_of_row_2);
    // Channel 6 lies just past the five in use and must keep its default, 450.125 + 0.5 * 5, in
    // every row of the table.
    QCOMPARE(plan.rows[5].rx_freq, QStringLiteral("452.62500"));
    if (report.isEmpty())
        QCOMPARE(w.status_text(), port_status);
    for (const QString& words : report)
        QVERIFY2(w.status_text().contains(words), qPrintable(w.status_text()));
    // A paste is one step, and one that changed nothing is none.
    QCOMPARE(w.history().stack()->count(), plan == before ? 0 : 1);
}

void GridEditingTest::copy_of_rows_pastes_back()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    // Makes row 1 wide, so that the two copied rows differ in more than their frequencies.
    click_cell(grid, 1, GridColumn::Bandwidth);
    // Rows 1 and 2 selected by their channel numbers, copied, pasted at row 10.
    grid->selectRow(1);
    // Select without a clearing flag adds row 2 to the row already selected, and Rows widens the
    // one index to the whole row.
    grid->selectionModel()->select(grid->table()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->setFocus();
    w.controls().copy->trigger();
    // The channel number is not copied: a line starts with the Rx frequency, so it can be pasted
    // at another channel.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("450.62500\tOFF\t450.62500\tOFF\twide\n"
                            "451.12500\tOFF\t451.12500\tOFF\tnarrow\n"));
    grid->clearSelection();
    // A channel number alone is selected as the target. The values still start at the Rx
    // frequency, as the bandwidth found in its own column shows.
    grid->selectionModel()->select(grid->table()->index(10, 0), QItemSelectionModel::Select);
    w.controls().paste->trigger();
    QCOMPARE(w.plan().rows[10].bandwidth, QStringLiteral("wide"));
    QCOMPARE(w.plan().rows[11].rx_freq, QStringLiteral("451.12500"));
    // Two rows were copied, so row 12 keeps its default of 450.125 + 0.5 * 12. Row 11 would hold
    // 455.62500 had the paste missed it.
    QCOMPARE(w.plan().rows[12].rx_freq, QStringLiteral("456.12500"));

    // Marked cells (a comparison with the radio, say) read as marked.
    w.mark_cells({{10, GridColumn::Bandwidth}});
    QVERIFY(grid->table()->cell({10, GridColumn::Bandwidth}).data(ChannelTableModel::MarkedRole).toBool());
    QVERIFY(!grid->table()->cell({11, GridColumn::Bandwidth}).data(ChannelTableModel::MarkedRole).toBool());
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(GridEditingTest)
#include "tst_grid_editing.moc"
