// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: start-up state, menus, splash, exit, port menu and
// the port status refresh.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>

#include "link/link.h"
#include "sim/sim_radio_thread.h"
#include "support/recording_serial_port.h"
#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/port_menu.h"
#include "ui/progress_window.h"
#include "ui/splash_window.h"
#include "link/interval_timer.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The captions of a menu's items, "-" for a separator, submenus as "Title{...}".
QString describe(const QMenu* menu)
{
    // Submenus are described by a recursive call, so nesting of any depth ends up in one string: a
    // menu Rate(&P) with a single item reads "Rate(&P){9600}". The ampersands of the shortcuts are
    // kept and thus compared too.
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items.append(QStringLiteral("-"));
        else if (action->menu())
            items.append(action->text() + "{" + describe(action->menu()) + "}");
        else
            items.append(action->text());
    }
    return items.join(QLatin1Char('|'));
}

// Returns a list and not one name, so that no mark at all and two marks at once both show up in a
// comparison.
QStringList checked_ports(MainWindow& w)
{
    QStringList checked;
    for (int n = 1; n <= kPortMenuItems; ++n) {
        if (w.port_menu().item(n)->isChecked())
            checked.append(w.port_menu().item(n)->text());
    }
    return checked;
}

// Both ends are included: numbers(100, 900, 100) gives the nine texts from 100 to 900. The step
// must be positive, or the loop does not come to its end.
QStringList numbers(int first, int last, int step)
{
    QStringList list;
    for (int n = first; n <= last; n += step)
        list.append(QString::number(n));
    return list;
}

}  // namespace

// Each test builds a window of its own. What they do share is the environment of the process: the
// TARVEX_COMn variables name the device behind a port, so a test that sets one has to unset it for
// those that follow.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startup_state();
    void startup_with_port_1_present();
    void menus_and_captions();
    void splash_texts_and_closing();
    void exit_answered_no_then_yes();
    void exit_closes_the_open_port();
    void port_choice_failing_on_real_ports_data();
    void port_choice_failing_on_real_ports();
    void port_choice_succeeds_and_reopens();
    void port_error_numbers_data();
    void port_error_numbers();
    void port_status_refresh();
    void service_windows_come_from_the_hook();
};

