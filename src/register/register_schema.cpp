// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/register_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <vector>

namespace tarvex {
namespace {

// Creates or upgrades the register's tables by running the steps a database has not yet taken. A
// step's place in schema_steps() is its number: the step at index i takes a database from version
// i to i + 1, and the list's size is the newest version. bring_register_schema_up_to_date takes a
// lock, reads the stored version, runs the missing steps for the dialect and stores the new
// version, all in one transaction, so a failure part way leaves the database as it was.
struct SchemaStep {
    QStringList local;    // SQLite
    QStringList shared;   // PostgreSQL
};

// Never change a step once released: add one.
const std::vector<SchemaStep>& schema_steps()
{
    // Both lists of a step must lead to the same record columns; writer_pid and on_server exist
    // only locally. radio_id is BIGINT on PostgreSQL because its INTEGER ends at 2147483647, while
    // a quint32 reaches 4294967295; SQLite's INTEGER holds 64 bits. The port indexes ignore letter
    // case, as history's port filter does, each in its dialect's own way.
    static const std::vector<SchemaStep> steps{
        // 1: the records. The local table also knows which records are still
        // being written (the pid of their process) and which have reached
        // the shared server.
        {{QStringLiteral(
              "CREATE TABLE register_records ("
              " id TEXT PRIMARY KEY, time TEXT NOT NULL, bench TEXT NOT NULL, user_name TEXT NOT NULL,"
              " port TEXT NOT NULL, device TEXT NOT NULL, radio_id INTEGER, operation TEXT NOT NULL,"
              " plan_file TEXT NOT NULL, plan_sha256 TEXT NOT NULL, backup_file TEXT NOT NULL,"
              " result TEXT NOT NULL, last_words TEXT NOT NULL, milliseconds INTEGER NOT NULL,"
              " writer_pid INTEGER NOT NULL DEFAULT 0, on_server INTEGER NOT NULL DEFAULT 0)")},
         {QStringLiteral(
             "CREATE TABLE register_records ("
             " id UUID PRIMARY KEY, time TIMESTAMPTZ NOT NULL, bench TEXT NOT NULL, user_name TEXT NOT NULL,"
             " port TEXT NOT NULL, device TEXT NOT NULL, radio_id BIGINT, operation TEXT NOT NULL,"
             " plan_file TEXT NOT NULL, plan_sha256 TEXT NOT NULL, backup_file TEXT NOT NULL,"
             " result TEXT NOT NULL, last_words TEXT NOT NULL, milliseconds BIGINT NOT NULL)")}},
        // 2: what history asks for: by time, by radio, by port; and what is
        // still to be sent.
        {{QStringLiteral("CREATE INDEX register_records_time ON register_records (time)"),
          QStringLiteral("CREATE INDEX register_records_radio ON register_records (radio_id, time)"),
          QStringLiteral("CREATE INDEX register_records_port ON register_records (port COLLATE NOCASE, time)"),
          QStringLiteral("CREATE INDEX register_records_unsent ON register_records (on_server) WHERE on_server = 0")},
         {QStringLiteral("CREATE INDEX register_records_time ON register_records (time)"),
          QStringLiteral("CREATE INDEX register_records_radio ON register_records (radio_id, time)"),
          QStringLiteral("CREATE INDEX register_records_port ON register_records (lower(port), time)")}},
    };
    return steps;
}

const QString kVersionTable = QStringLiteral("register_schema");

// Runs one statement. error is written only on failure, so the caller can pass the same string
// through a chain of calls and find the text of the one that failed.
bool run(QSqlDatabase& database, const QString& statement, QString& error)
{
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    error = query.lastError().text();
    return false;
}

}  // namespace

int register_schema_version()
{
    return static_cast<int>(schema_steps().size());
}

std::optional<QString> bring_register_schema_up_to_date(QSqlDatabase& database, RegisterDialect dialect,
                                                        const QString& shown)
{
    QString error;
    const auto failed = [&]() -> std::optional<QString> {
        // This runs on a query of its own and its outcome is ignored, so error still holds the
        // text of the first failure.
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        // The two-argument arg() fills both places in one pass, so a "%2" inside shown is not
        // taken for a marker.
        return QStringLiteral("The register %1 could not be prepared: %2").arg(shown, error);
    };
    // One bench at a time: SQLite takes the write lock at once, PostgreSQL a
    // lock of our own for the transaction, so that two benches starting
    // together do not both make the tables.
    if (dialect == RegisterDialect::Local) {
        if (!run(database, QStringLiteral("BEGIN IMMEDIATE"), error))
            return failed();
    } else if (!run(database, QStringLiteral("BEGIN"), error)
               || !run(database, QStringLiteral("SELECT pg_advisory_xact_lock(7303212)"), error)) {
        return failed();
    }
    // The version is read only once the lock is held, so a bench that had to wait sees the tables
    // the other one made. 0 stands for a database that has taken no step.
    int version = 0;
    {
        // The block ends this query, and with it any open result, before the steps change the
        // tables.
        QSqlQuery query(database);
        const QString exists = dialect == RegisterDialect::Local
            ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'register_schema'")
            : QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'register_schema' AND schemaname = current_schema()");
        if (!query.exec(exists) || !query.next()) {
            error = query.lastError().text();
            return failed();
        }
        if (query.value(0).toInt() > 0) {
            // A version table without a row counts as a failure, not as version 0; otherwise the
            // steps would run against tables that may already exist.
            if (!query.exec(QStringLiteral("SELECT version FROM register_schema")) || !query.next()) {
                error = query.lastError().text();
                return failed();
            }
            version = query.value(0).toInt();
        } else if (!run(database, QStringLiteral("CREATE TABLE register_schema (version INTEGER NOT NULL)"), error)
                   || !run(database, QStringLiteral("INSERT INTO register_schema (version) VALUES (0)"), error)) {
            return failed();
        }
    }
    // Here the version table already existed and was only read, so the ROLLBACK has nothing to
    // undo and just releases the lock.
    if (version > register_schema_version()) {
        QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        return QStringLiteral("The register %1 was made by a newer Tarvex (its layout %2, this program knows up to %3);"
                              " it is left as it is.")
            .arg(shown)
            .arg(version)
            .arg(register_schema_version());
    }
    // A new database starts at 0 and takes both steps; one at version 1 runs only the step at
    // index 1, the indexes; one at 2 runs none.
    for (int step = version; step < register_schema_version(); ++step) {
        const SchemaStep& statements = schema_steps()[static_cast<size_t>(step)];
        for (const QString& statement : dialect == RegisterDialect::Local ? statements.local : statements.shared) {
            if (!run(database, statement, error))
                return failed();
        }
    }
    // The number is stored once, after the last step, and in the same transaction, so it cannot
    // disagree with the tables.
    if (version < register_schema_version()
        && !run(database, QStringLiteral("UPDATE register_schema SET version = %1").arg(register_schema_version()), error))
        return failed();
    // Needed even when no step ran, since it also ends the transaction and releases the lock other
    // benches wait for.
    if (!run(database, QStringLiteral("COMMIT"), error))
        return failed();
    return std::nullopt;
}

}  // namespace tarvex
