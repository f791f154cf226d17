// SPDX-License-Identifier: GPL-3.0-or-later
// The window's operations on a radio each leave one record in the register,
// and the radio ID panel names the radio its backup, verify or compare read:
// a write with its backup and verify, the plain read (no ID asked), the
// compare, and a write to a radio that keeps its ID to itself.

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "radio_window.h"
#include "register/local_register.h"
#include "register/register_location.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

constexpr quint32 kRadioId = 2027;

QList<RegisterRecord> records_oldest_first()
{
    LocalRegister local(default_register_path());
    QString problem;
    QList<RegisterRecord> records;
    for (const LocalRegister::Entry& entry : local.select({}, &problem))
        records.prepend(entry.record);
    return records;
}

void give_id(RadioWindow& rw, quint32 id)
{
    SimRadioState state = rw.radio.radio().state();
    state.id = id;
    rw.radio.radio().set_state(state);
}

}  // namespace

class WindowRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QFile::remove(default_register_path()); }

    void each_operation_leaves_one_record()
    {
        RadioWindow rw;
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        give_id(rw, kRadioId);
        MainWindow& w = rw.w();
        QVERIFY(w.radio_id_text().isEmpty());
        w.controls().verify_after_write->setChecked(true);

        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
        QCOMPARE(w.radio_id_text(), QStringLiteral("Radio ID: %1").arg(kRadioId));
        QCOMPARE(rw.radio.radio().frame_count('['), 2);   // after the backup and after the read-back

        rw.dialogs().messages.clear();
        w.controls().read_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(rw.radio.radio().frame_count('['), 2);   // the plain read asks nothing more

        rw.dialogs().messages.clear();
        give_id(rw, kRadioId + 1);
        w.controls().compare_with_radio->trigger();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(w.radio_id_text(), QStringLiteral("Radio ID: %1").arg(kRadioId + 1));

        const QList<RegisterRecord> records = records_oldest_first();
        QCOMPARE(records.size(), 3);
        const RegisterRecord& write = records[0];
        QCOMPARE(write.operation, QStringLiteral("write"));
        QCOMPARE(write.result, RecordResult::Verified);
        QCOMPARE(write.radio_id, std::optional<quint32>(kRadioId));
        QCOMPARE(write.port, QStringLiteral("COM1"));
        QCOMPARE(write.last_words, QStringLiteral("Verify OK"));
        QVERIFY2(write.backup_file.endsWith(QStringLiteral("_COM1_id%1.txt").arg(kRadioId)), qPrintable(write.backup_file));
        QCOMPARE(write.plan_sha256.size(), 64);
        QVERIFY(write.milliseconds > 0);

        const RegisterRecord& read = records[1];
        QCOMPARE(read.operation, QStringLiteral("read"));
        QCOMPARE(read.result, RecordResult::Ok);
        QCOMPARE(read.radio_id, std::nullopt);
        QVERIFY(read.backup_file.isEmpty());
        // What the read brought back is what the write sent.
        QCOMPARE(read.plan_sha256, write.plan_sha256);

        const RegisterRecord& compare = records[2];
        QCOMPARE(compare.operation, QStringLiteral("compare"));
        QCOMPARE(compare.result, RecordResult::Verified);
        QCOMPARE(compare.radio_id, std::optional<quint32>(kRadioId + 1));
    }

    // A radio that does not answer the ID request is written all the same;
    // the panel and the record say it told none.
    void a_radio_without_an_id_is_written_all_the_same()
    {
        SimRadioOptions options;
        options.no_id = true;
        RadioWindow rw(options);
        QVERIFY2(rw.ready(), qPrintable(rw.radio.error_string()));
        MainWindow& w = rw.w();
        w.controls().verify_after_write->setChecked(false);
        w.controls().write_button->click();
        QVERIFY(link_idle_soon(w));
        QCOMPARE(rw.dialogs().message_texts(), QStringList{"Write OK"});
        QCOMPARE(rw.radio.radio().frame_count('E'), 1);
        QCOMPARE(w.radio_id_text(), QStringLiteral("Radio ID: none"));
        const QList<RegisterRecord> records = records_oldest_first();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].result, RecordResult::Ok);
        QCOMPARE(records[0].radio_id, std::nullopt);
    }
};

QTEST_MAIN(WindowRecordsTest)
#include "tst_window_records.moc"