void MainWindowTest::startup_state()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const MainWindowControls& c = w.controls();
    QCOMPARE(w.windowTitle(), QStringLiteral("Program   "));
    QCOMPARE(w.status_text(), QStringLiteral("COM Closed"));
    QVERIFY(!w.link().port_open());
    // The mark tells which port is chosen, not that it is open: com1 is marked here while the link
    // is closed.
    QCOMPARE(checked_ports(w), QStringList{"com1"});
    QVERIFY(c.rate_9600->isChecked());
    QVERIFY(c.model_dashes->isChecked());
    QVERIFY(!c.exit_action->isChecked());
    QVERIFY(f.dialogs.messages.isEmpty());   // a missing port 1 is no news at start

    QCOMPARE(c.region_chooser->currentText(), QStringLiteral("4:custom"));
    QCOMPARE(c.region_chooser->items(), (QStringList{"1:USA", "2:CHINA", "3:Taiwan", "4:custom"}));
    QCOMPARE(c.model_chooser->currentText(), QStringLiteral("1:Normal"));
    QCOMPARE(c.model_chooser->items(), (QStringList{"1:Normal", "2:Professional"}));
    QCOMPARE(c.tx_enable_chooser->currentText(), QStringLiteral("Enable"));
    QCOMPARE(c.tx_enable_chooser->items(), (QStringList{"Enable", "Disable"}));
    for (ListChooser* onoff : {c.busy_lock_chooser, c.fsk_chooser}) {
        QCOMPARE(onoff->currentText(), QStringLiteral("OFF"));
        QCOMPARE(onoff->items(), (QStringList{"OFF", "ON"}));
    }
    QCOMPARE(c.channel_count->currentText(), QStringLiteral("25"));
    QCOMPARE(c.channel_count->items(), numbers(1, 25, 1));
    QCOMPARE(c.freq_step->currentText(), QStringLiteral("100"));
    QCOMPARE(c.freq_step->items(), numbers(100, 900, 100));

    // A timer runs when it is enabled and its interval is above 0. This one is enabled from the
    // start but waits for something to give it an interval, which port_status_refresh follows
    // further.
    QCOMPARE(w.port_status_timer().interval(), 0);
    QVERIFY(w.port_status_timer().enabled());
    QVERIFY(!w.port_status_timer().running());   // dormant while the interval is 0
    QCOMPARE(w.splash_timer().interval(), 2000);
    QVERIFY(w.splash_timer().running());

    QVERIFY(!w.progress_window()->isVisible());
    QCOMPARE(w.progress_window()->bar()->minimum(), 0);
    QCOMPARE(w.progress_window()->bar()->maximum(), 250);
    QCOMPARE(w.progress_window()->bar()->value(), 0);
    QVERIFY(w.main_buttons_enabled());

    ChannelGrid* grid = w.grid();
    for (int i = 0; i < kRowCount; ++i) {
        // The same rule for all rows, 450.125 + 0.5 * i, through the program's own formatting. The
        // literal texts for rows 0 and 24 further down check that formatting independently:
        // 450.125 + 12 is 462.12500.
        const QString freq = canonical_frequency(450.125 + 0.5 * i);
        QCOMPARE(grid->cell_text(i, GridColumn::RxFrequency), freq);
        QCOMPARE(grid->cell_text(i, GridColumn::TxFrequency), freq);
        QCOMPARE(grid->cell_text(i, GridColumn::RxCode), QStringLiteral("OFF"));
        QCOMPARE(grid->cell_text(i, GridColumn::TxCode), QStringLiteral("OFF"));
        QCOMPARE(grid->cell_text(i, GridColumn::Bandwidth), QStringLiteral("narrow"));
        QVERIFY(grid->row_enabled(i));
        // No chooser is made before the technician opens one.
        QVERIFY(!grid->chooser(i, Side::Tx));
        QVERIFY(!grid->chooser(i, Side::Rx));
    }
    QCOMPARE(grid->editor()->alignment(), Qt::AlignCenter);
    QCOMPARE(grid->cell_text(0, GridColumn::RxFrequency), QStringLiteral("450.12500"));
    QCOMPARE(grid->cell_text(24, GridColumn::RxFrequency), QStringLiteral("462.12500"));
    // Ties the widgets checked above to the data: a window nobody has touched holds exactly a
    // default-constructed plan.
    QCOMPARE(w.plan(), ChannelPlan());
}

void MainWindowTest::startup_with_port_1_present()
{
    // Declared before the fixture and therefore destroyed after it, so the device outlives the
    // window that has it open. The radio must also be running before its path can be handed over.
    SimRadioThread radio;
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
    WindowFixture f(radio.device_path().toLocal8Bit());
    QVERIFY(f.w().link().port_open());
    // The panel names the open port, as a choice of it would.
    QCOMPARE(f.w().status_text(), QStringLiteral("COM1"));
    QCOMPARE(checked_ports(f.w()), QStringList{"com1"});
}

