// SPDX-License-Identifier: GPL-3.0-or-later
// The test window headless against the simulated radio: the start
// and stop frames, live reports shown as they arrive, nothing shown after
// Stop, and show_report on the reports of the examples.

#include <QtTest>

#include "link/link.h"
#include "service/indicator.h"
#include "service/test_window.h"
#include "service_fixture.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Runs the test window in two ways: hand_over passes a made-up payload straight to show_report,
// while the monitor tests click the start and stop buttons and let the simulated radio send
// reports through the link. Results are read back from the controls by name, so renaming a control
// breaks the lookups. Each test builds its own fixture first and then a window on that fixture's
// link. This list fixes the order in which register_texts returns the boxes, which is the order of
// the values in a register report.
const QStringList kRegisterBoxes{"Text1", "Text2", "Text3", "Text4"};

QStringList register_texts(QWidget& form)
{
    QStringList texts;
    for (const QString& name : kRegisterBoxes)
        texts.append(text_of(form, qPrintable(name)));
    return texts;
}

// The tests read this colour as the charging state: red while charging, green otherwise.
QColor indicator_colour(QWidget& form)
{
    return control<Indicator>(form, "Shape1")->fill_colour();
}

// A reply's payload as the link hands it over to the window.
void hand_over(TestWindow& form, std::initializer_list<int> payload)
{
    ReplyPayload reply{};
    int i = 0;
    for (int b : payload)
        reply[i++] = qint16(b);
    form.show_report(reply);
}

// Reports every 30 ms instead of the simulated radio's usual 200.
SimRadioOptions fast_reports()
{
    SimRadioOptions options;
    options.report_interval_ms = 30;
    return options;
}

}  // namespace

class TestTestWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_with_zeros_and_a_green_indicator()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        TestWindow form(f.link(), f.host);
        QCOMPARE(form.windowTitle(), QStringLiteral("测试模式"));
        QCOMPARE(register_texts(form), QStringList(4, QStringLiteral("0")));
        QCOMPARE(text_of(form, "Text5"), QStringLiteral("0"));
        QCOMPARE(indicator_colour(form), QColor(0, 255, 0));
    }

    void show_report_decodes_the_reports()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        TestWindow form(f.link(), f.host);
        hand_over(form, {0x01, 0x3C, 0x00, 0x12, 0x00, 0x7B, 0x05});
        QCOMPARE(register_texts(form), (QStringList{"60", "18", "123", "5"}));

        hand_over(form, {0x02, 0x01, 0x03, 0x20});
        QCOMPARE(indicator_colour(form), QColor(255, 0, 0));
        QCOMPARE(text_of(form, "Text5"), QStringLiteral("800"));
        hand_over(form, {0x02, 0x00, 0x03, 0x21});
        QCOMPARE(indicator_colour(form), QColor(0, 255, 0));
        QCOMPARE(text_of(form, "Text5"), QStringLiteral("801"));

        // No report of ours: nothing changes.
        hand_over(form, {0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01});
        QCOMPARE(register_texts(form), (QStringList{"60", "18", "123", "5"}));
        QCOMPARE(text_of(form, "Text5"), QStringLiteral("801"));

        // Two-byte values with the high bit set are shown unsigned.
        hand_over(form, {0x01, 0xFF, 0xFF, 0xFF, 0x80, 0x00, 0xFF});
        QCOMPARE(register_texts(form), (QStringList{"255", "65535", "32768", "255"}));
    }

    void register_monitor_shows_reports_until_stopped()
    {
        SimLinkFixture f(fast_reports());
        QVERIFY2(f.start(), qPrintable(f.error()));
        TestWindow form(f.link(), f.host);

        QVERIFY(click_and_finish(form, "Command1", f));
        QVERIFY(f.link().handing_over_reports());
        QTRY_VERIFY(text_of(form, "Text1") != QStringLiteral("0"));
        QCOMPARE(request_lines(f).first(), QStringLiteral("55 01 01 57"));
        // The reports keep coming and keep being shown.
        const QStringList first = register_texts(form);
        QTRY_VERIFY(register_texts(form) != first);

        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(request_lines(f), (QStringList{"55 01 01 57", "55 01 00 56"}));
        QVERIFY(!f.link().handing_over_reports());
        const QStringList last = register_texts(form);
        QTest::qWait(200);
        QCOMPARE(register_texts(form), last);
        QCOMPARE(f.radio().state().report_mode, SimReportMode::Off);
    }

    void battery_report_shows_the_reading_and_stops()
    {
        SimLinkFixture f(fast_reports());
        QVERIFY2(f.start(), qPrintable(f.error()));
        TestWindow form(f.link(), f.host);

        QVERIFY(click_and_finish(form, "Command3", f));
        QTRY_VERIFY(text_of(form, "Text5") != QStringLiteral("0"));
        // The simulated radio starts on the charger.
        QCOMPARE(indicator_colour(form), QColor(255, 0, 0));
        QCOMPARE(register_texts(form), QStringList(4, QStringLiteral("0")));

        QVERIFY(click_and_finish(form, "Command4", f));
        QCOMPARE(request_lines(f), (QStringList{"55 01 02 58", "55 01 00 56"}));
        QVERIFY(!f.link().handing_over_reports());
        const QString last = text_of(form, "Text5");
        QTest::qWait(200);
        QCOMPARE(text_of(form, "Text5"), last);
    }

    void start_with_the_port_closed_sends_nothing()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().close_port();
        TestWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Please check COM Port")});
        QVERIFY(f.link().handing_over_reports());
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
    }

    void start_is_refused_while_another_operation_owns_the_link()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        TestWindow form(f.link(), f.host);
        const LinkHold other(f.link());
        click(form, "Command1");
        QVERIFY(!f.link().handing_over_reports());
        QCOMPARE(f.host.message_texts(), QStringList{service_text::kLinkBusy});
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
    }
};

// The window is a widget, so this needs the full QApplication that QTEST_MAIN creates here.
QTEST_MAIN(TestTestWindow)
#include "tst_test_window.moc"
