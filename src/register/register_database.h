// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One connection to a register database, the local SQLite file or the shared
// PostgreSQL server, opened and brought up to date, and the record's columns
// as both keep them. Qt SQL connections belong to the thread that made them:
// each thread that touches the register opens its own.

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

#include "register/register_location.h"
#include "register/register_record.h"
#include "register/register_schema.h"

class QSqlQuery;

namespace tarvex {

class RegisterConnection {
public:
    RegisterConnection();
    ~RegisterConnection();
    RegisterConnection(const RegisterConnection&) = delete;
    RegisterConnection& operator=(const RegisterConnection&) = delete;

    // Opens the local register at `path` (made when missing, with its
    // folder). A file that is not an SQLite database is not opened at all.
    std::optional<QString> open_local(const QString& path);
    // Opens the shared register.
    std::optional<QString> open_shared(const SharedServer& server);
    void close();

    bool is_open() const { return open_; }
    RegisterDialect dialect() const { return dialect_; }
    QSqlDatabase database() const;
    // How messages name this database: the file, or the server without its password.
    const QString& shown() const { return shown_; }

private:
    QString name_;
    RegisterDialect dialect_ = RegisterDialect::Local;
    QString shown_;
    bool open_ = false;
};

// The record's columns in the order record_columns() names them.
QString record_columns();
// Binds `record` to the placeholders :id, :time, ... of `query`.
void bind_record(QSqlQuery& query, const RegisterRecord& record, RegisterDialect dialect);
// The record in the current row of a query that selected record_columns().
RegisterRecord read_record(const QSqlQuery& query, RegisterDialect dialect);

// Which records history asks for, newest first.
struct RegisterQuery {
    std::optional<quint32> radio_id{};
    QString port{};          // compared without regard to letter case
    QDateTime since{};       // invalid: from the first
    int limit = 0;           // 0: all
};
// The records of `connection` that `filter` asks for; `problem` says why none
// could be read.
QList<RegisterRecord> select_records(RegisterConnection& connection, const RegisterQuery& filter,
                                     QString* problem, const QString& extra_columns = QString(),
                                     QList<QVariant>* extra_values = nullptr);

}  // namespace tarvex
