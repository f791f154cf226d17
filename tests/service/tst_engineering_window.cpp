// SPDX-License-Identifier: GPL-3.0-or-later
// The engineering window headless against the simulated radio: the
// thresholds read and written, the silent radio's three attempts, a closed
// port, typed values that cannot travel and thresholds the scroll bars cannot show.

#include <QScrollBar>
#include <QtTest>

#include "ops/service_operations.h"
#include "service/engineering_window.h"
#include "service_fixture.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The whole state is fetched, changed in two fields and put back, so the radio's other settings
// survive.
void set_radio_thresholds(SimLinkFixture& f, quint8 narrow, quint8 wide)
{
    SimRadioState state = f.radio().state();
    state.rssi_narrow = narrow;
    state.rssi_wide = wide;
    f.radio().set_state(state);
}

int scroll_value(QWidget& window, const char* name)
{
    return control<QScrollBar>(window, name)->value();
}

}  // namespace

class TestEngineeringWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_with_the_default_thresholds()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        QCOMPARE(form.windowTitle(), QStringLiteral("工程模式"));
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("42"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("40"));
        QCOMPARE(scroll_value(form, "HScroll1"), 42);
        QCOMPARE(scroll_value(form, "HScroll2"), 40);
        auto* scroll = control<QScrollBar>(form, "HScroll1");
        QCOMPARE(scroll->minimum(), 21);
        QCOMPARE(scroll->maximum(), 99);
    }

    void scroll_bars_drive_the_texts_but_typing_does_not_move_them()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        control<QScrollBar>(form, "HScroll2")->setValue(77);
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("77"));
        control<QLineEdit>(form, "Text1")->setText(QStringLiteral("50"));
        QCOMPARE(scroll_value(form, "HScroll1"), 42);

        // Write sends the typed text, not the scroll bar.
        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(request_lines(f), QStringList{QStringLiteral("59 08 00 00 80 80 32 4D 80 00 60")});
        QCOMPARE(f.radio().state().rssi_narrow, quint8(50));
        QCOMPARE(f.radio().state().rssi_wide, quint8(77));
    }

    void write_sends_the_thresholds()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        set_radio_thresholds(f, 60, 60);
        EngineeringWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(request_lines(f), QStringList{QStringLiteral("59 08 00 00 80 80 2A 28 80 00 33")});
        QCOMPARE(f.radio().state().rssi_narrow, quint8(42));
        QCOMPARE(f.radio().state().rssi_wide, quint8(40));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QStringLiteral("OK"));
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Adjust"));
        QVERIFY(!f.link().busy());
    }

    void read_shows_the_radio_thresholds()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        set_radio_thresholds(f, 48, 45);
        EngineeringWindow form(f.link(), f.host);
        // Both buttons are held while the read waits, and given back after.
        bool buttons_held = false;
        f.host.on_message = [&](const RecordingHost::Message&) {
            buttons_held = !control<QPushButton>(form, "Command1")->isEnabled()
                        && !control<QPushButton>(form, "Command2")->isEnabled();
        };
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), QStringList{QStringLiteral("54 03 00 00 07 5E")});
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("48"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("45"));
        QCOMPARE(scroll_value(form, "HScroll1"), 48);
        QCOMPARE(scroll_value(form, "HScroll2"), 45);
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Read OK")});
        QCOMPARE(f.host.messages[0].caption, QString());
        QVERIFY(buttons_held);
        QVERIFY(control<QPushButton>(form, "Command1")->isEnabled());
        QVERIFY(!f.link().busy());
        QVERIFY(f.host.statuses().isEmpty());
    }

    void read_of_thresholds_outside_the_scroll_bars()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        set_radio_thresholds(f, 120, 5);
        EngineeringWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command1", f));
        // The boxes tell the truth; the scroll bars go as far as they can.
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("120"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("5"));
        QCOMPARE(scroll_value(form, "HScroll1"), 99);
        QCOMPARE(scroll_value(form, "HScroll2"), 21);
        QCOMPARE(f.host.statuses(), QStringList{threshold_range_note(120, 5)});
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Read OK")});
    }

    void silent_radio_read_tries_three_times()
    {
        SimLinkFixture f(silent_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), QStringList(3, QStringLiteral("54 03 00 00 07 5E")));
        // About one (scaled) second apart: 1000 ms at the test scale.
        const int interval = f.link().scaled_interval(1000);
        for (qint64 gap : request_gaps(f)) {
            QVERIFY2(gap >= interval * 8 / 10 && gap <= interval * 3,
                     qPrintable(QStringLiteral("gap %1 ms, interval %2 ms").arg(gap).arg(interval)));
        }
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Read Timeout")});
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("42"));
        QVERIFY(control<QPushButton>(form, "Command1")->isEnabled());
        QVERIFY(!f.link().busy());
    }

    void silent_radio_write_reports_the_transmission_error()
    {
        SimLinkFixture f(silent_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(f.radio().frame_count(0x59), 3);
        QCOMPARE(f.host.statuses(), QStringList{QStringLiteral("Transmission Error")});
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Transmission Error")});
        QCOMPARE(f.host.messages[0].caption, QString());
    }

    void read_with_the_port_closed_sends_nothing()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().close_port();
        EngineeringWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Please Check COM")});
        QCOMPARE(f.host.messages[0].icon, MessageIcon::None);
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
        QVERIFY(!f.link().busy());
    }

    void write_refuses_texts_that_cannot_travel_data()
    {
        QTest::addColumn<QString>("narrow");
        QTest::addColumn<QString>("wide");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("statuses");
        const QStringList transmission_error{QStringLiteral("Transmission Error")};
        QTest::newRow("wide emptied") << "42" << "" << transmission_error << transmission_error;
        QTest::newRow("letters") << "4x" << "40" << transmission_error << transmission_error;
        QTest::newRow("past one byte")
            << "300" << "40"
            << QStringList{QStringLiteral("RSSI Narrow 300 is out of range: enter 0 to 255")} << QStringList();
        QTest::newRow("negative")
            << "42" << "-1"
            << QStringList{QStringLiteral("RSSI Wide -1 is out of range: enter 0 to 255")} << QStringList();
    }
    void write_refuses_texts_that_cannot_travel()
    {
        QFETCH(QString, narrow);
        QFETCH(QString, wide);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, statuses);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        control<QLineEdit>(form, "Text1")->setText(narrow);
        control<QLineEdit>(form, "Text2")->setText(wide);
        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(f.host.message_texts(), messages);
        QCOMPARE(f.host.statuses(), statuses);
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
        QCOMPARE(f.radio().state().rssi_narrow, quint8(42));
        QVERIFY(!f.link().busy());
    }

    void a_busy_link_refuses_the_read()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        EngineeringWindow form(f.link(), f.host);
        const LinkHold other(f.link());
        QVERIFY(other);
        click(form, "Command1");
        QCOMPARE(f.host.message_texts(), QStringList{service_text::kLinkBusy});
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
    }
};

// The widgets need an application object and an event loop, which this macro provides and the
// appless one does not.
QTEST_MAIN(TestEngineeringWindow)
#include "tst_engineering_window.moc"
