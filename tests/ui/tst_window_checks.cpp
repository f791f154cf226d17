// SPDX-License-Identifier: GPL-3.0-or-later
// The window's checks and lists against the simulated radio on a
// pseudo-terminal behind COM1: "Compare with Radio" marks the differing
// cells and keeps the grid, "Verify after Write" is remembered and ends a
// write with the check, "Import CSV..." and "Export CSV..." go through the
// file dialogs with one report box.

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

#include "file/channel_csv.h"
#include "ui/channel_grid.h"
#include "radio_window.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

class WindowChecksTest : public QObject {
    Q_OBJECT
private slots:
    // The window's remembered settings live in a folder of the test's own
    // (read once per process), and every test starts without them.
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    void init() { QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear(); }

    void compare_marks_the_cells_and_keeps_the_grid();
    void verify_after_write_data();
    void verify_after_write();
    void import_and_export_lists();
    void import_refuses_what_is_no_list_data();
    void import_refuses_what_is_no_list();

private:
    QTemporaryDir config_;
};

void WindowChecksTest::compare_marks_the_cells_and_keeps_the_grid()
{
    RadioWindow rw;
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    MainWindow& w = rw.w();
    // The radio leaves the factory with the start-up plan; the window gets a code.
    w.plan().rows[2].tx_code = QStringLiteral("D023");
    w.plan().settings.fsk = QStringLiteral("ON");
    w.plan().announce_all();

    w.controls().compare_with_radio->trigger();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(rw.dialogs().message_texts(),
             QStringList{"The radio differs from the window (window -> radio):\n"
                         "ch 3  Tx code  D023 -> OFF\n"
                         "FSK  ON -> OFF"});
    QCOMPARE(w.plan().rows[2].tx_code, QStringLiteral("D023"));
    QCOMPARE(w.grid()->cell_text(2, GridColumn::TxCode), QStringLiteral("D023"));
    QVERIFY(w.grid()->cell_marked(2, GridColumn::TxCode));
    QVERIFY(!w.grid()->cell_marked(2, GridColumn::RxCode));
    QCOMPARE(rw.radio.radio().frame_count('W'), 0);

    // A mark ends when its cell shows something else.
    w.plan().rows[2].tx_code = QStringLiteral("OFF");
    w.plan().announce_all();
    QVERIFY(!w.grid()->cell_marked(2, GridColumn::TxCode));
    rw.dialogs().messages.clear();
    w.controls().compare_with_radio->trigger();
    QVERIFY(link_idle_soon(w));
    QCOMPARE(rw.dialogs().message_texts(),
             QStringList{"The radio differs from the window (window -> radio):\nFSK  ON -> OFF"});
}

void WindowChecksTest::verify_after_write_data()
{
    QTest::addColumn<int>("misstore_channel");
    QTest::addColumn<QString>("verified");   // beneath the one box's "Write OK"
    QTest::newRow("radio keeps the plan") << -1 << QStringLiteral("Verify OK");
    QTest::newRow("radio stores channel 1 wrongly")
        << 0
        << QStringLiteral("Verify failed: the radio holds something else than was written (written -> radio):\n"
                          "ch 1  Band  narrow -> wide");
}

void WindowChecksTest::verify_after_write()
{
    QFETCH(int, misstore_channel);
    QFETCH(QString, verified);
    SimRadioOptions options;
    options.misstore_channel = misstore_channel;
    RadioWindow rw(options);
    QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
    QAction* verify = rw.w().controls().verify_after_write;
    QVERIFY(verify->isCheckable());
    QVERIFY(!verify->isChecked());
    // The reads counted here are the check's: no backup read before the writes.
    rw.w().controls().backup_before_write->setChecked(false);

    // Off: a write is only a write.
    rw.w().write_radio();
    QVERIFY(link_idle_soon(rw.w()));
    QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
    QCOMPARE(rw.radio.radio().frame_count('R'), 0);

    verify->trigger();
    rw.dialogs().messages.clear();
    rw.w().write_radio();
    QVERIFY(link_idle_soon(rw.w()));
    QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
    QCOMPARE(rw.dialogs().messages[0].detail, verified);
    QCOMPARE(rw.radio.radio().frame_count('R'), 25);
    QVERIFY(rw.w().grid()->cell_marked(0, GridColumn::Bandwidth) == (misstore_channel == 0));

    // Remembered: the next window starts with it on.
    rw.fixture.reset();
    WindowFixture next;
    QVERIFY(next.w().controls().verify_after_write->isChecked());
}

void WindowChecksTest::import_and_export_lists()
{
    QTemporaryDir folder;
    WindowFixture fixture;
    MainWindow& w = fixture.w();
    const QString list = folder.filePath(QStringLiteral("in.csv"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity\r\n"
               "1,Base,462.562500,+,5.000000,Tone,67.0,88.5,023,NN\r\n"
               "2,,462.587500,,0.000000,,88.5,88.5,023,NN\r\n");
    file.close();

    fixture.dialogs.file_names = {list};
    w.controls().import_csv->trigger();
    QCOMPARE(w.plan().rows[0].tx_freq, QStringLiteral("467.56250"));
    QCOMPARE(w.grid()->cell_text(0, GridColumn::TxCode), QStringLiteral("67.0"));
    QCOMPARE(w.plan().channel_count, QStringLiteral("2"));
    QCOMPARE(fixture.dialogs.message_texts(),
             QStringList{QStringLiteral("2 channels imported from \"%1\".\n"
                                        "The radio has no place for Name; it was left out.")
                             .arg(list)});

    const QString out = folder.filePath(QStringLiteral("out.csv"));
    fixture.dialogs.file_names = {out};
    w.controls().export_csv->trigger();
    QFile saved(out);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), export_csv(w.plan()).bytes);
    QCOMPARE(fixture.dialogs.file_requests.last().filter, QStringLiteral("CSV(*.csv)"));
}

// A pipe would wait for a writer for ever and /dev/zero never ends: neither
// is read, the box says why, and the plan stays as it was.
void WindowChecksTest::import_refuses_what_is_no_list_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("/dev/zero") << "/dev/zero";
}

void WindowChecksTest::import_refuses_what_is_no_list()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QString path = kind;
    if (kind == QLatin1String("pipe")) {
        path = folder.filePath(QStringLiteral("list.csv"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    WindowFixture fixture;
    MainWindow& w = fixture.w();
    const ChannelPlan before = w.plan();
    fixture.dialogs.file_names = {path};
    w.controls().import_csv->trigger();
    QCOMPARE(fixture.dialogs.message_texts(),
             QStringList{QStringLiteral("The list \"%1\" cannot be read: it is a device or a pipe, not a regular file.")
                             .arg(path)});
    QCOMPARE(w.plan(), before);
}

QTEST_MAIN(WindowChecksTest)
#include "tst_window_checks.moc"