void MainWindowTest::menus_and_captions()
{
    WindowFixture f;
    MainWindow& w = f.w();
    QStringList menus;
    // The whole menu bar is flattened into one text per menu and compared at once. An item added,
    // renamed or moved therefore needs the same change in the expected list.
    for (const QAction* action : w.menuBar()->actions())
        menus.append(action->text() + "{" + describe(action->menu()) + "}");
    QStringList ports;
    for (int n = 1; n <= 16; ++n)
        ports.append(QStringLiteral("com%1").arg(n));
    const QStringList expected{
        "File(&F){Open(&O)|SaveAs(&s)|-|Print...|Print Preview...|Export PDF...|-|Import CSV...|Open Stock List...|Export CSV...|"
        "Open Backup...|-|Exit(&E)}",
        "Edit(&E){Undo|Redo|-|Copy|Paste|-|Move Up|Move Down|Insert Channel|Delete Channels|Sort by Rx Frequency|"
        "Set for Selected{Rx Code...|Tx Frequency...|Tx Code...|bandwidth...}}",
        "Setup(&S){Port(&C){" + ports.join('|') + "}|Rate(&P){9600}|Other(&O)|-|"
        "Language(&L){System Default(&D)|-|English|简体中文|繁體中文|Español|Deutsch}}",
        "Model(&M){------|-}",
        "Program(&P){-|Read(&R)|-|Write&W)|-|Engineering model|-|TEST model|-|Write ID|-|Bench...|-|Back up before Write|"
        "Verify after Write|-|Compare with Radio|-|Check Plan}",
        "Help(&H){Radio History...|Save Link Log...|About Tarvex}",
    };
    QCOMPARE(menus, expected);

    const MainWindowControls& c = w.controls();
    const QList<std::pair<QPushButton*, QString>> buttons{
        {c.open_button, "Open"}, {c.save_as_button, "SaveAs"}, {c.rx_fill_button, "Rx"},
        {c.tx_fill_button, "Tx"}, {c.write_button, "Write"}, {c.read_button, "Read"}};
    for (const auto& [button, caption] : buttons)
        QCOMPARE(button->text(), caption);
    QStringList labels;
    for (const QLabel* label : w.findChildren<QLabel*>())
        labels.append(label->text());
    // These captions need only be present somewhere among the labels. Their order and any further
    // labels are left open.
    for (const char* text : {"Tx", "BusyCh Lock", "FSK", "Total number of channels",
                             "Frequency step(k)"})
        QVERIFY2(labels.contains(QString::fromLatin1(text)), text);
    QCOMPARE(ChannelGrid::headers(), (QStringList{"Channel", "Rx Frequency", "Rx Code",
                                                  "Tx Frequency", "Tx Code", "bandwidth"}));

    // Each port item names the host device it stands for.
    qputenv("TARVEX_COM3", "/dev/ttyUSB7");
    // The tooltips are filled in when the menu is about to show, so that signal is emitted by hand
    // instead of popping the menu up. The variable has to be set until then. Afterwards it can go,
    // as the tooltip keeps its text.
    for (QObject* object : w.port_menu().item(3)->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object))
            emit menu->aboutToShow();
    }
    qunsetenv("TARVEX_COM3");
    QCOMPARE(w.port_menu().item(3)->toolTip(), QStringLiteral("/dev/ttyUSB7"));
    QCOMPARE(w.port_menu().item(1)->toolTip(), QStringLiteral("No device for COM1"));
}

void MainWindowTest::splash_texts_and_closing()
{
    auto texts_of = [](SplashWindow* splash) {
        QStringList texts;
        for (const QLabel* label : splash->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };
    WindowFixture f;
    MainWindow& w = f.w();

    // The splash window deletes itself when it closes, so it is created with new, and the QPointer
    // turning null is how the test sees that it has closed.
    QPointer<SplashWindow> splash = new SplashWindow;
    QCOMPARE(texts_of(splash),
             (QStringList{"Radio Progrmming Software", "Ver\uFF1A1.0.0.0", "date\uFF1A2015.11"}));
    QCOMPARE(splash->ok_button()->text(), QStringLiteral("OK(&Q)"));
    w.set_splash(splash);
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(splash->ok_button()->isHidden());
    // Sent by hand to save the wait of two seconds. The checks for a closed splash retry, as the
    // deletion may take a turn of the event loop.
    emit w.splash_timer().tick();   // the 2000 ms tick
    QTRY_VERIFY(splash.isNull());
    emit w.splash_timer().tick();   // later ticks find no splash and do nothing

    splash = new SplashWindow;
    w.set_splash(splash);
    splash->show();
    QTest::keyClick(splash, Qt::Key_A);
    QTRY_VERIFY(splash.isNull());

    splash = new SplashWindow;
    w.set_splash(splash);
    splash->show();
    QTest::mouseClick(splash, Qt::LeftButton);
    QTRY_VERIFY(splash.isNull());

    // A click on the main window's background closes it; a click on a control does not.
    splash = new SplashWindow;
    w.set_splash(splash);
    splash->show();
    // The parent of the button is a panel inside the central widget, so this click lands beside
    // the button but not on the window's background, and the splash stays.
    QTest::mouseClick(w.controls().rx_fill_button->parentWidget(), Qt::LeftButton);
    QVERIFY(!splash.isNull());
    QWidget* background = w.centralWidget();
    // Two pixels in from the lower right corner of the central widget, converted to the window's
    // coordinates because both childAt and the click below are addressed to the window.
    const QPoint corner = background->mapTo(&w, QPoint(background->width() - 2,
                                                        background->height() - 2));
    // Makes sure that no control covers the chosen point. If the layout ever grows into that
    // corner, the test fails here and not with a puzzling result of the click.
    QVERIFY(w.childAt(corner) == background || !w.childAt(corner));
    QTest::mouseClick(&w, Qt::LeftButton, {}, corner);
    QTRY_VERIFY(splash.isNull());
}

void MainWindowTest::exit_answered_no_then_yes()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const MainWindowControls& c = w.controls();

    // The scripted answers stand in for the technician: No for the first question, Yes for the
    // second one further down.
    f.dialogs.answers = {MessageAnswer::No};
    bool timers_stopped_while_asking = false;
    // Runs while the question is still open. This is the one moment to see both timers disabled
    // and the Exit item checked, since the answer No puts all of that back.
    f.dialogs.on_message = [&](const ScriptedDialogs::Message&) {
        timers_stopped_while_asking = !w.port_status_timer().enabled() && !w.splash_timer().enabled()
                                      && c.exit_action->isChecked();
    };
    c.exit_action->trigger();
    QVERIFY(timers_stopped_while_asking);
    QCOMPARE(f.dialogs.messages.size(), 1);
    const ScriptedDialogs::Message asked = f.dialogs.messages.first();
    QCOMPARE(asked.text, QStringLiteral("确认要退出程序吗？"));
    QCOMPARE(asked.caption, QStringLiteral("确认退出"));
    QCOMPARE(asked.icon, MessageIcon::None);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    // After No the window goes on as before: the item loses its mark and both timers are enabled
    // again, the splash timer running as it was at the start.
    QVERIFY(w.isVisible());
    QVERIFY(!c.exit_action->isChecked());
    QVERIFY(w.port_status_timer().enabled());
    QVERIFY(w.splash_timer().enabled());
    QVERIFY(w.splash_timer().running());

    // Closing the window asks the same question; Yes ends it.
    f.dialogs.on_message = nullptr;
    f.dialogs.answers = {MessageAnswer::Yes};
    // close() returns true when the window accepts the close event, so the result itself shows
    // that Yes was taken. The message count of 2 shows that the question was asked again and not
    // skipped.
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(f.dialogs.messages.size(), 2);
    QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("确认要退出程序吗？"));
    f.window.reset();
}

