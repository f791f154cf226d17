// SPDX-License-Identifier: GPL-3.0-or-later
// The window's backup before "Write": made with the setting on (the radio
// read, then written, with no box between), the Yes/No question when the
// radio cannot be read, "Open Backup..." listing and opening, and the link
// log of those operations saved from "Help(&H)".

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "file/backup_folder.h"
#include "file/channel_file.h"
#include "ops/backed_up_write.h"
#include "link/link.h"
#include "ops/radio_check.h"
#include "radio_window.h"
#include "support/operation_end.h"
#include "ui/backup_dialog.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

// Lets the answer stand in a test table column, and has to be at global scope.
Q_DECLARE_METATYPE(tarvex::MessageAnswer)

namespace {

// Names without their folder, sorted; a folder that does not exist gives an empty list, which is
// what the cases without a backup rely on.
QStringList backups()
{
    return QDir(default_backup_folder()).entryList(QDir::Files, QDir::Name);
}

}  // namespace

// The cases press the window's buttons against a simulated radio, wait for the link to fall idle,
// and then look at the boxes shown, the frames the radio counted and the files on disk. Settings
// and backup folder outlive a window, so init() clears both before each case; without that, the
// file counts would depend on the cases run earlier.
class WindowBackupsTest : public QObject {
    Q_OBJECT

private slots:
    // Each case starts on a new installation: the switches as shipped, no backups.
    void init()
    {
        // These names have to match the ones the window stores its settings under, or an earlier
        // switch would stay.
        QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear();
        QDir(default_backup_folder()).removeRecursively();
    }

