// SPDX-License-Identifier: GPL-3.0-or-later
// "Write" and "Read" from the main window against the simulated radio on a
// pseudo-terminal behind COM1, through the product's serial port.

#include <QAction>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QSettings>
#include <QTimer>

#include "file/channel_file.h"
#include "link/link.h"
#include "grid_cells.h"
#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/progress_window.h"
#include "radio_window.h"
#include "support/operation_end.h"
#include "sim/sim_radio_state.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {



SimRadioOptions slow_radio()
{
    SimRadioOptions options;
    options.latency_ms = 60;
    return options;
}

// What the window looked like while an operation ran, caught as its first
// status text went up.
struct DuringOperation {
    bool buttons_enabled = true;
    bool progress_shown = false;
    QString progress_caption;
};

}  // namespace

Q_DECLARE_METATYPE(tarvex::MessageIcon)

class WindowRadioTest : public QObject {
    Q_OBJECT
private slots:
    // Each case starts with the window's remembered switches as on a new installation.
    void init() { QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear(); }
    void write_then_read_back();
    void menu_entries_during_an_operation_start_nothing();
    void closing_the_progress_window_gives_the_buttons_back();
    void read_with_the_port_closed();
    void plans_the_radio_cannot_hold_are_refused_data();
    void plans_the_radio_cannot_hold_are_refused();
    void read_save_open_and_write_back_data();
    void read_save_open_and_write_back();
    void exit_during_an_operation_data();
    void exit_during_an_operation();
};

void WindowRadioTest::write_then_read_back()
{
    RadioWindow rw;
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    ScriptedDialogs& dialogs = rw.dialogs();
    SimRadioThread& radio = rw.radio;
    ChannelGrid* grid = w.grid();
    const MainWindowControls& c = w.controls();
    QVERIFY(w.link().port_open());

    // A plan edited by hand.
    click_cell(grid, 1, GridColumn::Bandwidth);
    click_cell(grid, 0, GridColumn::TxCode);
    pick(grid->chooser(0, Side::Tx), QStringLiteral("D023"));
    click_cell(grid, 2, GridColumn::RxCode);
    pick(grid->chooser(2, Side::Rx), QStringLiteral("88.5"));
    pick(c.channel_count, QStringLiteral("20"));
    pick(c.busy_lock_chooser, QStringLiteral("ON"));

    QStringList statuses;
    DuringOperation during;
    connect(&w, &MainWindow::status_text_set, &w, [&](const QString& text) {
        statuses.append(text);
        if (text == QStringLiteral("Writing......") || text == QStringLiteral("Reading......")) {
            during.buttons_enabled = w.main_buttons_enabled();
            during.progress_shown = w.progress_window()->isVisible();
            during.progress_caption = w.progress_window()->windowTitle();
        }
    });

    // The radio is read into its backup first, then written, with no box between.
    QTest::mouseClick(c.write_button, Qt::LeftButton);
    QVERIFY(link_idle_soon(w));
    QCOMPARE(statuses.mid(0, 2), (QStringList{"", "Reading......"}));
    QVERIFY(statuses.contains(QStringLiteral("Writing......")));
    QCOMPARE(statuses.mid(statuses.size() - 2), (QStringList{"", "Write OK"}));
    QVERIFY(!during.buttons_enabled);
    QVERIFY(during.progress_shown);
    QCOMPARE(during.progress_caption, QStringLiteral("Write data to Radio"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Write OK"));
    QCOMPARE(dialogs.messages[0].caption, QStringLiteral("Write OK"));
    QVERIFY(w.main_buttons_enabled());
    QVERIFY(!w.progress_window()->isVisible());
    QCOMPARE(radio.radio().frame_count('X'), 1);
    QCOMPARE(radio.radio().frame_count('W'), 25);
    // The end frame has left the line when the write ends; the simulated
    // radio takes it in from its side of the line a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(radio.radio().frame_count('E'), 1, 2000);
    // A second later the panel shows the port again.
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), QStringLiteral("COM Open"), 3000);

    const QList<RowTexts> written = row_texts(w.plan());
    // Another plan in the window, then the radio's read back into it.
    pick(c.region_chooser, QStringLiteral("2:CHINA"));
    pick(c.busy_lock_chooser, QStringLiteral("OFF"));
    QVERIFY(row_texts(w.plan()) != written);

    statuses.clear();
    dialogs.messages.clear();
    c.read_action->trigger();   // "Read(&R)"
    QVERIFY(link_idle_soon(w));
    QCOMPARE(statuses.mid(0, 2), (QStringList{"", "Reading......"}));
    QCOMPARE(statuses.mid(statuses.size() - 2), (QStringList{"", "Read OK"}));
    QVERIFY(!during.buttons_enabled);
    QCOMPARE(during.progress_caption, QStringLiteral("Read data from Radio"));
    // The picks since the read are asked for (Yes) before the radio is read over them.
    QCOMPARE(dialogs.message_texts(),
             (QStringList{"The plan has changes that were not saved. Read the radio over them?", "Read OK"}));
    QCOMPARE(row_texts(w.plan()), written);
    QCOMPARE(grid->cell_text(0, GridColumn::TxCode), QStringLiteral("D023"));
    QCOMPARE(grid->cell_text(2, GridColumn::RxCode), QStringLiteral("88.5"));
    QCOMPARE(grid->cell_text(1, GridColumn::Bandwidth), QStringLiteral("wide"));
    QCOMPARE(c.channel_count->currentText(), QStringLiteral("20"));
    QCOMPARE(c.busy_lock_chooser->currentText(), QStringLiteral("ON"));
    QVERIFY(!grid->row_enabled(20));
    QVERIFY(w.main_buttons_enabled());
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), QStringLiteral("COM Open"), 3000);
}

