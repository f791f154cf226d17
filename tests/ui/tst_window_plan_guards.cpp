// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the radio and the technician's plan from being written or lost
// by accident: the plan locked while a write works on it (against a slow
// simulated radio), the question before unsaved edits are dropped, the exit question
// during a write, the read-back of "Verify after Write" before its one box,
// and status reports that go with the next action.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>

#include "file/channel_file.h"
#include "grid_cells.h"
#include "link/link.h"
#include "radio_window.h"
#include "sim/sim_radio_state.h"
#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/plan_history.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The plan as the grid and the choosers show it.
struct PlanTexts {
    QList<RowTexts> rows;
    QString region, busy_lock, channel_count;
    bool operator==(const PlanTexts&) const = default;
};

PlanTexts shown(MainWindow& w)
{
    PlanTexts texts;
    texts.rows = grid_texts(w.grid());
    texts.region = w.controls().region_chooser->currentText();
    texts.busy_lock = w.controls().busy_lock_chooser->currentText();
    texts.channel_count = w.controls().channel_count->currentText();
    return texts;
}

// Another complete plan, as a file and as a list, to open or import over the window's.
struct OtherPlan {
    OtherPlan()
    {
        ChannelPlan plan;
        plan.channel_count = QStringLiteral("9");
        for (ChannelRow& row : plan.rows) {
            row.rx_freq = QStringLiteral("461.0125");
            row.tx_freq = QStringLiteral("461.0125");
        }
        file = dir.filePath(QStringLiteral("other.txt"));
        save_channel_file(file, plan);
        list = dir.filePath(QStringLiteral("other.csv"));
        QFile csv(list);
        if (csv.open(QIODevice::WriteOnly))
            csv.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\r\n"
                      "1,,462.5500,,0.000000,,88.5,88.5,023,NN,NFM\r\n");
    }
    QTemporaryDir dir;
    QString file;
    QString list;
};

SimRadioOptions slow_radio()
{
    SimRadioOptions options;
    options.latency_ms = 60;
    return options;
}

// Runs `action` once, as soon as the radio has taken `frames` channel frames of the write.
void during_write(RadioWindow& rw, int frames, const std::function<void()>& action, bool* done)
{
    auto* watch = new QTimer(&rw.w());
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, watch, [&rw, frames, action, done, watch] {
        if (rw.radio.radio().frame_count('W') < frames)
            return;
        watch->stop();
        action();
        *done = true;
        watch->deleteLater();
    });
    watch->start();
}

bool lock_shown(MainWindow& w)
{
    auto* panel = w.findChild<QLabel*>(QStringLiteral("StatusPanelLock"));
    return panel && panel->isVisible();
}

}  // namespace

class WindowPlanGuardsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear(); }
    void plan_changes_during_a_write_data();
    void plan_changes_during_a_write();
    void unsaved_edits_are_asked_for_data();
    void unsaved_edits_are_asked_for();
    void exit_question_says_what_is_lost();
    void verify_reads_back_before_its_one_box();
    void reports_go_with_the_next_action();
};

using Action = std::function<void(MainWindow&, ScriptedDialogs&, const OtherPlan&)>;
Q_DECLARE_METATYPE(Action)

void WindowPlanGuardsTest::plan_changes_during_a_write_data()
{
    QTest::addColumn<Action>("change");
    QTest::newRow("Open") << Action([](MainWindow& w, ScriptedDialogs& d, const OtherPlan& other) {
        d.file_names = {other.file};
        w.controls().open_button->click();
        w.controls().open_action->trigger();
        w.open_file();
    });
    QTest::newRow("Import CSV") << Action([](MainWindow& w, ScriptedDialogs& d, const OtherPlan& other) {
        d.file_names = {other.list};
        w.controls().import_csv->trigger();
        w.import_csv();
    });
    QTest::newRow("Open Backup") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.open_backup();
    });
    QTest::newRow("region preset") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        pick(w.controls().region_chooser, QStringLiteral("2:CHINA"));
    });
    QTest::newRow("busy lock") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        pick(w.controls().busy_lock_chooser, QStringLiteral("ON"));
    });
    QTest::newRow("Rx fill") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.controls().rx_fill_button->click();
        w.fill_frequencies(Side::Rx);
    });
    QTest::newRow("typing") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        QTest::keyClicks(type_in(w.grid(), 20, GridColumn::RxFrequency), QStringLiteral("9"));
    });
    QTest::newRow("bandwidth click") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        click_cell(w.grid(), 22, GridColumn::Bandwidth);
    });
    QTest::newRow("paste") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.grid()->select_rows({20});
        w.grid()->paste_text(QStringLiteral("462.5500\t462.5500"));
    });
    QTest::newRow("Move Down") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.grid()->select_rows({0});
        w.controls().move_down->trigger();
        w.move_channels(1);
    });
    QTest::newRow("Undo") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.controls().undo->trigger();
        w.history().undo();
    });
}