void MainWindowTest::exit_closes_the_open_port()
{
    SimRadioThread radio;
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
    WindowFixture f(radio.device_path().toLocal8Bit());
    MainWindow& w = f.w();
    QVERIFY(w.link().port_open());

    // The progress window and a service window are closed with the main window.
    auto* service = new QWidget;
    // Deleting on close lets the guard pointer stand for "closed": it turns null once the main
    // window has closed the service window.
    service->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> service_guard = service;
    // Hands out the one widget made above whatever kind is asked for. That will do here because a
    // single service entry is triggered.
    w.set_service_window_factory([service](ServiceWindowKind, MainWindow&) { return service; });
    w.controls().test->trigger();
    QVERIFY(service->isVisible());
    w.show_progress_window(QStringLiteral("Read data from Radio"), 75);

    f.dialogs.answers = {MessageAnswer::Yes};
    QVERIFY(w.close());
    QVERIFY(!w.link().port_open());
    // Retried, because a widget that deletes itself on close is deleted later, from the event
    // loop, and not within close().
    QTRY_VERIFY(service_guard.isNull());
    QVERIFY(!w.progress_window()->isVisible());
    f.window.reset();
}

// The wording depends on the port: COM1 has a small "error", COM2 and COM5 a capital one, and
// COM12 is reported without its number.
void MainWindowTest::port_choice_failing_on_real_ports_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("held_by_another_program");
    QTest::addColumn<QString>("message");
    QTest::newRow("com5 without a device") << 5 << false << "COM5 Error";
    QTest::newRow("com1 without a device") << 1 << false << "COM1 error";
    QTest::newRow("com2 without a device") << 2 << false << "COM2 Error";
    QTest::newRow("com12 held by another program") << 12 << true << "COM Error";
}

