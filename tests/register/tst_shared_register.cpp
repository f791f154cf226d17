// SPDX-License-Identifier: GPL-3.0-or-later
// One register shared by two benches on a PostgreSQL server of the test's
// own: its server stopped and started again while both keep records, and
// every record on the server once; history over the server and the bench.

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "register/radio_register.h"
#include "register/register_history.h"
#include "register_files.h"
#include "support/temporary_postgres.h"

using namespace tarvex;

namespace {

QString socket_folder_of(const QString& url)
{
    return url.section(QStringLiteral("host="), 1);
}

QStringList record_ids(const QString& local_path)
{
    RawDatabase raw(QStringLiteral("QSQLITE"), local_path);
    return raw.column(QStringLiteral("SELECT id FROM register_records"));
}

}  // namespace

class SharedRegisterTest : public QObject {
    Q_OBJECT

    TemporaryPostgres server_;

private slots:
    void initTestCase()
    {
        if (TemporaryPostgres::programs_folder().isEmpty())
            QSKIP("PostgreSQL's server is not installed (scripts/setup installs the postgresql package)");
        QString problem;
        QVERIFY2(server_.start(&problem), qPrintable(problem));
    }

    void two_benches_lose_nothing_and_send_nothing_twice_while_the_server_goes_away()
    {
        QTemporaryDir folder;
        const QStringList locals{folder.filePath(QStringLiteral("bench-a.sqlite")), folder.filePath(QStringLiteral("bench-b.sqlite"))};
        const QStringList benches{QStringLiteral("bench-a"), QStringLiteral("bench-b")};
        constexpr int kRecords = 60;
        QProcess writers[2];
        QByteArray seen[2];
        for (int i = 0; i < 2; ++i) {
            start_writer(writers[i], {QStringLiteral("--local"), locals[i], QStringLiteral("--register"), server_.url(),
                                      QStringLiteral("--bench"), benches[i], QStringLiteral("--count"),
                                      QString::number(kRecords), QStringLiteral("--pause-ms"), QStringLiteral("25"),
                                      QStringLiteral("--retry-ms"), QStringLiteral("100"),
                                      QStringLiteral("--wait-after"), QStringLiteral("10,30")});
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY2(wait_for_line(writers[i], "stored 10", seen[i]), seen[i].constData());
        // The benches go on only once the server has gone: records 11 to 30
        // are kept while it is away, however slowly it stops. The server
        // comes back once each bench has said so (its sender tells it from a
        // thread of its own, whenever it next tries).
        QString problem;
        QVERIFY2(server_.stop(&problem), qPrintable(problem));
        for (QProcess& writer : writers)
            writer.write("go on\n");
        QByteArray said_bytes[2];
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(wait_for_line(writers[i], "stored 30", seen[i]), seen[i].constData());
            QDeadlineTimer deadline(60000);
            while (!said_bytes[i].contains("kept on this bench") && !deadline.hasExpired()) {
                writers[i].waitForReadyRead(100);
                said_bytes[i] += writers[i].readAllStandardError();
            }
        }
        QVERIFY2(server_.start(&problem), qPrintable(problem));
        for (QProcess& writer : writers)
            writer.write("go on\n");
        for (int i = 0; i < 2; ++i) {
            QVERIFY(writers[i].waitForFinished(60000));
            QCOMPARE(writers[i].exitCode(), 0);
            const QString said = QString::fromLocal8Bit(said_bytes[i] + writers[i].readAllStandardError());
            // The server's going away is told once, however many records
            // wait. Its words depend on where the sender met it (opening the
            // connection, preparing the register, or sending a batch), so the
            // sentence every one of them ends with is counted.
            QVERIFY2(said.count(QStringLiteral("kept on this bench and sent on when it answers")) == 1, qPrintable(said));
        }

        // What a bench could not send before it ended (the server may have
        // come back only after it) goes with the bench's next run.
        for (const QString& local : locals)
            RadioRegister next_run({.local_path = local, .shared_url = server_.url(), .retry_ms = 100});

        RawDatabase raw(socket_folder_of(server_.url()), QStringLiteral("tarvex"), QStringLiteral("postgres"));
        QStringList on_server = raw.column(QStringLiteral("SELECT id FROM register_records"));
        QStringList on_benches = record_ids(locals[0]) + record_ids(locals[1]);
        QCOMPARE(on_benches.size(), 2 * kRecords);
        on_server.sort();
        on_benches.sort();
        QCOMPARE(on_server, on_benches);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM register_records WHERE bench = 'bench-a'")).toInt(), kRecords);
        for (const QString& local : locals) {
            RawDatabase bench(QStringLiteral("QSQLITE"), local);
            QCOMPARE(bench.value(QStringLiteral("SELECT count(*) FROM register_records WHERE on_server = 0")).toInt(), 0);
        }

        // Sending a bench's records again adds nothing: their ids are known.
        RawDatabase(QStringLiteral("QSQLITE"), locals[0]).exec(QStringLiteral("UPDATE register_records SET on_server = 0"));
        {
            RadioRegister again({.local_path = locals[0], .shared_url = server_.url(), .retry_ms = 100});
        }
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM register_records")).toInt(), 2 * kRecords);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM register_records WHERE bench = 'bench-a'")).toInt(), kRecords);
    }

    void history_lists_every_bench_and_marks_what_has_not_reached_the_server()
    {
        QTemporaryDir folder;
        const RegisterSettings settings{.local_path = folder.filePath(QStringLiteral("bench.sqlite")),
                                        .shared_url = server_.url(), .retry_ms = 100};
        RegisterRecord sent_record = new_record(QStringLiteral("write"), QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB2"));
        sent_record.radio_id = 424242;
        sent_record.result = RecordResult::Verified;
        {
            RadioRegister radio_register(settings);
            radio_register.finish(sent_record);
        }
        QString problem;
        QVERIFY2(server_.stop(&problem), qPrintable(problem));
        RegisterRecord waiting_record = sent_record;
        waiting_record.id = QUuid::createUuid();
        waiting_record.time = sent_record.time.addSecs(5);
        {
            RadioRegister radio_register(settings);
            radio_register.finish(waiting_record);
        }
        // The server away: this bench's records alone, the waiting one marked.
        History history = read_history(settings, {.radio_id = 424242u});
        QVERIFY(history.shared && !history.shared_read);
        QCOMPARE(history.entries.size(), 2);
        QCOMPARE(history.entries[0].record.id, waiting_record.id);
        QVERIFY(history.entries[0].waiting);
        QVERIFY(!history.entries[1].waiting);
        QVERIFY(!history.problems.isEmpty());

        QVERIFY2(server_.start(&problem), qPrintable(problem));
        history = read_history(settings, {.radio_id = 424242u});
        QVERIFY(history.shared_read);
        QCOMPARE(history.entries.size(), 2);
        QVERIFY(history.entries[0].waiting);    // until a run sends it
        {
            RadioRegister radio_register(settings);
        }
        history = read_history(settings, {.radio_id = 424242u});
        QCOMPARE(history.entries.size(), 2);
        QVERIFY(!history.entries[0].waiting);
        QVERIFY(history.problems.isEmpty());
    }

    void a_password_in_the_url_is_never_said()
    {
        QTemporaryDir folder;
        QString url = server_.url();
        url.replace(QStringLiteral("tarvex@"), QStringLiteral("tarvex:s3cret@"));
        url.replace(QStringLiteral("host="), QStringLiteral("host=/nonexistent"));
        RadioRegister radio_register({.local_path = folder.filePath(QStringLiteral("bench.sqlite")), .shared_url = url,
                                      .retry_ms = 100});
        QSignalSpy notices(&radio_register, &RadioRegister::notice);
        radio_register.finish(new_record(QStringLiteral("read"), QStringLiteral("COM1"), QString()));
        QVERIFY(notices.wait(10000));
        const QString said = notices.first().first().toString();
        QVERIFY2(said.contains(QStringLiteral("postgresql://tarvex@/postgres?host=/nonexistent")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("s3cret")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(SharedRegisterTest)
#include "tst_shared_register.moc"