// The radio gets the plan as it stood when "Write" was clicked, whole, and
// the grid still shows that plan afterwards.
void WindowPlanGuardsTest::plan_changes_during_a_write()
{
    QFETCH(Action, change);
    const OtherPlan other;
    RadioWindow rw(slow_radio());
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    w.controls().backup_before_write->setChecked(false);
    // One edit of the technician's, to be undone.
    click_cell(w.grid(), 24, GridColumn::Bandwidth);
    QVERIFY(w.history().stack()->canUndo());
    const PlanTexts written = shown(w);

    bool changed = false;
    bool locked_during = false;
    bool controls_off = false;
    during_write(rw, 5, [&] {
        locked_during = lock_shown(w);
        controls_off = !w.controls().open_button->isEnabled() && !w.controls().open_action->isEnabled()
                       && !w.controls().region_chooser->isEnabled() && !w.controls().undo->isEnabled()
                       && !w.grid()->viewport()->isEnabled();
        change(w, rw.dialogs(), other);
    }, &changed);
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QVERIFY(changed);
    QVERIFY(locked_during);
    QVERIFY(controls_off);
    QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
    QCOMPARE(rw.radio.radio().frame_count('X'), 1);
    QCOMPARE(rw.radio.radio().frame_count('W'), 25);
    QCOMPARE(shown(w), written);
    // The lock goes with the write.
    QVERIFY(!lock_shown(w));
    QVERIFY(w.controls().open_button->isEnabled());
    QVERIFY(w.controls().undo->isEnabled());

    // What the radio holds, read back into the window: the plan of the click, whole.
    rw.dialogs().messages.clear();
    w.history().clear();
    w.controls().read_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(rw.dialogs().message_texts(), QStringList{"Read OK"});
    QCOMPARE(shown(w), written);
}

void WindowPlanGuardsTest::unsaved_edits_are_asked_for_data()
{
    QTest::addColumn<Action>("command");
    QTest::addColumn<QString>("question");
    QTest::newRow("Open") << Action([](MainWindow& w, ScriptedDialogs& d, const OtherPlan& other) {
        d.file_names = {other.file};
        w.controls().open_button->click();
    }) << QStringLiteral("Open another file and lose them?");
    QTest::newRow("Import CSV") << Action([](MainWindow& w, ScriptedDialogs& d, const OtherPlan& other) {
        d.file_names = {other.list};
        w.controls().import_csv->trigger();
    }) << QStringLiteral("Import a list over them?");
    QTest::newRow("Open Backup") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.controls().open_backup->trigger();
    }) << QStringLiteral("Open a backup and lose them?");
    QTest::newRow("Read") << Action([](MainWindow& w, ScriptedDialogs&, const OtherPlan&) {
        w.controls().read_button->click();
    }) << QStringLiteral("Read the radio over them?");
}

// With an edit not saved, each command asks first (No as the default) and
// No leaves the plan; after SaveAs, or with no edit, nothing is asked.
void WindowPlanGuardsTest::unsaved_edits_are_asked_for()
{
    QFETCH(Action, command);
    QFETCH(QString, question);
    const OtherPlan other;
    WindowFixture f;
    MainWindow& w = f.w();
    QVERIFY(!w.history().unsaved());
    pick(w.controls().busy_lock_chooser, QStringLiteral("ON"));
    QVERIFY(w.history().unsaved());
    const PlanTexts edited = shown(w);

    f.dialogs.answers = {MessageAnswer::No};
    command(w, f.dialogs, other);
    QVERIFY(link_idle_soon(w));
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("The plan has changes that were not saved. ") + question);
    QCOMPARE(f.dialogs.messages[0].buttons, MessageButtons::YesNoDefaultNo);
    QVERIFY(f.dialogs.file_requests.isEmpty());
    QCOMPARE(shown(w), edited);

    // Saved: the same command asks nothing.
    f.dialogs.messages.clear();
    f.dialogs.file_names = {other.dir.filePath(QStringLiteral("saved.txt"))};
    w.save_file();
    QVERIFY(!w.history().unsaved());
    f.dialogs.file_requests.clear();
    command(w, f.dialogs, other);
    QVERIFY(link_idle_soon(w));
    for (const auto& message : f.dialogs.messages)
        QVERIFY2(!message.text.startsWith(QStringLiteral("The plan has changes")), qPrintable(message.text));
}