void MainWindowTest::port_choice_failing_on_real_ports()
{
    QFETCH(int, item);
    QFETCH(bool, held_by_another_program);
    QFETCH(QString, message);

    // COM1 is the radio and open; the chosen port fails.
    SimRadioThread radio;
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
    SimRadioThread other;
    QVERIFY2(other.start_radio(), qPrintable(other.error_string()));
    // Holds the second radio's device open for the whole test and so plays the other program. It
    // is opened only for the row that asks for it.
    QSerialPort holder(other.device_path());
    const QByteArray variable = QStringLiteral("TARVEX_COM%1").arg(item).toLatin1();
    if (held_by_another_program) {
        QVERIFY(holder.open(QIODevice::ReadWrite));
        qputenv(variable.constData(), other.device_path().toLocal8Bit());
    } else if (item != 1) {
        qputenv(variable.constData(), QByteArray());
    }
    // When com1 is the port under test, it must have no device from the start. In the other rows
    // it is the radio, so that a port is open and can be seen to close when the choice fails.
    WindowFixture f(item == 1 ? QByteArray() : radio.device_path().toLocal8Bit());
    MainWindow& w = f.w();
    if (item != 1) {
        w.port_menu().item(1)->trigger();   // a good port first
        QVERIFY(w.link().port_open());
        QCOMPARE(w.status_text(), QStringLiteral("COM1"));
    }

    w.port_menu().item(item)->trigger();
    // Unset right after the choice and before the checks: a failed check leaves the function at
    // once, and the variable would then reach the tests that follow.
    qunsetenv(variable.constData());

    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages.first().text, message);
    QCOMPARE(f.dialogs.messages.first().caption, QStringLiteral("NOTE"));
    QCOMPARE(f.dialogs.messages.first().icon, MessageIcon::Warning);
    QCOMPARE(w.status_text(), QStringLiteral("COM Closed"));
    // Neither the port chosen nor the com1 that was open before keeps a mark, and the link is
    // closed. A failed choice does not fall back to the earlier port.
    QCOMPARE(checked_ports(w), QStringList());
    QVERIFY(!w.link().port_open());
    // The menu remembers the number that was chosen even though nothing is open and no item is
    // marked.
    QCOMPARE(w.port_menu().com_port(), item);
}

void MainWindowTest::port_choice_succeeds_and_reopens()
{
    SimRadioThread radio;
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
    qputenv("TARVEX_COM7", radio.device_path().toLocal8Bit());
    WindowFixture f;
    MainWindow& w = f.w();
    QStringList statuses;
    // Collects each text as it is set, because the blank one in between is gone again by the time
    // trigger() returns.
    connect(&w, &MainWindow::status_text_set, [&](const QString& t) { statuses.append(t); });
    for (int round = 0; round < 2; ++round) {   // the open port chosen again reopens it
        w.port_menu().item(7)->trigger();
        QVERIFY(w.link().port_open());
        QCOMPARE(checked_ports(w), QStringList{"com7"});
        QCOMPARE(w.status_text(), QStringLiteral("COM7"));
    }
    qunsetenv("TARVEX_COM7");
    // The panel is blanked before each opening, so two rounds give four texts. Choosing the open
    // port again therefore goes through the whole sequence and is not ignored.
    QCOMPARE(statuses, (QStringList{"", "COM7", "", "COM7"}));
    QVERIFY(f.dialogs.messages.isEmpty());
}

void MainWindowTest::port_error_numbers_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");   // empty: no report

    // Sixteen ports with four errors each. By number the text is "COM1 error" for 1, "COM6 Error"
    // for 6 and plain "COM Error" from 7 on.
    for (int n = 1; n <= 16; ++n) {
        const QString expected = n == 1 ? "COM1 error"
                                 : n <= 6 ? QStringLiteral("COM%1 Error").arg(n)
                                          : "COM Error";
        QTest::addRow("com%d 8002", n) << n << kErrorNoSuchPort << expected;
        QTest::addRow("com%d 8005", n) << n << kErrorPortInUse << expected;
        // An error of this kind is reported for com2 and passed over in silence for the other
        // fifteen ports, hence the empty message.
        QTest::addRow("com%d other", n) << n << kErrorPortOther
                                        << (n == 2 ? expected : QString());
        // Every item reports a port this user may not open in words of its own.
        QTest::addRow("com%d no permission", n) << n << kErrorPortNoPermission
                                                << QStringLiteral("Cannot open refused by the test.");
    }
}