    void write_makes_the_backup_first()
    {
        RadioWindow rw;
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        MainWindow& w = rw.w();
        QVERIFY(w.controls().backup_before_write->isChecked());
        // Holds what the radio has before the window's plan is edited. The channel count then set
        // to 20 makes the two differ, so a backup taken from the window instead of the radio would
        // be noticed.
        ChannelPlan held = w.plan();
        QVERIFY(read_into(w.operations(), held).ok());
        // Drops anything shown so far, since "Write OK" is later expected as the sole box.
        rw.dialogs().messages.clear();
        pick(w.controls().channel_count, QStringLiteral("20"));

        QStringList statuses;
        // The status texts replace one another while the operation runs, so they are collected as
        // they are set; empty ones merely clear the panel.
        connect(&w, &MainWindow::status_text_set, &w, [&](const QString& text) {
            if (!text.isEmpty())
                statuses.append(text);
        });
        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(statuses.mid(0, 2), (QStringList{"Reading......", "Read OK"}));
        // mid() gives a shorter list when fewer texts came, so a missing status fails the
        // comparison instead of reading past the end.
        QCOMPARE(statuses.mid(2, 1), QStringList{"Writing......"});
        QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
        // All 25 channels are sent, although 20 are in use.
        QCOMPARE(rw.radio.radio().frame_count('W'), 25);

        const QStringList files = backups();
        QCOMPARE(files.size(), 1);
        // Just the ending is compared; what precedes it is left open.
        QVERIFY2(files[0].endsWith(QStringLiteral("_COM1_id0.txt")), qPrintable(files[0]));
        QFile backup(QDir(default_backup_folder()).filePath(files[0]));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), channel_file_bytes(held));

        // The log holds both operations, the write in words; "Save Link Log..." keeps it.
        const QString log = w.link_log().text();
        QVERIFY(log.contains(QStringLiteral("  read (backup before write)")));
        QCOMPARE(log.count(QStringLiteral("  W ch ")), 25);
        QVERIFY(log.contains(QStringLiteral("  X settings  1:Normal  region 4:custom  20 channels")));
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("log.txt"));
        rw.dialogs().file_names = {saved};
        w.controls().save_link_log->trigger();
        QCOMPARE(rw.dialogs().file_requests.last().naming, SaveNaming::ConfirmWithSuffix);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file may have text ahead of the log, so its end is compared.
        QVERIFY(QString::fromUtf8(file.readAll()).endsWith(log));
    }

    void unreadable_radio_asks_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<int>("settings_frames");   // "X": three attempts at a silent radio, or none
        QTest::newRow("No stops") << MessageAnswer::No << 0;
        QTest::newRow("Yes writes without a backup") << MessageAnswer::Yes << 3;
    }

    void unreadable_radio_asks()
    {
        // Both answers start with the same failed read; they part at the question. No ends there
        // with the one box and no "X" frame, while Yes goes on to a write that fails as well and
        // shows a second box.
        QFETCH(MessageAnswer, answer);
        QFETCH(int, settings_frames);
        SimRadioOptions silent;
        silent.silent = true;
        RadioWindow rw(silent);
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        rw.dialogs().answers = {answer};
        rw.w().controls().write_button->click();
        QVERIFY(link_idle_soon(rw.w()));
        // Guards the access to the first message below.
        QVERIFY(!rw.dialogs().messages.isEmpty());
        const auto& question = rw.dialogs().messages[0];
        QCOMPARE(question.text, read_failed_question());
        QCOMPARE(question.buttons, MessageButtons::YesNoDefaultNo);
        QVERIFY2(question.detail.contains(QStringLiteral("did not answer")), qPrintable(question.detail));
        // Three attempts at reading come before the question, whatever the answer.
        QCOMPARE(rw.radio.radio().frame_count('S'), 3);
        QCOMPARE(rw.radio.radio().frame_count('X'), settings_frames);
        QCOMPARE(rw.dialogs().messages.size(), answer == MessageAnswer::No ? 1 : 2);
        if (answer == MessageAnswer::No)
            QCOMPARE(rw.w().status_text(), QStringLiteral("Not written: the radio could not be backed up"));
        QVERIFY(backups().isEmpty());
        // A failed or refused write must give the buttons back.
        QVERIFY(rw.w().main_buttons_enabled());
    }

    // The question waits for the technician while the window runs on: the
    // answer that comes later starts the write then, not before.
    void unreadable_radio_question_answered_later()
    {
        SimRadioOptions silent;
        silent.silent = true;
        RadioWindow rw(silent);
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        // The fixture now keeps the question's callback instead of answering it at once.
        rw.dialogs().hold_questions = true;
        rw.w().controls().write_button->click();
        // The question comes up after the read's attempts have run out, hence the long limit.
        QTRY_COMPARE_WITH_TIMEOUT(rw.dialogs().held_questions.size(), 1, 20000);
        QCOMPARE(rw.dialogs().messages.constLast().text, read_failed_question());
        // Lets the event loop run with the question open, so a write started too early would have
        // time to show as an "X" frame.
        QTest::qWait(50);
        QCOMPARE(rw.radio.radio().frame_count('X'), 0);
        // Takes the callback off the list and calls it, as a click on Yes would.
        rw.dialogs().held_questions.takeFirst()(MessageAnswer::Yes);
        QTRY_COMPARE_WITH_TIMEOUT(rw.radio.radio().frame_count('X'), 3, 20000);
        QVERIFY(link_idle_soon(rw.w()));
        QVERIFY(backups().isEmpty());
    }

    // A radio that stops answering at channel 9: beneath "Transmission
    // Error，Check Radio" and the channel, the box says what the radio holds
    // now and names its backup; doing as it says puts the radio back.
    void partial_write_names_the_backup_that_puts_the_radio_back()
    {
        SimRadioOptions stops;
        // The sum is 36 answered frames, so the one for channel 9 is the first without an answer.
        stops.stop_after = 26 + 1 + 1 + 8;   // the backup's read, the radio's ID, the settings, channels 1 to 8
        RadioWindow rw(stops, 0.2);
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        MainWindow& w = rw.w();
        // The radio's whole state before the write, for the comparison at the end.
        const SimRadioState before = rw.radio.radio().state();
        pick(w.controls().channel_count, QStringLiteral("20"));
        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        // Eight answered and the ninth not; the ninth is sent once and not repeated.
        QCOMPARE(rw.radio.radio().frame_count('W'), 9);

        const QStringList files = backups();
        QCOMPARE(files.size(), 1);
        const QString backup = QDir(default_backup_folder()).filePath(files[0]);
        QCOMPARE(rw.dialogs().message_texts(), QStringList{"Transmission Error，Check Radio"});
        QCOMPARE(rw.dialogs().messages[0].detail.split(u'\n'),
                 (QStringList{"The radio did not answer channel 9 (\"W\").",
                              "The radio now holds part of the new plan: its settings and channels 1 to 8.",
                              QStringLiteral("Its previous plan is in the backup %1: to put it back, choose \"Open "
                                             "Backup...\", that file, then \"Write\".")
                                  .arg(QDir::toNativeSeparators(backup))}));

        // The radio answers again; "Open Backup...", that file, "Write".
        rw.radio.radio().set_options({});
        rw.dialogs().messages.clear();
        rw.dialogs().answers = {MessageAnswer::Yes};   // the plan's unsaved edit may go
        w.controls().open_backup->trigger();
        // The dialog is open beside the running test: trigger() has returned, and the dialog is
        // found as a child of the window.
        auto* dialog = w.findChild<BackupDialog*>();
        QVERIFY(dialog);
        // The single backup made above is the top item.
        dialog->list()->setCurrentItem(dialog->list()->topLevelItem(0));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        // The question about the unsaved edit may stand before it, so the last box is the one
        // compared.
        QCOMPARE(rw.dialogs().message_texts().last(), QStringLiteral("Write OK"));
        // Settings and channels alike are back, not merely the eight that had been overwritten.
        QCOMPARE(rw.radio.radio().state(), before);
    }

    // Listed newest first, narrowed to a port or a radio, opened into the grid.
    void open_backup_lists_and_opens()
    {
        WindowFixture f;
        // Fixed times make the listed text and the order predictable.
        const QDateTime noon(QDate(2026, 12, 16), QTime(12, 0));
        ChannelPlan seven;
        seven.channel_count = QStringLiteral("7");
        seven.rows[0].rx_freq = QStringLiteral("446.00625");
        ChannelPlan sixteen;
        sixteen.channel_count = QStringLiteral("16");
        QVERIFY(!save_backup(default_backup_folder(), QStringLiteral("COM1"), seven, noon).path.isEmpty());
        // Saved second and a minute later, so it has to be listed first. It is also the one given
        // a radio number, which the filter below looks for.
        QVERIFY(!save_backup(default_backup_folder(), QStringLiteral("COM2"), sixteen, noon.addSecs(60), 1042).path.isEmpty());

        f.w().controls().open_backup->trigger();
        auto* dialog = f.w().findChild<BackupDialog*>();
        QVERIFY(dialog);
        QTreeWidget* list = dialog->list();
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("COM2"));
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2026-12-16 12:00:00"));
        QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("7"));
        QCOMPARE(list->topLevelItem(1)->text(4), QStringLiteral("446.00625"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("1042"));

        dialog->choose_radio(1042);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("COM2"));
        // Back to the first entry, which lifts the radio filter. Left on 1042, it would hide the
        // COM1 backup and the list would be empty.
        dialog->radio_filter()->setCurrentIndex(0);
        dialog->port_filter()->setCurrentText(QStringLiteral("COM1"));
        QCOMPARE(list->topLevelItemCount(), 1);
        QPushButton* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
        // Open stays off until an item is chosen, even with a single one listed.
        QVERIFY(!open->isEnabled());
        list->setCurrentItem(list->topLevelItem(0));
        QVERIFY(open->isEnabled());
        open->click();
        QCOMPARE(f.w().plan().channel_count, QStringLiteral("7"));
        QCOMPARE(f.w().plan().rows[0].rx_freq, QStringLiteral("446.00625"));
        // Nothing in this plan was edited, so opening the backup asks no question.
        QVERIFY(f.dialogs.messages.isEmpty());
    }
};

QTEST_MAIN(WindowBackupsTest)
#include "tst_window_backups.moc"