// The exit question names what it would cost beneath its text, and then No
// is its default; without a cost it is the plain question.
void WindowPlanGuardsTest::exit_question_says_what_is_lost()
{
    {
        WindowFixture f;
        f.dialogs.answers = {MessageAnswer::No};
        f.w().close();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].detail, QString());
        QCOMPARE(f.dialogs.messages[0].buttons, MessageButtons::YesNo);

        pick(f.w().controls().fsk_chooser, QStringLiteral("ON"));
        f.dialogs.answers = {MessageAnswer::No};
        f.w().close();
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.dialogs.messages[1].text, QStringLiteral("确认要退出程序吗？"));
        QCOMPARE(f.dialogs.messages[1].caption, QStringLiteral("确认退出"));
        QCOMPARE(f.dialogs.messages[1].detail,
                 QStringLiteral("The plan has changes that were not saved; they are lost."));
        QCOMPARE(f.dialogs.messages[1].buttons, MessageButtons::YesNoDefaultNo);
    }

    // During a write: No lets it run on to "Write OK".
    RadioWindow rw(slow_radio());
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    w.controls().backup_before_write->setChecked(false);
    bool asked = false;
    during_write(rw, 3, [&] {
        rw.dialogs().answers = {MessageAnswer::No};
        w.close();
    }, &asked);
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QVERIFY(asked);
    QCOMPARE(rw.dialogs().message_texts(), (QStringList{"确认要退出程序吗？", "Write OK"}));
    QCOMPARE(rw.dialogs().messages[0].detail,
             QStringLiteral("A write is running: stopping it leaves the radio with part of the new plan, to be "
                            "written again."));
    QCOMPARE(rw.dialogs().messages[0].buttons, MessageButtons::YesNoDefaultNo);
    QCOMPARE(rw.radio.radio().frame_count('W'), 25);
}

// "Verify after Write": "Write OK" goes to the status panel, the radio is
// read back at once, and then one box tells both; a mark of the check goes
// with the next write.
void WindowPlanGuardsTest::verify_reads_back_before_its_one_box()
{
    RadioWindow rw;
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    w.controls().backup_before_write->setChecked(false);
    w.controls().verify_after_write->setChecked(true);
    QStringList statuses;
    int reads_at_first_box = -1;
    connect(&w, &MainWindow::status_text_set, &w, [&](const QString& text) {
        if (!text.isEmpty())
            statuses.append(text);
    });
    rw.dialogs().on_message = [&](const ScriptedMessages::Message&) {
        if (reads_at_first_box < 0)
            reads_at_first_box = rw.radio.radio().frame_count('R');
    };
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(reads_at_first_box, 25);
    QCOMPARE(rw.dialogs().messages.size(), 1);
    QCOMPARE(rw.dialogs().messages[0].text, QStringLiteral("Write OK"));
    QCOMPARE(rw.dialogs().messages[0].detail, QStringLiteral("Verify OK"));
    QCOMPARE(statuses.mid(statuses.indexOf(QStringLiteral("Write OK"))),
             (QStringList{"Write OK", "Reading......", "Read OK", "Verify OK"}));

    // A radio that keeps channel 3's bandwidth wrong: the differences in the one box, the cell marked.
    SimRadioOptions misstoring = rw.radio.radio().options();
    misstoring.misstore_channel = 2;
    rw.radio.radio().set_options(misstoring);
    rw.dialogs().messages.clear();
    statuses.clear();
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(rw.dialogs().messages.size(), 1);
    QCOMPARE(rw.dialogs().messages[0].text, QStringLiteral("Write OK"));
    QVERIFY2(rw.dialogs().messages[0].detail.startsWith(QStringLiteral("Verify failed")),
             qPrintable(rw.dialogs().messages[0].detail));
    QCOMPARE(statuses.last(), QStringLiteral("Verify failed"));
    QVERIFY(w.grid()->cell_marked(2, GridColumn::Bandwidth));

    // The next write starts without the old mark.
    w.controls().verify_after_write->setChecked(false);
    bool mark_gone = false;
    during_write(rw, 1, [&] { mark_gone = !w.grid()->cell_marked(2, GridColumn::Bandwidth); }, &mark_gone);
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QVERIFY(mark_gone);
}

// A report of what an edit left out stays only until the next action that succeeds.
void WindowPlanGuardsTest::reports_go_with_the_next_action()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QString port = w.status_text();
    w.grid()->select_rows({0});
    w.grid()->paste_text(QStringLiteral("hello\tworld"));
    const QString report = w.status_text();
    QVERIFY2(report != port && !report.isEmpty(), qPrintable(report));
    pick(w.controls().fsk_chooser, QStringLiteral("ON"));
    QCOMPARE(w.status_text(), port);

    // "Move Up" of the first channel moves nothing, and says so until the next edit.
    w.grid()->select_rows({0});
    w.move_channels(-1);
    QVERIFY(w.status_text() != port);
    w.history().undo();
    QCOMPARE(w.status_text(), port);
}

QTEST_MAIN(WindowPlanGuardsTest)
#include "tst_window_plan_guards.moc"