void MainWindowTest::port_error_numbers()
{
    QFETCH(int, item);
    QFETCH(int, error);
    QFETCH(QString, message);

    // Looks into the port without owning it: the factory below passes ownership on with the
    // unique_ptr and leaves this pointer behind for setting errors. It is valid as long as the
    // window keeps that port.
    RecordingSerialPort* port = nullptr;
    ScriptedDialogs dialogs;
    // The options hold the address of the dialogs, which are declared before the window and so are
    // still there when it is destroyed.
    MainWindowOptions options;
    options.dialogs = &dialogs;
    options.make_port = [&port] {
        auto made = std::make_unique<RecordingSerialPort>();
        port = made.get();
        return made;
    };
    MainWindow w(options);
    // The constructor does not open the start port, and without the fixture the test has to ask
    // for it.
    w.open_start_port();
    w.port_menu().item(3)->trigger();   // a port that opens
    QCOMPARE(checked_ports(w), QStringList{"com3"});

    // Set after com3 has opened, so that it meets the next opening, the one under test.
    port->open_error = error;
    w.port_menu().item(item)->trigger();
    if (message.isEmpty()) {
        // Not reported: marks and status stay as they were.
        QVERIFY(dialogs.messages.isEmpty());
        // After an unreported failure the window still names com3, while com_port() has already
        // moved on to the port just tried, as checked below.
        QCOMPARE(checked_ports(w), QStringList{"com3"});
        QCOMPARE(w.status_text(), QStringLiteral("COM3"));
    } else {
        QCOMPARE(dialogs.message_texts(), QStringList{message});
        QCOMPARE(checked_ports(w), QStringList());
        QCOMPARE(w.status_text(), QStringLiteral("COM Closed"));
    }
    QCOMPARE(w.port_menu().com_port(), item);
    // Closing asks whether to exit, so the answer has to be ready beforehand.
    dialogs.answers = {MessageAnswer::Yes};
    w.close();
}

void MainWindowTest::port_status_refresh()
{
    SimRadioThread radio;
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));
    WindowFixture f(radio.device_path().toLocal8Bit());
    MainWindow& w = f.w();

    // Only enabling a timer whose interval is 0 gives no refresh: the panel
    // still names the port opened at start-up.
    w.port_status_timer().set_enabled(true);
    // Long enough for a stray tick to show itself: a refresh would have replaced COM1 by COM Open.
    QTest::qWait(50);
    QCOMPARE(w.status_text(), QStringLiteral("COM1"));

    // The progress window's close box arms the refresh a second later.
    w.show_progress_window(QStringLiteral("Write data to Radio"), 156);
    // Moves the bar off zero, so that the 0 expected after closing shows a reset and not a bar
    // that never moved.
    w.set_progress(30, true);
    w.progress_window()->close();
    QVERIFY(w.main_buttons_enabled());
    QCOMPARE(w.progress_window()->bar()->value(), 0);
    // Closing the progress window gives the timer its interval, and from then on it can run.
    QCOMPARE(w.port_status_timer().interval(), 1000);
    // The refresh writes whether the port is open and no longer which one it is. It comes after
    // one second, and the limit of three leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), QStringLiteral("COM Open"), 3000);
    QVERIFY(!w.port_status_timer().enabled());   // one refresh per arming

    w.link().close_port();
    // The interval is still 1000 from the first time, so enabling alone is enough now, unlike at
    // the start of the test.
    w.port_status_timer().set_enabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(w.status_text(), QStringLiteral("COM Closed"), 3000);
}

void MainWindowTest::service_windows_come_from_the_hook()
{
    WindowFixture f;
    MainWindow& w = f.w();
    // Without a factory the entries do nothing.
    w.controls().engineering->trigger();

    QList<ServiceWindowKind> made;
    // The factory notes the kind asked for and returns a new window. Its calls, not the windows on
    // screen, are what the test counts.
    w.set_service_window_factory([&made](ServiceWindowKind kind, MainWindow&) {
        made.append(kind);
        auto* window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
    w.controls().engineering->trigger();
    w.controls().engineering->trigger();   // the open one is brought forward
    w.controls().test->trigger();
    w.controls().write_id_action->trigger();
    // Four entries were triggered but three windows made: the second Engineering found the first
    // one still open.
    QCOMPARE(made, (QList<ServiceWindowKind>{ServiceWindowKind::Engineering,
                                             ServiceWindowKind::Test, ServiceWindowKind::WriteId}));
}

// The serial ports and timers used here depend on the event loop, so the tests need the
// application object that the generated main() creates.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
