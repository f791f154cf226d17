// SPDX-License-Identifier: GPL-3.0-or-later
// The three service windows as the main window's menu opens them: one of each,
// brought forward when open, loaded afresh when opened again after closing,
// and the test window fed by the link even while it is closed.

#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "link/link.h"
#include "service/engineering_window.h"
#include "service/service_windows.h"
#include "service/test_window.h"
#include "service/write_id_window.h"
#include "ui/bring_forward.h"
#include "service_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

class TestServiceWindows : public QObject {
    Q_OBJECT
private slots:
    void showing_an_open_window_keeps_the_one_window()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        ServiceWindows windows(f.link(), f.host);
        bring_forward(windows.engineering());
        EngineeringWindow* form = &windows.engineering();
        QVERIFY(form && form->isVisible());
        QVERIFY(!form->parentWidget());
        QVERIFY(!form->isModal());
        control<QLineEdit>(*form, "Text1")->setText(QStringLiteral("66"));
        bring_forward(windows.engineering());
        QCOMPARE(&windows.engineering(), form);
        QCOMPARE(text_of(*form, "Text1"), QStringLiteral("66"));
    }

    void reopening_loads_the_window_afresh()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        ServiceWindows windows(f.link(), f.host);

        bring_forward(windows.engineering());
        control<QScrollBar>(windows.engineering(), "HScroll1")->setValue(70);
        windows.engineering().close();
        bring_forward(windows.engineering());
        QCOMPARE(text_of(windows.engineering(), "Text1"), QStringLiteral("42"));
        QCOMPARE(control<QScrollBar>(windows.engineering(), "HScroll1")->value(), 42);

        bring_forward(windows.write_id());
        QVERIFY(click_and_finish(windows.write_id(), "Command1", f));   // writes ID 0: count 1, next ID 1
        QCOMPARE(text_of(windows.write_id(), "Text2"), QStringLiteral("1"));
        windows.write_id().close();
        bring_forward(windows.write_id());
        QCOMPARE(text_of(windows.write_id(), "Text1"), QStringLiteral("0"));
        QCOMPARE(text_of(windows.write_id(), "Text2"), QStringLiteral("0"));
    }

    // Without a window manager's close button (or its Alt+F4), Escape closes
    // a service window from the keyboard; it comes back loaded afresh.
    void escape_closes_each_window()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        ServiceWindows windows(f.link(), f.host);
        for (ServiceWindow* window : {static_cast<ServiceWindow*>(&windows.engineering()),
                                      static_cast<ServiceWindow*>(&windows.test()),
                                      static_cast<ServiceWindow*>(&windows.write_id())}) {
            bring_forward(*window);
            QVERIFY(window->isVisible());
            // Where the keyboard is: the ID box filters what is typed into it.
            QWidget* focused = window->focusWidget();
            QTest::keyClick(focused ? focused : window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
        bring_forward(windows.engineering());
        control<QScrollBar>(windows.engineering(), "HScroll1")->setValue(70);
        QTest::keyClick(&windows.engineering(), Qt::Key_Escape);
        bring_forward(windows.engineering());
        QCOMPARE(control<QScrollBar>(windows.engineering(), "HScroll1")->value(), 42);
    }

    void closing_a_window_while_it_waits_lets_the_operation_finish()
    {
        SimLinkFixture f(silent_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        ServiceWindows windows(f.link(), f.host);
        bring_forward(windows.write_id());
        WriteIdWindow& form = windows.write_id();
        control<QLineEdit>(form, "Text1")->setText(QStringLiteral("500"));
        // Closed, and opened again, while the write still waits for the radio.
        QTimer::singleShot(50, &form, [&windows, &form] {
            form.close();
            bring_forward(windows.write_id());
        });
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Write ID  ERROR")});
        // Not loaded afresh under the running write: the ID to retry is still there.
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("500"));
        QVERIFY(!f.link().busy());
    }

    void test_window_keeps_the_latest_reports_while_the_radio_reports()
    {
        SimRadioOptions options;
        options.report_interval_ms = 30;
        SimLinkFixture f(options);
        QVERIFY2(f.start(), qPrintable(f.error()));
        ServiceWindows windows(f.link(), f.host);
        bring_forward(windows.test());
        TestWindow& form = windows.test();
        QVERIFY(click_and_finish(form, "Command3", f));
        form.close();
        // Reports still reach the closed window.
        QTRY_VERIFY(text_of(form, "Text5") != QStringLiteral("0"));
        bring_forward(windows.test());
        QVERIFY(text_of(form, "Text5") != QStringLiteral("0"));

        QVERIFY(click_and_finish(form, "Command4", f));
        form.close();
        bring_forward(windows.test());
        QCOMPARE(text_of(form, "Text5"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestServiceWindows)
#include "tst_service_windows.moc"
