// Editing the plan through the grid and the Channel Edit frame: the typing
// rules of the cells, the code choosers, the bandwidth toggle, the fill
// buttons, the channel count, the region and model choosers and the tab stops.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

}  // namespace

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
    GridCell* cell = f.w().grid()->cell(6, GridColumn::RxFrequency);
    cell->setFocus();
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
    GridCell* first = grid->cell(0, GridColumn::RxFrequency);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->text(), QStringLiteral("450.12500"));
    QTRY_VERIFY(grid->cell(1, GridColumn::RxFrequency)->hasFocus());
    QTest::keyClick(grid->cell(1, GridColumn::RxFrequency), Qt::Key_Tab);
    QTRY_VERIFY(grid->cell(2, GridColumn::RxFrequency)->hasFocus());
}

void ChannelGridTest::other_cells_typing()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    ChannelPlan& plan = f.w().plan();

    GridCell* tx = grid->cell(2, GridColumn::TxFrequency);
    tx->setFocus();
    tx->selectAll();
    QTest::keyClicks(tx, QStringLiteral("abcdefghijk"));
    QCOMPARE(tx->text(), QStringLiteral("abcdefghi"));   // any character, nine at most
    QCOMPARE(plan.rows[2].tx_freq, QStringLiteral("abcdefghi"));

    GridCell* tx_code = grid->cell(2, GridColumn::TxCode);
    QTest::keyClicks(tx_code, QStringLiteral("D023"));
    QCOMPARE(tx_code->text(), QStringLiteral("OFF"));
    QCOMPARE(plan.rows[2].tx_code, QStringLiteral("OFF"));

    // A text put in by the program may be longer than typing allows; typing
    // then adds nothing but may still delete.
    plan.rows[3].rx_freq = QStringLiteral("4500.000000");
    f.w().render();
    GridCell* long_rx = grid->cell(3, GridColumn::RxFrequency);
    QCOMPARE(long_rx->text(), QStringLiteral("4500.000000"));
    long_rx->setFocus();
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

    click(grid->cell(3, GridColumn::TxCode));
    ListChooser* tx3 = grid->chooser(3, CodeColumn::Tx);
    QVERIFY(tx3 && tx3->isVisible());
    QVERIFY(!grid->cell(3, GridColumn::TxCode)->isVisible());
    QCOMPARE(tx3->count(), 100);
    QCOMPARE(tx3->itemText(99), QStringLiteral("D503"));
    QCOMPARE(tx3->currentText(), QStringLiteral("OFF"));
    pick(tx3, QStringLiteral("D023"));
    // The pick stays in the chooser; the field keeps its text until the commit.
    QCOMPARE(plan.rows[3].tx_code, QStringLiteral("OFF"));
    QCOMPARE(grid->cell(3, GridColumn::TxCode)->text(), QStringLiteral("OFF"));
    // The Tx chooser takes no typing.
    QTest::keyClicks(tx3->lineEdit(), QStringLiteral("I7"));
    QCOMPARE(tx3->currentText(), QStringLiteral("D023"));

    click(grid->cell(7, GridColumn::RxCode));
    ListChooser* rx7 = grid->chooser(7, CodeColumn::Rx);
    QVERIFY(rx7 && rx7->isVisible());
    pick(rx7, QStringLiteral("67.0"));

    // Opening the Tx chooser of row 5 commits row 3; row 7's Rx chooser stays open.
    click(grid->cell(5, GridColumn::TxCode));
    QVERIFY(!tx3->isVisible());
    QVERIFY(grid->cell(3, GridColumn::TxCode)->isVisible());
    QCOMPARE(grid->cell(3, GridColumn::TxCode)->text(), QStringLiteral("D023"));
    QCOMPARE(plan.rows[3].tx_code, QStringLiteral("D023"));
    QVERIFY(grid->chooser(5, CodeColumn::Tx)->isVisible());
    QVERIFY(rx7->isVisible());
    QCOMPARE(plan.rows[7].rx_code, QStringLiteral("OFF"));

    // A click in a frequency cell commits every open chooser.
    click(grid->cell(0, GridColumn::TxFrequency));
    QVERIFY(!rx7->isVisible());
    QVERIFY(!grid->chooser(5, CodeColumn::Tx)->isVisible());
    QCOMPARE(grid->cell(7, GridColumn::RxCode)->text(), QStringLiteral("67.0"));
    QCOMPARE(plan.rows[7].rx_code, QStringLiteral("67.0"));
    QCOMPARE(plan.rows[5].tx_code, QStringLiteral("OFF"));

    // Re-opening shows the committed code.
    click(grid->cell(3, GridColumn::TxCode));
    QCOMPARE(tx3->currentText(), QStringLiteral("D023"));
    QCOMPARE(tx3->count(), 100);
}