void WindowRadioTest::menu_entries_during_an_operation_start_nothing()
{
    RadioWindow rw(slow_radio());
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    ScriptedDialogs& dialogs = rw.dialogs();
    SimRadioThread& radio = rw.radio;

    // While the write waits for replies, both menu entries are chosen.
    int tries = 0;
    QTimer chooser;
    chooser.setInterval(100);
    connect(&chooser, &QTimer::timeout, &w, [&] {
        // Only while the operation runs: a tick that comes after its end
        // would start a real second operation.
        if (!w.link().busy())
            return;
        ++tries;
        w.controls().write_action->trigger();
        w.controls().read_action->trigger();
    });
    chooser.start();
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    chooser.stop();
    QVERIFY(tries > 0);
    QCOMPARE(dialogs.message_texts(), QStringList{"Write OK"});
    QCOMPARE(radio.radio().frame_count('X'), 1);
    QCOMPARE(radio.radio().frame_count('W'), 25);
    // The one read is the backup's.
    QCOMPARE(radio.radio().frame_count('S'), 1);
    QCOMPARE(radio.radio().frame_count('R'), 25);
}

void WindowRadioTest::closing_the_progress_window_gives_the_buttons_back()
{
    SimRadioOptions silent;
    silent.silent = true;
    RadioWindow rw(silent);
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();

    bool buttons_back = false;
    QTimer::singleShot(100, &w, [&] {
        QVERIFY(w.progress_window()->isVisible());
        QVERIFY(!w.main_buttons_enabled());
        w.progress_window()->close();
        buttons_back = w.main_buttons_enabled();
    });
    w.controls().read_button->click();
    // The wait that lost its reply timer still ends.
    QVERIFY(link_idle_soon(w));
    QVERIFY(buttons_back);
    QVERIFY(w.main_buttons_enabled());
    QVERIFY(!w.progress_window()->isVisible());
    QCOMPARE(w.progress_window()->bar()->value(), 0);
    QVERIFY(!w.link().busy());
    // Said as what it was: the user's cancel, not a radio at fault.
    QCOMPARE(rw.dialogs().message_texts(),
             QStringList{"Read cancelled. The channels read before it stopped are in the window: "
                         "read again for the whole plan."});
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), QStringLiteral("COM Open"), 3000);
}

