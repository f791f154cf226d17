// SPDX-License-Identifier: GPL-3.0-or-later
// The Write ID window headless against the simulated radio: IDs
// written and stepped on, a series of radios, rejected entries, a silent
// radio, the ID read back, and the key filter of the ID box.

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <QtTest>

#include <QTemporaryDir>

#include "link/link.h"
#include "register/local_register.h"
#include "register/radio_register.h"
#include "service/write_id_window.h"
#include "service_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Drives the Write ID window by its buttons and checks three sides of each operation: the frames
// the simulated radio received, the messages the host collected, and what the controls show
// afterwards. Command1 writes the ID in Text1, and on success Text1 moves to the next ID and the
// count in Text2 goes up; Command2 reads the radio's ID into Text1. The box's base colour,
// returned here, tells the outcome: green for success, red for a rejected or failed write. Each
// test has its own fixture and window, so counts start at 0.
QColor id_box_colour(QWidget& form)
{
    return control<QLineEdit>(form, "Text1")->palette().color(QPalette::Base);
}

// Sets the text from code, which does not pass through the key filter. That is how the tests put
// in entries such as 12ab that typing could not produce.
void set_id_box(QWidget& form, const QString& text)
{
    control<QLineEdit>(form, "Text1")->setText(text);
}

// Changes a copy of the whole state and hands it back, so everything but the ID stays as the radio
// had it.
void set_radio_id(SimLinkFixture& f, quint32 id)
{
    SimRadioState state = f.radio().state();
    state.id = id;
    f.radio().set_state(state);
}

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

}  // namespace

class TestWriteIdWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_with_zeros()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        QCOMPARE(form.windowTitle(), QStringLiteral("Write ID"));
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("0"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("0"));
        QVERIFY(control<QLineEdit>(form, "Text2")->isReadOnly());
        QCOMPARE(control<QLineEdit>(form, "Text1")->maxLength(), 10);
    }

    void write_sends_the_id_and_steps_on_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("next");
        QTest::newRow("zero") << "0" << "5A 04 00 00 00 00 5E" << "1";
        QTest::newRow("example") << "123456789" << "5A 04 07 5B CD 15 A2" << "123456790";
        QTest::newRow("40000") << "40000" << "5A 04 00 00 9C 40 3A" << "40001";
        QTest::newRow("largest wraps") << "4294967295" << "5A 04 FF FF FF FF 5A" << "0";
    }
    void write_sends_the_id_and_steps_on()
    {
        QFETCH(QString, id);
        QFETCH(QString, frame);
        QFETCH(QString, next);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        set_id_box(form, id);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), QStringList{frame});
        QCOMPARE(f.radio().state().id, id.toUInt());
        QCOMPARE(text_of(form, "Text1"), next);
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("1"));
        QCOMPARE(id_box_colour(form), kGreen);
        QVERIFY(f.host.messages.isEmpty());
        QVERIFY(!f.link().busy());
    }

    void a_series_of_radios_counts_up()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        set_id_box(form, QStringLiteral("4294967294"));
        for (int radio = 0; radio < 3; ++radio)
            QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), (QStringList{"5A 04 FF FF FF FE 59", "5A 04 FF FF FF FF 5A",
                                                "5A 04 00 00 00 00 5E"}));
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("1"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("3"));
    }

    // Each write and read of an ID leaves its record, the radio known by the
    // ID; an entry refused before anything is sent leaves none.
    void writes_and_reads_are_recorded()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        {
            RadioRegister radio_register({.local_path = path});
            WriteIdWindow form(f.link(), f.host);
            form.set_record_place([&] { return RecordPlace{&radio_register, QStringLiteral("COM1"), f.device_path()}; });
            set_id_box(form, QStringLiteral("500"));
            QVERIFY(click_and_finish(form, "Command1", f));
            set_id_box(form, QString());
            QVERIFY(click_and_finish(form, "Command1", f));
            f.host.messages.clear();
            QVERIFY(click_and_finish(form, "Command2", f));
        }
        LocalRegister local(path);
        QString problem;
        const QList<LocalRegister::Entry> entries = local.select({}, &problem);
        QCOMPARE(entries.size(), 2);
        QStringList operations;
        for (const LocalRegister::Entry& entry : entries) {
            operations.prepend(entry.record.operation);
            QCOMPARE(entry.record.result, RecordResult::Ok);
            QCOMPARE(entry.record.radio_id, std::optional<quint32>(500));
            QCOMPARE(entry.record.device, f.device_path());
        }
        QCOMPARE(operations, (QStringList{"id write", "id read"}));
    }

    void write_holds_its_button_and_greys_the_box_while_it_waits()
    {
        SimRadioOptions slow;
        slow.latency_ms = 150;
        SimLinkFixture f(slow);
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        bool write_held = false;
        bool read_free = false;
        QColor colour;
        QTimer::singleShot(60, &form, [&] {
            write_held = !control<QPushButton>(form, "Command1")->isEnabled();
            read_free = control<QPushButton>(form, "Command2")->isEnabled();
            colour = id_box_colour(form);
        });
        QVERIFY(click_and_finish(form, "Command1", f));
        QVERIFY(write_held);
        QVERIFY(read_free);
        QCOMPARE(colour, QApplication::palette().color(QPalette::Inactive, QPalette::Window));
        QVERIFY(control<QPushButton>(form, "Command1")->isEnabled());
    }

    void rejected_entries_send_nothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("one past the largest") << "4294967296";
        QTest::newRow("pasted letters") << "12ab";
        QTest::newRow("pasted sign") << "-1";
    }
    void rejected_entries_send_nothing()
    {
        QFETCH(QString, id);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        set_id_box(form, id);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QStringLiteral("ID error，Please Check again"));
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Note"));
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(id_box_colour(form), kRed);
        QCOMPARE(text_of(form, "Text1"), id);
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("0"));
        QVERIFY(control<QPushButton>(form, "Command1")->isEnabled());
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
        QVERIFY(!f.link().busy());
    }

    void silent_radio_write_turns_the_box_red()
    {
        SimLinkFixture f(silent_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        set_id_box(form, QStringLiteral("123456789"));
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), QStringList(3, QStringLiteral("5A 04 07 5B CD 15 A2")));
        QCOMPARE(f.host.statuses(), QStringList{QStringLiteral("Transmission ERROR")});
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Write ID  ERROR")});
        QCOMPARE(f.host.messages[0].caption, QString());
        QCOMPARE(id_box_colour(form), kRed);
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("123456789"));
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("0"));
        QVERIFY(control<QPushButton>(form, "Command1")->isEnabled());
    }

    void an_id_spoilt_between_attempts_is_not_sent()
    {
        // The ID is taken from the box at every attempt: a box that no longer
        // holds a valid ID ends the write instead of sending a wrong one.
        SimLinkFixture f(silent_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        set_id_box(form, QStringLiteral("77"));
        // Spoilt once the first attempt is on the line.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &form, [&] {
            if (f.requests().isEmpty())
                return;
            watch.stop();
            set_id_box(form, QStringLiteral("7x"));
        });
        watch.start(1);
        QVERIFY(click_and_finish(form, "Command1", f));
        QCOMPARE(request_lines(f), QStringList{QStringLiteral("5A 04 00 00 00 4D AB")});
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Write ID  ERROR")});
        QCOMPARE(id_box_colour(form), kRed);
    }

    void read_shows_the_radio_id()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        set_radio_id(f, 123456789);
        WriteIdWindow form(f.link(), f.host);
        QVERIFY(click_and_finish(form, "Command2", f));
        QCOMPARE(request_lines(f), QStringList{QStringLiteral("5B 03 00 00 00 5E")});
        QCOMPARE(text_of(form, "Text1"), QStringLiteral("123456789"));
        QCOMPARE(id_box_colour(form), kGreen);
        QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Read OK")});
        QCOMPARE(text_of(form, "Text2"), QStringLiteral("0"));
    }

    void read_failures()
    {
        {
            SimLinkFixture f(silent_radio());
            QVERIFY2(f.start(), qPrintable(f.error()));
            WriteIdWindow form(f.link(), f.host);
            set_id_box(form, QStringLiteral("55"));
            QVERIFY(click_and_finish(form, "Command2", f));
            QCOMPARE(f.radio().frame_count(0x5B), 3);
            QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Read Timeout")});
            QCOMPARE(text_of(form, "Text1"), QStringLiteral("55"));
            QVERIFY(control<QPushButton>(form, "Command2")->isEnabled());
        }
        {
            SimLinkFixture f;
            QVERIFY2(f.start(), qPrintable(f.error()));
            f.link().close_port();
            WriteIdWindow form(f.link(), f.host);
            QVERIFY(click_and_finish(form, "Command2", f));
            QCOMPARE(f.host.message_texts(), QStringList{QStringLiteral("Please Open COM")});
            QTest::qWait(100);
            QCOMPARE(f.radio().frame_count(), 0);
        }
    }

    void the_id_box_takes_digits_only()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        WriteIdWindow form(f.link(), f.host);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = control<QLineEdit>(form, "Text1");
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("1a2 b-3.4"));
        QCOMPARE(box->text(), QStringLiteral("1234"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("123"));
        QTest::keyClicks(box, QStringLiteral("45678901"));
        QCOMPARE(box->text(), QStringLiteral("1234567890"));

        // A pasted text passes the filter; the write checks it.
        QApplication::clipboard()->setText(QStringLiteral("9z"));
        box->clear();
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), QStringLiteral("9z"));

        // Enter moves on and writes nothing.
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->hasFocus());
        QTest::qWait(100);
        QCOMPARE(f.radio().frame_count(), 0);
    }
};

QTEST_MAIN(TestWriteIdWindow)
#include "tst_write_id_window.moc"
