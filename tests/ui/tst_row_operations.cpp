// SPDX-License-Identifier: GPL-3.0-or-later
// Rows that move: the selected channels moved, inserted, deleted, sorted and
// given one value through "Edit(&E)", each one undo step, asserted on the
// channel file the window saves.

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

#include "file/channel_file.h"
#include "grid_cells.h"
#include "ui/plan_history.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

using Action = std::function<void(WindowFixture&)>;
// Table columns hold their values in a QVariant, so QFETCH can hand out an Action only once the
// type is declared to Qt. The macro specializes a Qt template and has to stay at global scope,
// outside the namespace below.
Q_DECLARE_METATYPE(Action)

namespace {

// Channels as the tests write them, one line each:
// "Rx-frequency Rx-code Tx-frequency Tx-code bandwidth"; "-" for an empty frequency.
const QString A = QStringLiteral("440.00000 67.0 445.00000 67.0 wide");
const QString B = QStringLiteral("446.00625 OFF 446.00625 OFF narrow");
const QString C = QStringLiteral("450.00000 D023 450.00000 D023 narrow");
// D has the lowest Rx frequency but comes last in the lists, so a sort has to carry it to the top.
// Its Tx code differs from its Rx code, which would show up a mix-up of the two.
const QString D = QStringLiteral("430.01250 OFF 430.01250 71.9 wide");

// Joins the fields in the order plan_of() splits them, so a plan built from a line gives the same
// line back. An empty frequency comes out as nothing, not as "-".
QString channel_line(const ChannelRow& row)
{
    return QStringList{row.rx_freq, row.rx_code, row.tx_freq, row.tx_code, row.bandwidth}.join(u' ');
}

// The start-up plan with these channels first and in use.
ChannelPlan plan_of(const QStringList& channels)
{
    ChannelPlan plan;
    for (int i = 0; i < channels.size(); ++i) {
        // Each line needs all five fields with single spaces between them: the indexes 0 to 4
        // below are not checked.
        const QStringList f = channels[i].split(u' ');
        ChannelRow& row = plan.rows[i];
        row.rx_freq = f[0] == QStringLiteral("-") ? QString() : f[0];
        // The code goes into the row and into its chooser's text alike, so that the two agree from
        // the start.
        row.rx_code = row.rx_chooser.text = f[1];
        row.tx_freq = f[2];
        row.tx_code = row.tx_chooser.text = f[3];
        row.bandwidth = f[4];
    }
    // The count goes in before enable_rows_in_use(), which takes no argument and has just the plan
    // to go by.
    plan.channel_count = QString::number(channels.size());
    plan.enable_rows_in_use();
    return plan;
}

// Goes round the list until `count` lines are there: four channels and 25 give six full rounds and
// then the first channel again. The list must not be empty, as its size is the divisor.
QStringList repeated(const QStringList& channels, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out.append(channels[i % channels.size()]);
    return out;
}

// A click on the first channel number, Ctrl+clicks on the others.
void select_by_numbers(ChannelGrid* grid, const QList<int>& rows)
{
    QHeaderView* numbers = grid->verticalHeader();
    for (int i = 0; i < rows.size(); ++i) {
        // The middle of the row's number, in the viewport's own coordinates: a section that starts
        // at 60 and is 20 high is clicked at 70. A row scrolled out of view would give a point
        // outside the viewport.
        const QPoint at(numbers->width() / 2,
                        numbers->sectionViewportPosition(rows[i]) + numbers->sectionSize(rows[i]) / 2);
        QTest::mouseClick(numbers->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier, at);
    }
}

// Takes a pointer to member because no window exists yet when the table is filled; the entry is
// looked up in the running case's window.
Action trigger(QAction* MainWindowControls::*entry)
{
    return [entry](WindowFixture& f) { (f.w().controls().*entry)->trigger(); };
}

// "Set for Selected" / the column's entry, the dialog answering `value`.
Action set_for_selected(const QString& column, const QString& value)
{
    // Captured by value: the action runs after the data function and its strings are gone.
    return [column, value](WindowFixture& f) {
        f.dialogs.values = {value};
        for (QAction* entry : f.w().controls().set_for_selected->actions()) {
            if (entry->text() == column + QStringLiteral("..."))
                entry->trigger();
        }
        // The answer still waiting means that no dialog took it. A failure here leaves just this
        // lambda; each_operation() runs on with the failure recorded.
        QVERIFY2(f.dialogs.values.isEmpty(), "no such column in Set for Selected");
    };
}

// The bytes serve to compare two saves exactly, the lines to compare with a table row. Both stay
// empty when the file cannot be read, so the comparison then fails.
struct SavedPlan {
    QByteArray bytes;
    QStringList channels;   // the channels in use, as lines
};

// The plan as "SaveAs" writes it, and read back.
SavedPlan save(WindowFixture& f, const QString& path)
{
    // The name has to be waiting before save_file() asks for it.
    f.dialogs.file_names = {path};
    f.w().save_file();
    SavedPlan saved;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        saved.bytes = file.readAll();
    ChannelPlan loaded;
    if (load_channel_file(path, loaded).outcome) {
        for (int row = 0; row < loaded.channels_in_use(); ++row)
            saved.channels.append(channel_line(loaded.rows[row]));
    }
    return saved;
}

}  // namespace