// The choosers offer only what the radio holds, but an opened file can bring
// anything: such a plan is refused before the first byte, as the other rules
// do. A frequency that is no number gets the box of a failed transmission,
// with the channel and the text beneath.
void WindowRadioTest::plans_the_radio_cannot_hold_are_refused_data()
{
    QTest::addColumn<int>("line");   // 0-based line of the channel file
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<QString>("detail");   // the box's informative text
    QTest::newRow("99 channels") << 127 << "99"
                                 << "The total number of channels \"99\" cannot be sent to the radio: it must be "
                                    "a whole number from 1 to 25."
                                 << "NOTE" << MessageIcon::Warning << "";
    QTest::newRow("region in no list") << 126 << "9:Atlantis"
                                       << "The region \"9:Atlantis\" cannot be sent to the radio: it must be one "
                                          "of 1:USA, 2:CHINA, 3:Taiwan, 4:custom."
                                       << "NOTE" << MessageIcon::Warning << "";
    QTest::newRow("Rx of channel 1 no number") << 1 << "abc" << "Transmission ERROR" << "" << MessageIcon::None
                                               << "Channel 1 Rx frequency \"abc\" is not a number.";
    QTest::newRow("Rx code of channel 2 no code") << 52 << "hello"
                                                  << "The channel 2 Rx code \"hello\" cannot be sent to the radio: "
                                                     "it must be a code of the 1:Normal list."
                                                  << "NOTE" << MessageIcon::Warning << "";
    QTest::newRow("Tx code of channel 3 only Professional") << 78 << "I023"
                                                            << "The channel 3 Tx code \"I023\" cannot be sent to the "
                                                               "radio: it must be a code of the 1:Normal list."
                                                            << "NOTE" << MessageIcon::Warning << "";
    QTest::newRow("bandwidth of channel 25 Wide") << 125 << "Wide"
                                                  << "The channel 25 bandwidth \"Wide\" cannot be sent to the radio: "
                                                     "it must be narrow or wide."
                                                  << "NOTE" << MessageIcon::Warning << "";
}

