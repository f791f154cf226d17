// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's own register: made and upgraded step by step, a file that is
// not ours or is newer left alone, records found again by radio, port and
// time, and a process killed mid-record leaving no half record behind.

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "register/local_register.h"
#include "register/radio_register.h"
#include "register/register_history.h"
#include "register_files.h"

#include <csignal>

using namespace tarvex;

namespace {

RegisterRecord record_at(const QString& port, std::optional<quint32> radio_id, const QDateTime& time,
                         RecordResult result = RecordResult::Ok)
{
    RegisterRecord record = new_record(QStringLiteral("write"), port, QStringLiteral("/dev/ttyUSB0"));
    record.time = time;
    record.radio_id = radio_id;
    record.result = result;
    record.last_words = QStringLiteral("Write OK");
    record.milliseconds = 1907;
    set_record_plan(record, QStringLiteral("/home/shop/plans/fire-brigade.txt"), "plan bytes");
    return record;
}

const QDateTime kMorning(QDate(2027, 1, 4), QTime(8, 0), Qt::UTC);

}  // namespace

class LocalRegisterTest : public QObject {
    Q_OBJECT

private slots:
    void a_new_register_is_made_at_the_newest_layout_with_write_ahead_logging()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Tarvex/register.sqlite"));
        {
            LocalRegister local(path);
            QVERIFY2(local.is_open(), qPrintable(local.problem()));
        }
        RawDatabase raw(QStringLiteral("QSQLITE"), path);
        QCOMPARE(raw.value(QStringLiteral("SELECT version FROM register_schema")).toInt(), register_schema_version());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    }

    void an_older_register_is_upgraded_and_keeps_its_records()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        {
            // The first layout, as a first release made it, with one record.
            RawDatabase raw(QStringLiteral("QSQLITE"), path);
            QVERIFY(raw.exec(QStringLiteral(
                "CREATE TABLE register_records (id TEXT PRIMARY KEY, time TEXT NOT NULL, bench TEXT NOT NULL,"
                " user_name TEXT NOT NULL, port TEXT NOT NULL, device TEXT NOT NULL, radio_id INTEGER,"
                " operation TEXT NOT NULL, plan_file TEXT NOT NULL, plan_sha256 TEXT NOT NULL,"
                " backup_file TEXT NOT NULL, result TEXT NOT NULL, last_words TEXT NOT NULL,"
                " milliseconds INTEGER NOT NULL, writer_pid INTEGER NOT NULL DEFAULT 0,"
                " on_server INTEGER NOT NULL DEFAULT 0)")));
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE register_schema (version INTEGER NOT NULL)")));
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO register_schema VALUES (1)")));
            QVERIFY(raw.exec(QStringLiteral(
                "INSERT INTO register_records VALUES ('6a1f0c9e-0000-4000-8000-000000000001', '2026-12-16T21:04:33.000Z',"
                " 'bench-1', 'ann', 'COM1', '/dev/ttyUSB0', 7, 'write', 'a.txt', 'ab', '', 'ok', 'Write OK', 1900, 0, 0)")));
        }
        LocalRegister local(path);
        QVERIFY2(local.is_open(), qPrintable(local.problem()));
        QString problem;
        const QList<LocalRegister::Entry> entries = local.select({.radio_id = 7u}, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].record.bench, QStringLiteral("bench-1"));
        QCOMPARE(entries[0].record.time, QDateTime(QDate(2026, 12, 16), QTime(21, 4, 33), Qt::UTC));
        RawDatabase raw(QStringLiteral("QSQLITE"), path);
        QCOMPARE(raw.value(QStringLiteral("SELECT version FROM register_schema")).toInt(), register_schema_version());
        QVERIFY(raw.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))
                    .contains(QStringLiteral("register_records_radio")));
    }

    void a_file_that_is_not_ours_is_said_and_left_alone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("a channel file") << QByteArray("Channel,Rx,Tx\n1,450.12500,450.12500\n")
                                        << QStringLiteral("is not a register database; it is left as it is.");
        QTest::newRow("binary noise") << QByteArray(4096, '\xA5') << QStringLiteral("is not a register database");
    }

    void a_file_that_is_not_ours_is_said_and_left_alone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        {
            RadioRegister radio_register({.local_path = path});
            QVERIFY(radio_register.local_problem());
            QCOMPARE(radio_register.notices().size(), 1);
            QVERIFY2(radio_register.notices()[0].contains(said), qPrintable(radio_register.notices()[0]));
            // Programming goes on: a record is taken and dropped without a word more.
            radio_register.begin(record_at(QStringLiteral("COM1"), 1, kMorning));
            radio_register.finish(record_at(QStringLiteral("COM1"), 1, kMorning));
            QCOMPARE(radio_register.notices().size(), 1);
        }
        QCOMPARE(file_bytes(path), bytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("register.sqlite")});
    }

    void a_register_of_a_newer_program_is_said_and_left_alone()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        {
            LocalRegister local(path);
            QVERIFY(local.store(record_at(QStringLiteral("COM1"), 5, kMorning), false) == std::nullopt);
        }
        {
            RawDatabase raw(QStringLiteral("QSQLITE"), path);
            QVERIFY(raw.exec(QStringLiteral("UPDATE register_schema SET version = 99")));
            QVERIFY(raw.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        }
        const QByteArray before = file_bytes(path);
        LocalRegister local(path);
        QVERIFY(!local.is_open());
        QVERIFY2(local.problem().contains(QStringLiteral("was made by a newer Tarvex (its layout 99")), qPrintable(local.problem()));
        QVERIFY(local.store(record_at(QStringLiteral("COM1"), 6, kMorning), false));
        QCOMPARE(file_bytes(path), before);
    }

    void history_finds_records_by_radio_port_and_time_newest_first()
    {
        QTemporaryDir folder;
        const RegisterSettings settings{.local_path = folder.filePath(QStringLiteral("register.sqlite"))};
        {
            RadioRegister radio_register(settings);
            QVERIFY(!radio_register.local_problem());
            radio_register.finish(record_at(QStringLiteral("COM1"), 1001, kMorning));
            radio_register.finish(record_at(QStringLiteral("/dev/ttyUSB0"), 1002, kMorning.addSecs(60)));
            radio_register.finish(record_at(QStringLiteral("COM1"), 1001, kMorning.addSecs(120), RecordResult::Verified));
            radio_register.finish(record_at(QStringLiteral("com1"), std::nullopt, kMorning.addDays(1), RecordResult::NotOpened));
            radio_register.begin(record_at(QStringLiteral("COM2"), 1003, kMorning.addDays(2)));
        }
        const auto radio_ids = [&](const RegisterQuery& filter) {
            QStringList ids;
            const History history = read_history(settings, filter);
            for (const HistoryEntry& entry : history.entries)
                ids.append(radio_id_text(entry.record.radio_id) + u' ' + result_name(entry.record.result));
            return ids;
        };
        QCOMPARE(radio_ids({}), (QStringList{"1003 interrupted", "- not-opened", "1001 verified", "1002 ok", "1001 ok"}));
        QCOMPARE(radio_ids({.radio_id = 1001u}), (QStringList{"1001 verified", "1001 ok"}));
        QCOMPARE(radio_ids({.port = QStringLiteral("COM1")}), (QStringList{"- not-opened", "1001 verified", "1001 ok"}));
        QCOMPARE(radio_ids({.since = kMorning.addSecs(90)}), (QStringList{"1003 interrupted", "- not-opened", "1001 verified"}));
        const History history = read_history(settings, {.radio_id = 1002u});
        QCOMPARE(history.entries.size(), 1);
        const RegisterRecord& record = history.entries[0].record;
        QCOMPARE(record.port, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(record.plan_file, QStringLiteral("fire-brigade.txt"));
        QCOMPARE(record.plan_sha256.size(), 64);
        QCOMPARE(record.last_words, QStringLiteral("Write OK"));
        QCOMPARE(record.milliseconds, 1907);
        QVERIFY(!history.entries[0].waiting);
    }

    void a_process_killed_while_recording_leaves_whole_records_only()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        QProcess writer;
        start_writer(writer, {QStringLiteral("--local"), path, QStringLiteral("--count"), QStringLiteral("1000000")});
        QByteArray seen;
        QVERIFY2(wait_for_line(writer, "stored 200", seen), seen.right(200).constData());
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        RawDatabase raw(QStringLiteral("QSQLITE"), path);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QVERIFY(raw.value(QStringLiteral("SELECT count(*) FROM register_records")).toInt() >= 200);
        // Every record is whole: ended as verified with its words, or still
        // "interrupted" as it was stored when it began.
        QCOMPARE(raw.column(QStringLiteral("SELECT count(*) FROM register_records WHERE NOT ("
                                           "(result = 'verified' AND last_words = 'Verify OK' AND writer_pid = 0)"
                                           " OR (result = 'interrupted' AND last_words = '' AND writer_pid <> 0))")),
                 QStringList{QStringLiteral("0")});
        QVERIFY(raw.value(QStringLiteral("SELECT count(*) FROM register_records WHERE result = 'interrupted'")).toInt() <= 1);
    }

    void a_record_whose_process_died_stays_interrupted_and_is_ended()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("register.sqlite"));
        QProcess writer;
        start_writer(writer, {QStringLiteral("--local"), path, QStringLiteral("--hold")});
        QByteArray seen;
        QVERIFY(wait_for_line(writer, "held", seen));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        LocalRegister local(path);
        QVERIFY(local.unsent(10).isEmpty());   // still running, as far as the file says
        local.end_records_of_gone_processes();
        const QList<RegisterRecord> ended = local.unsent(10);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0].result, RecordResult::Interrupted);
        QCOMPARE(ended[0].radio_id, std::optional<quint32>(0));
    }

    void server_urls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");   // empty: refused
        QTest::newRow("host and port") << "postgresql://tarvex@register.shop:5433/tarvex"
                                       << "postgresql://tarvex@register.shop:5433/tarvex";
        QTest::newRow("password never shown") << "postgresql://tarvex:s3cret@register.shop/tarvex"
                                              << "postgresql://tarvex@register.shop/tarvex";
        QTest::newRow("password in the query") << "postgres://register.shop/tarvex?user=ann&password=s3cret&sslmode=require"
                                               << "postgresql://ann@register.shop/tarvex";
        QTest::newRow("unix socket") << "postgresql:///tarvex?host=/run/postgresql"
                                     << "postgresql:///tarvex?host=/run/postgresql";
        QTest::newRow("percent-encoded socket") << "postgresql://%2Frun%2Fpostgresql/tarvex"
                                                << "postgresql:///tarvex?host=/run/postgresql";
        QTest::newRow("IPv6") << "postgresql://[::1]:5432/tarvex" << "postgresql://[::1]:5432/tarvex";
        QTest::newRow("not postgresql") << "mysql://register.shop/tarvex" << "";
        QTest::newRow("port out of range") << "postgresql://u:s3cret@h:70000/tarvex" << "";
        QTest::newRow("unknown setting") << "postgresql://h/tarvex?password=s3cret&frobnicate=1" << "";
    }

    void server_urls()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        const SharedServerParse parse = parse_shared_server(url);
        if (shown.isEmpty()) {
            QVERIFY(!parse.server);
            QVERIFY(!parse.problem.isEmpty());
            QVERIFY2(!parse.problem.contains(QStringLiteral("s3cret")), qPrintable(parse.problem));
            return;
        }
        QVERIFY2(parse.server, qPrintable(parse.problem));
        QCOMPARE(shown_server(*parse.server), shown);
    }
};

QTEST_GUILESS_MAIN(LocalRegisterTest)
#include "tst_local_register.moc"