// One test body runs over a table: fill the window, select by clicks, run the action, save, then
// compare. Done operations are also undone and redone; refused ones must leave no undo step.
class RowOperationsTest : public QObject {
    Q_OBJECT
private slots:
    void each_operation_data();
    void each_operation();
};

void RowOperationsTest::each_operation_data()
{
    QTest::addColumn<QStringList>("channels");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");   // the channels in use saved after it
    QTest::addColumn<QString>("status");         // the refusal in the status panel; empty: done

    // What the insert puts above C: C's frequencies with both codes off.
    const QString blank_beside_c = QStringLiteral("450.00000 OFF 450.00000 OFF narrow");
    const QString e = QStringLiteral("440.00000 OFF 440.00000 OFF narrow");   // the same Rx as A
    const QString f = QStringLiteral("450.00000 OFF 455.00000 OFF wide");     // the same Rx as C

    QTest::newRow("move the first channel up") << QStringList{A, B, C} << QList<int>{0}
        << trigger(&MainWindowControls::move_up) << QStringList{A, B, C}
        << "Channel 1 is the first channel; nothing moved.";
    QTest::newRow("move the last channel down") << QStringList{A, B, C} << QList<int>{2}
        << trigger(&MainWindowControls::move_down) << QStringList{A, B, C}
        << "Channel 3 is the last channel in use; nothing moved.";
    // The block at 2 and 3 keeps its own order, and B, which stood above it, ends up below it at
    // 3.
    QTest::newRow("move a block up") << QStringList{A, B, C, D} << QList<int>{2, 3}
        << trigger(&MainWindowControls::move_up) << QStringList{A, C, D, B} << "";
    QTest::newRow("move down with Alt+Down") << QStringList{A, B, C} << QList<int>{0}
        << Action([](WindowFixture& fx) { QTest::keyClick(fx.w().grid(), Qt::Key_Down, Qt::AltModifier); })
        << QStringList{B, A, C} << "";
    QTest::newRow("insert when 25 are in use") << repeated({A, B, C, D}, 25) << QList<int>{3}
        << trigger(&MainWindowControls::insert_channel) << repeated({A, B, C, D}, 25)
        << "All 25 channels are in use; a new channel would push channel 25 out.";
    QTest::newRow("insert in the middle") << QStringList{A, B, C} << QList<int>{2}
        << trigger(&MainWindowControls::insert_channel) << QStringList{A, B, blank_beside_c, C} << "";
    QTest::newRow("delete all but one") << QStringList{A, B, C} << QList<int>{0, 1}
        << trigger(&MainWindowControls::delete_channels) << QStringList{C} << "";
    QTest::newRow("delete every channel") << QStringList{A, B, C} << QList<int>{0, 1, 2}
        << trigger(&MainWindowControls::delete_channels) << QStringList{A, B, C}
        << "At least one channel stays in use; nothing was deleted.";
    // Equal frequencies keep their order: A stays before e, and C before f. The channel without an
    // Rx frequency goes last, although it is saved as 000.00000 and would come first by number.
    // One selected row is enough to sort the whole list.
    QTest::newRow("sort with a blank and equal frequencies")
        << QStringList{C, QStringLiteral("- OFF 447.00000 OFF narrow"), A, f, e, D} << QList<int>{0}
        << trigger(&MainWindowControls::sort_by_rx)
        << QStringList{D, A, e, C, f, QStringLiteral("000.00000 OFF 447.00000 OFF narrow")} << "";
    QTest::newRow("set a code on three rows") << QStringList{A, B, C, D} << QList<int>{0, 2, 3}
        << set_for_selected(QStringLiteral("Tx Code"), QStringLiteral("D025"))
        << QStringList{QStringLiteral("440.00000 67.0 445.00000 D025 wide"), B,
                       QStringLiteral("450.00000 D023 450.00000 D025 narrow"),
                       QStringLiteral("430.01250 OFF 430.01250 D025 wide")}
        << "";
    // The typed "461.5" is filled up to five decimals before it is stored.
    QTest::newRow("set a typed Tx frequency") << QStringList{A, B, C} << QList<int>{1, 2}
        << set_for_selected(QStringLiteral("Tx Frequency"), QStringLiteral("461.5"))
        << QStringList{A, QStringLiteral("446.00625 OFF 461.50000 OFF narrow"),
                       QStringLiteral("450.00000 D023 461.50000 D023 narrow")}
        << "";
    QTest::newRow("set a Tx code that is not on offer") << QStringList{A, B, C} << QList<int>{0, 1}
        << set_for_selected(QStringLiteral("Tx Code"), QStringLiteral("D999")) << QStringList{A, B, C}
        << "\"D999\" cannot stand in Tx Code; nothing was set.";
}