void ChannelGridTest::rx_chooser_typing_runs_the_refresh()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    ChannelPlan& plan = f.w().plan();
    // A frequency off both rasters, typed but not yet refreshed.
    GridCell* rx = grid->cell(4, GridColumn::RxFrequency);
    rx->setFocus();
    rx->selectAll();
    QTest::keyClicks(rx, QStringLiteral("450.00300"));

    click(grid->cell(9, GridColumn::RxCode));
    ListChooser* chooser = grid->chooser(9, CodeColumn::Rx);
    chooser->lineEdit()->selectAll();
    QTest::keyClicks(chooser->lineEdit(), QStringLiteral("D999"));
    QCOMPARE(chooser->currentText(), QStringLiteral("D999"));
    // The typed text ran the refresh: the frequency moved down onto the raster.
    QCOMPARE(rx->text(), QStringLiteral("450.00000"));
    QCOMPARE(plan.rows[9].rx_code, QStringLiteral("OFF"));

    click(grid->cell(0, GridColumn::RxFrequency));
    QCOMPARE(plan.rows[9].rx_code, QStringLiteral("D999"));
    QCOMPARE(grid->cell(9, GridColumn::RxCode)->text(), QStringLiteral("D999"));
}

void ChannelGridTest::model_switch_changes_the_offered_list()
{
    WindowFixture f;
    ChannelGrid* grid = f.w().grid();
    click(grid->cell(2, GridColumn::TxCode));
    pick(grid->chooser(2, CodeColumn::Tx), QStringLiteral("D023"));
    click(grid->cell(0, GridColumn::RxFrequency));
    QCOMPARE(f.w().plan().rows[2].tx_code, QStringLiteral("D023"));

    pick(f.w().controls().Combo4, QStringLiteral("2:Professional"));
    // Every code is back to "OFF" and the choosers offer the Professional list.
    QCOMPARE(grid->cell(2, GridColumn::TxCode)->text(), QStringLiteral("OFF"));
    click(grid->cell(9, GridColumn::TxCode));
    ListChooser* tx9 = grid->chooser(9, CodeColumn::Tx);
    QCOMPARE(tx9->count(), 266);
    QCOMPARE(tx9->itemText(161), QStringLiteral("I023"));

    pick(f.w().controls().Combo4, QStringLiteral("1:Normal"));
    QVERIFY(!tx9->isVisible());   // the switch closed it
    click(grid->cell(9, GridColumn::TxCode));
    QCOMPARE(tx9->count(), 100);
}

void ChannelGridTest::bandwidth_toggle()
{
    WindowFixture f;
    GridCell* cell = f.w().grid()->cell(11, GridColumn::Bandwidth);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        click(cell);
        seen.append(cell->text());
    }
    QCOMPARE(seen, (QStringList{"wide", "narrow", "wide"}));
    QCOMPARE(f.w().plan().rows[11].bandwidth, QStringLiteral("wide"));

    // Any other text, "WIDE" included, becomes "wide".
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("WIDE"));
    QCOMPARE(f.w().plan().rows[11].bandwidth, QStringLiteral("WIDE"));
    click(cell);
    QCOMPARE(cell->text(), QStringLiteral("wide"));
}

void ChannelGridTest::fill_buttons()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    const MainWindowControls& c = w.controls();

    QTest::mouseClick(c.Command9, Qt::LeftButton);
    QCOMPARE(grid->cell(0, GridColumn::RxFrequency)->text(), QStringLiteral("450.12500"));
    QCOMPARE(grid->cell(1, GridColumn::RxFrequency)->text(), QStringLiteral("450.22500"));
    QCOMPARE(grid->cell(24, GridColumn::RxFrequency)->text(), QStringLiteral("452.52500"));
    QCOMPARE(grid->cell(24, GridColumn::TxFrequency)->text(), QStringLiteral("462.12500"));

    pick(c.freq_step, QStringLiteral("900"));
    QCOMPARE(w.plan().freq_step, QStringLiteral("900"));
    QTest::mouseClick(c.Command9, Qt::LeftButton);
    QCOMPARE(grid->cell(24, GridColumn::RxFrequency)->text(), QStringLiteral("471.72500"));

    // "Tx" fills the Tx column from its own first row, also beyond the channel count.
    pick(c.channel_count, QStringLiteral("5"));
    QTest::mouseClick(c.Command10, Qt::LeftButton);
    QCOMPARE(grid->cell(24, GridColumn::TxFrequency)->text(), QStringLiteral("471.72500"));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void ChannelGridTest::fill_with_a_first_frequency_that_is_no_number()
{
    WindowFixture f;
    MainWindow& w = f.w();
    GridCell* first = w.grid()->cell(0, GridColumn::TxFrequency);
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("abc"));
    const ChannelPlan before = w.plan();
    QTest::mouseClick(w.controls().Command10, Qt::LeftButton);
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
            QCOMPARE(grid->cell(i, GridColumn(c))->isEnabled(), i < 10);
    }
    // A disabled row's cells take no clicks.
    click(grid->cell(12, GridColumn::TxCode));
    QVERIFY(!grid->chooser(12, CodeColumn::Tx));
    click(grid->cell(12, GridColumn::Bandwidth));
    QCOMPARE(w.plan().rows[12].bandwidth, QStringLiteral("narrow"));

    pick(w.controls().channel_count, QStringLiteral("25"));
    QVERIFY(grid->cell(24, GridColumn::RxFrequency)->isEnabled());
}