void WindowRadioTest::plans_the_radio_cannot_hold_are_refused()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    QFETCH(MessageIcon, icon);
    QFETCH(QString, detail);
    RadioWindow rw;
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    ScriptedDialogs& dialogs = rw.dialogs();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList lines = channel_file_lines(ChannelPlan());
    lines[line] = text;
    QFile file(dir.filePath(QStringLiteral("plan.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();
    dialogs.file_names = {file.fileName()};
    w.open_file();
    QVERIFY(dialogs.messages.isEmpty());
    const SimRadioState before = rw.radio.radio().state();

    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(dialogs.message_texts(), QStringList{message});
    QCOMPARE(dialogs.messages[0].caption, caption);
    QCOMPARE(dialogs.messages[0].icon, icon);
    QCOMPARE(dialogs.messages[0].detail, detail);
    QCOMPARE(rw.radio.radio().frame_count(), 0);
    QCOMPARE(rw.radio.radio().state(), before);
    QVERIFY(w.main_buttons_enabled());
    QVERIFY(!w.progress_window()->isVisible());
}

// A radio whatever its region byte, and one with a Professional plan of
// inverted codes: read into the window, saved, opened and saved again, it
// gives the same bytes, and it writes back without a refusal into a radio
// that then holds what it held (a region byte the list does not know goes
// back as 4, the position of no region).
void WindowRadioTest::read_save_open_and_write_back_data()
{
    QTest::addColumn<bool>("professional");
    QTest::addColumn<int>("region_byte");
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("region_byte_back");
    QTest::newRow("region byte 0") << false << 0 << "1:USA" << 0;
    QTest::newRow("region byte 7") << false << 7 << "" << 4;
    QTest::newRow("Professional, inverted codes") << true << 3 << "4:custom" << 3;
}

void WindowRadioTest::read_save_open_and_write_back()
{
    QFETCH(bool, professional);
    QFETCH(int, region_byte);
    QFETCH(QString, region);
    QFETCH(int, region_byte_back);
    RadioWindow rw;
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    ScriptedDialogs& dialogs = rw.dialogs();
    SimRadioState held = professional ? sim_professional_radio_state() : sim_default_radio_state();
    held.region_index = quint8(region_byte);
    rw.radio.radio().set_state(held);

    w.controls().read_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(dialogs.message_texts(), QStringList{"Read OK"});
    QCOMPARE(w.plan().settings.region_text, region);
    QCOMPARE(w.controls().region_chooser->currentText(), region);
    if (professional)
        QCOMPARE(w.grid()->cell_text(0, GridColumn::RxCode), QStringLiteral("I023"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    dialogs.file_names = {first, first, second};
    w.controls().save_as_action->trigger();
    w.open_file();
    w.controls().save_as_action->trigger();
    QFile first_file(first), second_file(second);
    QVERIFY(first_file.open(QIODevice::ReadOnly) && second_file.open(QIODevice::ReadOnly));
    QCOMPARE(second_file.readAll(), first_file.readAll());

    dialogs.messages.clear();
    w.controls().write_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(dialogs.message_texts(), QStringList{"Write OK"});
    SimRadioState expected = held;
    expected.region_index = quint8(region_byte_back);
    QCOMPARE(rw.radio.radio().state(), expected);
}

void WindowRadioTest::read_with_the_port_closed()
{
    WindowFixture f;   // COM1 has no device
    MainWindow& w = f.w();
    const ChannelPlan before = w.plan();
    w.controls().read_button->click();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(f.dialogs.message_texts(), QStringList{"please check COM Port"});
    QCOMPARE(w.plan(), before);
    QVERIFY(w.main_buttons_enabled());
    QVERIFY(!w.progress_window()->isVisible());
}

void WindowRadioTest::exit_during_an_operation_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<char>("request");
    QTest::newRow("write") << true << 'W';
    QTest::newRow("read") << false << 'R';
}

void WindowRadioTest::exit_during_an_operation()
{
    QFETCH(bool, write);
    QFETCH(char, request);
    // Reply intervals far longer than the 10 s after which a program that
    // stays alive is stopped below: only the exit can end the operation.
    RadioWindow rw(slow_radio(), kBeyondEndedScale);
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    ScriptedDialogs& dialogs = rw.dialogs();
    SimRadioThread& radio = rw.radio;
    // The case is about the write's own frames: no backup read before them.
    w.controls().backup_before_write->setChecked(false);

    // The program runs its own event loop, as in the product; once the radio
    // has had a few of the operation's requests the technician closes the
    // window and says Yes.
    QTimer::singleShot(0, &w, [&] { (write ? w.controls().write_button : w.controls().read_button)->click(); });
    int requests_at_exit = 0;
    QTimer midway;
    QObject::connect(&midway, &QTimer::timeout, &w, [&] {
        if (requests_at_exit > 0 || radio.radio().frame_count(request) < 3)
            return;
        midway.stop();
        dialogs.answers = {MessageAnswer::Yes};
        requests_at_exit = radio.radio().frame_count(request);
        w.close();
    });
    midway.start(5);
    // A program that stays alive would be stopped here, with another status.
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(!w.isVisible());
    QVERIFY(!w.link().port_open());
    QVERIFY(!w.progress_window()->isVisible());
    // Only the exit question was shown: the operation ended without boxes over a closed program.
    QCOMPARE(dialogs.message_texts(), QStringList{QStringLiteral("确认要退出程序吗？")});
    // Nothing more went out after the Yes, but the frame already on its way.
    QVERIFY(requests_at_exit > 0);
    QVERIFY(radio.radio().frame_count(request) <= requests_at_exit + 1);
    QVERIFY(radio.radio().frame_count(request) < 25);
    rw.fixture->window.reset();
}

QTEST_MAIN(WindowRadioTest)
#include "tst_window_radio.moc"
