// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/local_register.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace tarvex {
namespace {

// Keeps the bench's rows of register_records through one connection that the constructor opens;
// each method that reads or writes rows checks is_open() first. Two columns steer a row:
// writer_pid, not 0 while its operation runs, and on_server. store() writes a row under its id,
// with a pid at the start and 0 at the end, and end_records_of_gone_processes() clears the pids of
// processes that died in between. unsent() then hands out rows with both columns 0, and
// mark_sent() sets on_server, which takes them out of that list.
bool process_alive(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists
    // but belongs to another user, so it counts as alive.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    // With every process taken as alive, no record is ended on behalf of another process on these
    // platforms.
    return true;
#endif
}

}  // namespace

LocalRegister::LocalRegister(const QString& path)
{
    // The reason is kept before the connection is dropped: store(), mark_sent() and select() hand
    // out problem_ for as long as the register is closed.
    if (std::optional<QString> problem = connection_.open_local(path)) {
        problem_ = *problem;
        connection_.close();
    }
}

std::optional<QString> LocalRegister::store(const RegisterRecord& record, bool running)
{
    if (!is_open())
        return problem_;
    QSqlQuery query(connection_.database());
    // The second store of an id updates the row of the first. Time, bench, user, port and
    // operation stay as first written; the update covers only the columns listed after DO UPDATE.
    // The placeholders stand in the order of record_columns(), with writer_pid last.
    query.prepare(QStringLiteral(
        "INSERT INTO register_records (%1, writer_pid) VALUES (:id, :time, :bench, :user_name, :port, :device,"
        " :radio_id, :operation, :plan_file, :plan_sha256, :backup_file, :result, :last_words, :milliseconds, :writer_pid)"
        " ON CONFLICT (id) DO UPDATE SET radio_id = excluded.radio_id, backup_file = excluded.backup_file,"
        " plan_file = excluded.plan_file, plan_sha256 = excluded.plan_sha256, device = excluded.device,"
        " result = excluded.result, last_words = excluded.last_words, milliseconds = excluded.milliseconds,"
        " writer_pid = excluded.writer_pid")
                      .arg(record_columns()));
    bind_record(query, record, RegisterDialect::Local);
    query.bindValue(QStringLiteral(":writer_pid"), running ? QCoreApplication::applicationPid() : 0);
    if (!query.exec())
        return QStringLiteral("The register %1 could not be written: %2").arg(shown(), query.lastError().text());
    return std::nullopt;
}

void LocalRegister::end_records_of_gone_processes()
{
    if (!is_open())
        return;
    // The pids are collected first and the SELECT goes out of scope before the updates run on the
    // same connection.
    QList<qint64> gone;
    {
        QSqlQuery query(connection_.database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT DISTINCT writer_pid FROM register_records WHERE writer_pid <> 0")))
            return;
        while (query.next()) {
            const qint64 pid = query.value(0).toLongLong();
            // This process's own records may belong to an operation still running, so they are
            // left alone.
            if (pid != QCoreApplication::applicationPid() && !process_alive(pid))
                gone.append(pid);
        }
    }
    for (qint64 pid : gone) {
        QSqlQuery query(connection_.database());
        // Only the pid is cleared. The result stays as it was stored at the start, and the row now
        // passes the writer_pid = 0 test of unsent().
        query.prepare(QStringLiteral("UPDATE register_records SET writer_pid = 0 WHERE writer_pid = :pid"));
        query.bindValue(QStringLiteral(":pid"), pid);
        query.exec();
    }
}

QList<RegisterRecord> LocalRegister::unsent(int limit)
{
    QList<RegisterRecord> records;
    if (!is_open())
        return records;
    QSqlQuery query(connection_.database());
    query.setForwardOnly(true);
    // A failed query gives an empty list, which a caller cannot tell from nothing waiting.
    if (!query.exec(QStringLiteral("SELECT %1 FROM register_records WHERE on_server = 0 AND writer_pid = 0"
                                   " ORDER BY time LIMIT %2")
                        .arg(record_columns())
                        .arg(limit)))
        return records;
    while (query.next())
        records.append(read_record(query, RegisterDialect::Local));
    return records;
}

std::optional<QString> LocalRegister::mark_sent(const QList<QUuid>& ids)
{
    if (!is_open())
        return problem_;
    QSqlDatabase database = connection_.database();
    // One transaction for all ids: either each of them is marked or, after an error, none.
    if (!database.transaction())
        return database.lastError().text();
    {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("UPDATE register_records SET on_server = 1 WHERE id = :id"));
        for (const QUuid& id : ids) {
            query.bindValue(QStringLiteral(":id"), id.toString(QUuid::WithoutBraces));
            if (!query.exec()) {
                const QString error = query.lastError().text();
                // The error text is copied and the statement released before the rollback, which
                // needs the connection free of it.
                query.finish();
                database.rollback();
                return error;
            }
        }
    }
    if (!database.commit())
        return database.lastError().text();
    return std::nullopt;
}

int LocalRegister::unsent_count()
{
    if (!is_open())
        return 0;
    QSqlQuery query(connection_.database());
    // Running records count too, unlike in unsent(): three ended and one running give 4 here but
    // three rows there.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM register_records WHERE on_server = 0")) || !query.next())
        return 0;
    return query.value(0).toInt();
}

QList<LocalRegister::Entry> LocalRegister::select(const RegisterQuery& filter, QString* problem)
{
    QList<Entry> entries;
    if (!is_open()) {
        if (problem)
            *problem = problem_;
        return entries;
    }
    QList<QVariant> on_server;
    // The extra column comes back as a list parallel to the records, so index i joins the two. If
    // reading fails both are empty and the reason is in `problem`, if one was passed.
    const QList<RegisterRecord> records = select_records(connection_, filter, problem, QStringLiteral("on_server"), &on_server);
    for (qsizetype i = 0; i < records.size(); ++i)
        entries.append({records[i], on_server.value(i).toInt() != 0});
    return entries;
}

}  // namespace tarvex
