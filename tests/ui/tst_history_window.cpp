// SPDX-License-Identifier: GPL-3.0-or-later
// "Help(&H)" / "Radio History...": the register's records newest first,
// narrowed by radio ID, port and date, the backup a record names opened into
// the grid, and the shared server remembered without its password.

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "file/backup_folder.h"
#include "register/radio_register.h"
#include "register/remembered_server.h"
#include "ui/history_window.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Reads one column from top to bottom, so a single comparison checks which records are listed and
// in what order.
QStringList column(QTreeWidget* list, int index)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(index));
    return texts;
}

}  // namespace

// Both tests read the two records that initTestCase puts into the register and count on finding
// exactly those, so a test that adds a record would upset the other.
class HistoryWindowTest : public QObject {
    Q_OBJECT

    QString backup_path_;

private slots:
    void initTestCase()
    {
        // Records left by an earlier run would spoil the counts and the order, so the register
        // starts from nothing.
        QFile::remove(default_register_path());
        // Count and first frequency both differ from a new plan's 25 and 450.12500, which makes
        // the opened backup recognisable in the grid.
        ChannelPlan seven;
        seven.channel_count = QStringLiteral("7");
        seven.rows[0].rx_freq = QStringLiteral("446.00625");
        const QDateTime noon(QDate(2026, 12, 16), QTime(12, 0));
        backup_path_ = save_backup(default_backup_folder(), QStringLiteral("COM2"), seven, noon, 1042).path;
        QVERIFY(!backup_path_.isEmpty());

        RadioRegister radio_register({});
        RegisterRecord older = new_record(QStringLiteral("write"), QStringLiteral("COM2"), QStringLiteral("/dev/ttyUSB1"));
        older.time = noon.toUTC();
        older.radio_id = 1042;
        older.result = RecordResult::Verified;
        older.backup_file = backup_path_;
        radio_register.finish(older);
        RegisterRecord newer = new_record(QStringLiteral("read"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0"));
        // Dated 18 December, two days after the write, so that a filter set to the 17th falls
        // between the two records.
        newer.time = noon.addDays(2).toUTC();
        newer.radio_id = 1043;
        newer.result = RecordResult::Ok;
        radio_register.finish(newer);
    }

    void lists_narrows_and_opens_the_backup()
    {
        WindowFixture f;
        f.w().controls().radio_history->trigger();
        auto* history = f.w().findChild<HistoryWindow*>();
        QVERIFY(history);
        QVERIFY(history->isVisible());
        QTreeWidget* list = history->list();
        QCOMPARE(column(list, 4), (QStringList{"1043", "1042"}));
        QCOMPARE(column(list, 5), (QStringList{"read", "write"}));

        history->radio_id_filter()->setText(QStringLiteral("1042"));
        // Setting the text from code does not send returnPressed, so the signal is emitted by hand
        // to apply the filter.
        emit history->radio_id_filter()->returnPressed();
        QCOMPARE(column(list, 4), QStringList{"1042"});
        // A text that is no number empties the list and is explained in the note. It is not passed
        // over as if no filter were set.
        history->radio_id_filter()->setText(QStringLiteral("10x"));
        emit history->radio_id_filter()->returnPressed();
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(history->note()->text().contains(QStringLiteral("is no radio ID")));
        // Clearing the field goes with the Return in the port field below, which applies the
        // filters together: a leftover 10x would keep the list empty. The port matches in lower
        // case too.
        history->radio_id_filter()->clear();
        history->port_filter()->setText(QStringLiteral("com1"));
        emit history->port_filter()->returnPressed();
        QCOMPARE(column(list, 4), QStringList{"1043"});
        history->port_filter()->clear();
        // The date is set while its switch is off and takes effect when the switch is checked.
        // Unchecking it brings both records back.
        history->since_date()->setDate(QDate(2026, 12, 17));
        history->since_switch()->setChecked(true);
        QCOMPARE(column(list, 4), QStringList{"1043"});
        history->since_switch()->setChecked(false);
        QCOMPARE(list->topLevelItemCount(), 2);

        // The read names no backup; the write does, and it goes into the grid.
        list->setCurrentItem(list->topLevelItem(0));
        // With the newest first, item 0 is the read, whose record was finished without a backup
        // file.
        QVERIFY(!history->open_backup_button()->isEnabled());
        list->setCurrentItem(list->topLevelItem(1));
        QVERIFY(history->open_backup_button()->isEnabled());
        history->open_backup_button()->click();
        QCOMPARE(f.w().plan().channel_count, QStringLiteral("7"));
        QCOMPARE(f.w().plan().rows[0].rx_freq, QStringLiteral("446.00625"));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void the_shared_server_is_remembered_without_its_password()
    {
        WindowFixture f;
        f.w().controls().radio_history->trigger();
        auto* history = f.w().findChild<HistoryWindow*>();
        QVERIFY(history);
        // A host that starts with a slash is a directory of Unix sockets to PostgreSQL. This one
        // does not exist, so the connection fails without any network.
        history->server()->setText(QStringLiteral("postgresql://bench:s3cret@/tarvex?host=/nonexistent"));
        history->save_server_button()->click();
        // The password goes and the user name stays, both in what is remembered and in the field.
        // The note must not repeat the password either.
        QCOMPARE(remembered_register_server(), QStringLiteral("postgresql://bench@/tarvex?host=/nonexistent"));
        QCOMPARE(history->server()->text(), remembered_register_server());
        const QString note = history->note()->text();
        QVERIFY2(note.contains(QStringLiteral("The password was not kept")), qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("cannot be reached")), qPrintable(note));
        QVERIFY(!note.contains(QStringLiteral("s3cret")));
        // The server away, the bench's own records are listed all the same.
        QCOMPARE(history->list()->topLevelItemCount(), 2);
        // Saving an empty field forgets the server, which also keeps this address from being
        // remembered after the test.
        history->server()->clear();
        history->save_server_button()->click();
        QVERIFY(remembered_register_server().isEmpty());
    }
};

// The window under test is a widget, so the generated main() has to create a QApplication, not
// just a core application.
QTEST_MAIN(HistoryWindowTest)
#include "tst_history_window.moc"
