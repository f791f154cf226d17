// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the register's tests share: a writer process, and looks into a
// register database behind the program's back.

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QUuid>

inline QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A connection of the test's own, for looking into a database.
class RawDatabase {
public:
    RawDatabase(const QString& driver, const QString& name_or_path)
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(driver, name_);
        database.setDatabaseName(name_or_path);
        database.open();
    }
    // PostgreSQL at a socket folder.
    RawDatabase(const QString& socket_folder, const QString& user, const QString& database_name)
        : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
        database.setHostName(socket_folder);
        database.setUserName(user);
        database.setDatabaseName(database_name);
        database.open();
    }
    ~RawDatabase()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(statement);
    }
    // The first column of every row.
    QStringList column(const QString& statement)
    {
        QStringList values;
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(statement))
            return {QStringLiteral("error: ") + statement};
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    }
    QString value(const QString& statement)
    {
        return column(statement).value(0);
    }

private:
    QString name_;
};

// tarvex-register-writer with `arguments`, started.
inline void start_writer(QProcess& writer, const QStringList& arguments)
{
    writer.start(QStringLiteral(TARVEX_REGISTER_WRITER), arguments);
    QVERIFY2(writer.waitForStarted(), "the register writer did not start");
}

// Waits until the writer has said `line` on standard output.
inline bool wait_for_line(QProcess& writer, const QByteArray& line, QByteArray& seen, int timeout_ms = 60000)
{
    QDeadlineTimer deadline(timeout_ms);
    while (!seen.contains("\n" + line + "\n") && !seen.startsWith(line + "\n")) {
        if (deadline.hasExpired() || writer.state() == QProcess::NotRunning)
            return false;
        writer.waitForReadyRead(100);
        seen += writer.readAllStandardOutput();
    }
    return true;
}