void RowOperationsTest::each_operation()
{
    QFETCH(QStringList, channels);
    QFETCH(QList<int>, selected);
    QFETCH(Action, action);
    QFETCH(QStringList, expected);
    QFETCH(QString, status);

    WindowFixture fx;
    MainWindow& w = fx.w();
    w.plan().replace_with(plan_of(channels));
    // A copy, taken before the action changes the window's plan, for the comparison after undo.
    const ChannelPlan before = w.plan();
    select_by_numbers(w.grid(), selected);
    // Makes sure the clicks selected what the table says, so that a later failure points at the
    // operation.
    QCOMPARE(w.grid()->selected_rows(), selected);

    action(fx);
    QTemporaryDir dir;
    const SavedPlan after = save(fx, dir.filePath(QStringLiteral("after.txt")));
    QCOMPARE(after.channels, expected);
    QUndoStack* steps = w.history().stack();
    if (!status.isEmpty()) {
        QCOMPARE(w.status_text(), status);
        // A refusal leaves nothing to undo. The zero also shows that neither filling the plan nor
        // saving it counts as a step.
        QCOMPARE(steps->count(), 0);
        return;
    }
    QCOMPARE(steps->count(), 1);

    // One step back is the plan before, one step forward the same file again.
    w.controls().undo->trigger();
    QCOMPARE(w.plan(), before);
    // The plan alone could be right while the grid still shows the old text, so a cell is checked
    // too.
    QCOMPARE(w.grid()->cell_text(0, GridColumn::RxFrequency), before.rows[0].rx_freq);
    w.controls().redo->trigger();
    QCOMPARE(save(fx, dir.filePath(QStringLiteral("redone.txt"))).bytes, after.bytes);
}

QTEST_MAIN(RowOperationsTest)
#include "tst_row_operations.moc"
