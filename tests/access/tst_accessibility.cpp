// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader sees it, through Qt's accessibility
// interfaces (what the AT-SPI bridge hands on): every control that takes
// input has a name that says what it is, never its value; the channel plan
// is a table with its column headers; labels name their controls; the first
// status panel announces each new text; the grid works from the keyboard.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "service/service_windows.h"
#include "service/engineering_window.h"
#include "service/test_window.h"
#include "service/write_id_window.h"
#include "ui/bench_window.h"
#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/main_window.h"
#include "window_fixture.h"

using namespace tarvex;
using tarvex::test::WindowFixture;

namespace {

bool takes_input(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Table:
        return true;
    default:
        return false;
    }
}

// Every control of the tree under `root` that takes input, with what is wrong with its name.
QStringList unnamed_controls(QAccessibleInterface* root)
{
    QStringList wrong;
    QList<QAccessibleInterface*> todo{root};
    while (!todo.isEmpty()) {
        QAccessibleInterface* node = todo.takeFirst();
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                todo.append(child);
        if (!takes_input(node->role()) || node->state().invisible)
            continue;
        const QString name = node->text(QAccessible::Name);
        const QString value = node->text(QAccessible::Value);
        const QString who = node->object() ? node->object()->objectName() : QStringLiteral("?");
        if (name.isEmpty())
            wrong.append(QStringLiteral("%1 (role %2) has no name").arg(who).arg(int(node->role())));
        else if (!value.isEmpty() && name == value && node->role() != QAccessible::Table)
            wrong.append(QStringLiteral("%1 is named by its value \"%2\"").arg(who, value));
    }
    return wrong;
}

QString name_of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// What the window told the screen reader.
QList<std::pair<QObject*, QAccessible::Event>> heard;
void hear(QAccessibleEvent* event)
{
    heard.append({event->object(), event->type()});
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    void every_control_is_named_for_what_it_is()
    {
        WindowFixture f;
        MainWindow& w = f.w();
        const QStringList wrong = unnamed_controls(QAccessible::queryAccessibleInterface(&w));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        const MainWindowControls& c = w.controls();
        QCOMPARE(name_of(c.region_chooser), QStringLiteral("Region"));
        QCOMPARE(name_of(c.model_chooser), QStringLiteral("Model"));
        QCOMPARE(name_of(c.busy_lock_chooser), QStringLiteral("BusyCh Lock"));
        QCOMPARE(name_of(c.channel_count), QStringLiteral("Total number of channels"));

        ServiceWindows services(w.link(), w);
        for (QWidget* window : {static_cast<QWidget*>(&services.engineering()),
                                static_cast<QWidget*>(&services.test()),
                                static_cast<QWidget*>(&services.write_id())}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QStringList wrong_there = unnamed_controls(QAccessible::queryAccessibleInterface(window));
            QVERIFY2(wrong_there.isEmpty(), qPrintable(wrong_there.join(u'\n')));
            window->close();
        }

        // The bench: its rows are a table named for what it holds, its port
        // chooser named by what it chooses, not by the port it shows.
        w.show_bench();
        BenchWindow* bench = w.bench_window();
        QVERIFY(bench && QTest::qWaitForWindowExposed(bench));
        const QStringList wrong_on_bench = unnamed_controls(QAccessible::queryAccessibleInterface(bench));
        QVERIFY2(wrong_on_bench.isEmpty(), qPrintable(wrong_on_bench.join(u'\n')));
        QCOMPARE(name_of(bench->rows_view()), QStringLiteral("Radios on the bench"));
        QCOMPARE(name_of(bench->port_choice()), QStringLiteral("Port to add"));
        bench->close();
    }

    void the_grid_is_the_channel_plan_with_its_headers()
    {
        WindowFixture f;
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(f.w().grid());
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Channel plan"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), kRowCount);
        QStringList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers.append(table->columnDescription(column));
        QCOMPARE(headers, ChannelGrid::headers().mid(1));
        // A cell's editor and a code's chooser say which cell they are.
        QVERIFY(f.w().grid()->edit_cell(2, GridColumn::TxFrequency, Qt::TabFocusReason));
        QCOMPARE(name_of(f.w().grid()->editor()), QStringLiteral("channel 3 Tx Frequency"));
    }

    void the_grid_works_from_the_keyboard()
    {
        WindowFixture f;
        MainWindow& w = f.w();
        ChannelGrid* grid = w.grid();
        grid->setFocus();
        // Space on a bandwidth toggles it, as a click does.
        const QString before = w.plan().rows[0].bandwidth;
        grid->setCurrentIndex(grid->model()->index(0, int(GridColumn::Bandwidth)));
        QTest::keyClick(grid, Qt::Key_Space);
        QVERIFY(w.plan().rows[0].bandwidth != before);
        // Space on a code opens its list, which takes the keyboard.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, int(GridColumn::TxCode)));
        QTest::keyClick(grid, Qt::Key_Space);
        ListChooser* chooser = grid->chooser(1, Side::Tx);
        QVERIFY(chooser && chooser->isVisible());
        QTRY_COMPARE(w.focusWidget(), chooser);
        QCOMPARE(name_of(chooser), QStringLiteral("channel 2 Tx Code"));
    }

    void the_status_panel_announces_its_texts()
    {
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge here (offscreen): access_tst_accessibility_atspi hears it");
        WindowFixture f;
        heard.clear();
        QAccessible::installUpdateHandler(hear);
        f.w().show_status(QStringLiteral("Write OK"));
        QAccessible::installUpdateHandler(nullptr);
        QLabel* panel = f.w().status_panel();
        QVERIFY(heard.contains(std::pair<QObject*, QAccessible::Event>(panel, QAccessible::NameChanged)));
        QCOMPARE(name_of(panel), QStringLiteral("Write OK"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