void ChannelGridTest::region_preset()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    // Channel 23 is wide before; rows beyond the preset keep what they hold.
    click(grid->cell(22, GridColumn::Bandwidth));
    pick(w.controls().Combo1, QStringLiteral("1:USA"));
    QCOMPARE(w.windowTitle(), QStringLiteral("USA"));
    QCOMPARE(w.controls().channel_count->currentText(), QStringLiteral("22"));
    QCOMPARE(grid->cell(0, GridColumn::RxFrequency)->text(), QStringLiteral("462.56250"));
    QCOMPARE(grid->cell(21, GridColumn::TxFrequency)->text(), QStringLiteral("462.72500"));
    QCOMPARE(grid->cell(22, GridColumn::Bandwidth)->text(), QStringLiteral("wide"));
    QVERIFY(grid->cell(21, GridColumn::RxFrequency)->isEnabled());
    QVERIFY(!grid->cell(22, GridColumn::RxFrequency)->isEnabled());

    pick(w.controls().Combo1, QStringLiteral("4:custom"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Custom"));
    QCOMPARE(grid->cell(24, GridColumn::RxFrequency)->text(), QStringLiteral("412.12500"));
    QVERIFY(grid->cell(24, GridColumn::RxFrequency)->isEnabled());
    QCOMPARE(w.plan().settings.region_index, qint16(3));
}

void ChannelGridTest::tab_stops()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    auto in_tab_order = [grid](int row, GridColumn column) {
        return grid->cell(row, column)->focusPolicy() == Qt::StrongFocus;
    };
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(CodeColumn::Rx, false);
    grid->set_tab_stops(CodeColumn::Tx, false);
    // A click in a Tx frequency cell puts back the Rx column only.
    click(grid->cell(4, GridColumn::TxFrequency));
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));
    QVERIFY(!in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(CodeColumn::Rx, false);
    QTest::mouseDClick(grid->cell(4, GridColumn::RxFrequency), Qt::LeftButton);
    QVERIFY(in_tab_order(4, GridColumn::RxFrequency));

    // A double-click on the window's background puts back both columns.
    QWidget* background = w.centralWidget();
    const QPoint corner =
        background->mapTo(&w, QPoint(background->width() - 2, background->height() - 2));
    QTest::mouseDClick(&w, Qt::LeftButton, {}, corner);
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));

    grid->set_tab_stops(CodeColumn::Tx, false);
    pick(w.controls().Combo1, QStringLiteral("2:CHINA"));
    QVERIFY(in_tab_order(4, GridColumn::TxFrequency));
}

QTEST_MAIN(ChannelGridTest)
#include "tst_channel_grid.moc"

void ChannelGridTest::cells_show_text_and_state()
{
    // Cells away from the keyboard paint themselves, not through the line
    // edit: each must still show its own text, its row's state and the focus.
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    const auto picture = [grid](int row, GridColumn column) {
        return grid->cell(row, column)->grab().toImage();
    };
    QCOMPARE(picture(0, GridColumn::RxCode), picture(1, GridColumn::RxCode));   // both "OFF"
    QVERIFY(picture(0, GridColumn::RxFrequency) != picture(1, GridColumn::RxFrequency));

    pick(w.controls().channel_count, QStringLiteral("1"));
    QCOMPARE(picture(1, GridColumn::Bandwidth), picture(2, GridColumn::Bandwidth));
    QVERIFY(picture(0, GridColumn::Bandwidth) != picture(1, GridColumn::Bandwidth));

    // The cell being edited is drawn as the style's line edit.
    GridCell* tx = grid->cell(0, GridColumn::TxFrequency);
    const QImage before_focus = picture(0, GridColumn::TxFrequency);
    tx->setFocus();
    QTRY_VERIFY(tx->hasFocus());
    QVERIFY(picture(0, GridColumn::TxFrequency) != before_focus);
}
