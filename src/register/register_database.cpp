// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/register_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace tarvex {
namespace {

// Opens a Qt SQL connection to the bench's SQLite file or the shared PostgreSQL server and turns
// records into rows and back. Both ways of opening first close what was open, then set the dialect
// and the shown name, open under name_, bring the schema up to date and only then set open_. The
// dialect decides how times are stored and ports compared. record_columns() fixes the column
// order, on which read_record() and select_records() rely by position, while bind_record() fills
// placeholders by name.
const QByteArray kSqliteHeader("SQLite format 3\0", 16);

// How long a bench waits for the shared server before it takes it to be
// away; the records wait meanwhile in the local register.
constexpr int kServerConnectSeconds = 3;

// Qt binds a null QString as NULL: every text column holds a text, empty or not.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QSqlDatabase add_database(const QString& driver, const QString& name)
{
    return QSqlDatabase::addDatabase(driver, name);
}

}  // namespace

// Qt keeps connections in one table for the whole process, and adding a name again replaces the
// earlier one. A random name keeps several register objects apart.
RegisterConnection::RegisterConnection()
    : name_(QStringLiteral("tarvex-register-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

RegisterConnection::~RegisterConnection()
{
    close();
}

QSqlDatabase RegisterConnection::database() const
{
    // The false keeps Qt from opening the connection as a side effect. After close() the name is
    // unknown and the handle returned is invalid.
    return QSqlDatabase::database(name_, false);
}

void RegisterConnection::close()
{
    // This makes a second close() harmless, such as the destructor's after LocalRegister has
    // closed a register it could not open.
    if (!QSqlDatabase::contains(name_))
        return;
    {
        // The handle lives in its own block because removeDatabase() must find no handle or query
        // of the connection still in use; otherwise Qt warns and leaves them unusable.
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
}

std::optional<QString> RegisterConnection::open_local(const QString& path)
{
    // Besides dropping an earlier connection this clears open_, so each early return below leaves
    // is_open() false.
    close();
    dialect_ = RegisterDialect::Local;
    shown_ = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return QStringLiteral("The register %1 cannot be opened: Qt's SQLite driver is not installed.").arg(shown_);
    const QFileInfo file(path);
    // The file is examined before SQLite gets it, so that a foreign file is refused without being
    // touched.
    if (file.exists()) {
        QFile opened(path);
        if (!file.isFile() || !opened.open(QIODevice::ReadOnly))
            return QStringLiteral("The register %1 cannot be read; it is left as it is.").arg(shown_);
        // The header is 15 characters and a zero byte. The constant is built with its length, 16,
        // because a plain C string would end before the zero.
        const QByteArray head = opened.read(kSqliteHeader.size());
        // An empty file passes, since SQLite takes it as a new database. A file of 5 bytes yields
        // only 5 here, differs from the header and is refused.
        if (file.size() > 0 && head != kSqliteHeader)
            return QStringLiteral("The register %1 is not a register database; it is left as it is.").arg(shown_);
    } else if (!QDir().mkpath(file.absolutePath())) {
        return QStringLiteral("The register's folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(file.absolutePath()));
    }
    {
        QSqlDatabase database = add_database(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(path);
        // In milliseconds: a statement that meets another connection's lock waits up to 10 seconds
        // before it fails.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!database.open()) {
            // On failure the connection stays in Qt's table under name_ until the next close() or
            // the destructor removes it.
            const QString error = database.lastError().text();
            return QStringLiteral("The register %1 cannot be opened: %2").arg(shown_, error);
        }
    }
    QSqlDatabase database = this->database();
    // The layout first: a register of a newer program is left exactly as it
    // is, its journal mode too.
    if (std::optional<QString> problem = bring_register_schema_up_to_date(database, dialect_, shown_))
        return problem;
    {
        // With write-ahead logging, synchronous=NORMAL spares a sync at each commit: a power cut
        // may cost the latest records but does not corrupt the file. The setting holds for this
        // connection only, so it is made at each opening.
        QSqlQuery query(database);
        // Write-ahead logging: readers never wait for the writer, and a
        // process that dies mid-record leaves the last whole transaction.
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) {
            const QString error = query.lastError().text();
            query.finish();
            return QStringLiteral("The register %1 cannot be opened: %2").arg(shown_, error);
        }
    }
    // Set last, so that is_open() means the schema and both settings are in place.
    open_ = true;
    return std::nullopt;
}

std::optional<QString> RegisterConnection::open_shared(const SharedServer& server)
{
    close();
    dialect_ = RegisterDialect::Shared;
    shown_ = shown_server(server);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("The register server %1 cannot be reached: Qt's PostgreSQL driver is not installed.").arg(shown_);
    {
        QSqlDatabase database = add_database(QStringLiteral("QPSQL"), name_);
        database.setHostName(server.host);
        // A port of 0 or less leaves the choice to the driver's default.
        if (server.port > 0)
            database.setPort(server.port);
        database.setDatabaseName(server.database);
        database.setUserName(server.user);
        database.setPassword(server.password);
        // The timeout is in seconds here. Qt separates connection options with semicolons, hence
        // the one put before the server's own options.
        QString options = QStringLiteral("connect_timeout=%1;application_name=tarvex").arg(kServerConnectSeconds);
        if (!server.options.isEmpty())
            options += u';' + server.options;
        database.setConnectOptions(options);
        if (!database.open()) {
            // libpq's own words: they name the host, never the password.
            const QString error = database.lastError().databaseText().trimmed();
            return QStringLiteral("The register server %1 cannot be reached: %2").arg(shown_, error);
        }
    }
    QSqlDatabase database = this->database();
    if (std::optional<QString> problem = bring_register_schema_up_to_date(database, dialect_, shown_))
        return problem;
    open_ = true;
    return std::nullopt;
}

QString record_columns()
{
    // read_record() reads these 14 columns by index, 0 for id to 13 for milliseconds. A change of
    // order or number must be made there too, in extra_start of select_records() and in the
    // placeholders of LocalRegister::store().
    return QStringLiteral("id, time, bench, user_name, port, device, radio_id, operation, plan_file, plan_sha256,"
                          " backup_file, result, last_words, milliseconds");
}

// The query must already be prepared with a placeholder for each column of record_columns();
// further ones, such as :writer_pid, are bound by the caller.
void bind_record(QSqlQuery& query, const RegisterRecord& record, RegisterDialect dialect)
{
    const bool local = dialect == RegisterDialect::Local;
    query.bindValue(QStringLiteral(":id"), record.id.toString(QUuid::WithoutBraces));
    // The local register keeps time as text, and its queries sort and compare that text, so
    // record_time_text() must give texts that sort in time order.
    query.bindValue(QStringLiteral(":time"), local ? QVariant(record_time_text(record.time)) : QVariant(record.time.toUTC()));
    query.bindValue(QStringLiteral(":bench"), text(record.bench));
    query.bindValue(QStringLiteral(":user_name"), text(record.user));
    query.bindValue(QStringLiteral(":port"), text(record.port));
    query.bindValue(QStringLiteral(":device"), text(record.device));
    // The id is an unsigned 32-bit number and is widened because 4294967295 would not fit a signed
    // 32-bit column value. No id is bound as a typed NULL, distinct from an id of 0.
    query.bindValue(QStringLiteral(":radio_id"), record.radio_id ? QVariant(qint64(*record.radio_id))
                                                                 : QVariant(QMetaType::fromType<qint64>()));
    query.bindValue(QStringLiteral(":operation"), text(record.operation));
    query.bindValue(QStringLiteral(":plan_file"), text(record.plan_file));
    query.bindValue(QStringLiteral(":plan_sha256"), text(record.plan_sha256));
    query.bindValue(QStringLiteral(":backup_file"), text(record.backup_file));
    query.bindValue(QStringLiteral(":result"), result_name(record.result));
    query.bindValue(QStringLiteral(":last_words"), text(record.last_words));
    query.bindValue(QStringLiteral(":milliseconds"), record.milliseconds);
}

RegisterRecord read_record(const QSqlQuery& query, RegisterDialect dialect)
{
    RegisterRecord record;
    record.id = QUuid::fromString(query.value(0).toString());
    record.time = dialect == RegisterDialect::Local ? record_time_from_text(query.value(1).toString())
                                                    : query.value(1).toDateTime().toUTC();
    record.bench = query.value(2).toString();
    record.user = query.value(3).toString();
    record.port = query.value(4).toString();
    record.device = query.value(5).toString();
    // NULL leaves radio_id without a value instead of turning it into 0.
    if (!query.value(6).isNull())
        record.radio_id = static_cast<quint32>(query.value(6).toLongLong());
    record.operation = query.value(7).toString();
    record.plan_file = query.value(8).toString();
    record.plan_sha256 = query.value(9).toString();
    record.backup_file = query.value(10).toString();
    // A result name this program does not know reads as Interrupted, so the row is still listed.
    record.result = result_from_name(query.value(11).toString()).value_or(RecordResult::Interrupted);
    record.last_words = query.value(12).toString();
    record.milliseconds = query.value(13).toLongLong();
    return record;
}

QList<RegisterRecord> select_records(RegisterConnection& connection, const RegisterQuery& filter, QString* problem,
                                     const QString& extra_columns, QList<QVariant>* extra_values)
{
    const bool local = connection.dialect() == RegisterDialect::Local;
    QStringList conditions;
    // Each condition names a placeholder that is bound further down under the same test; the two
    // sets of tests must stay in step.
    if (filter.radio_id)
        conditions.append(QStringLiteral("radio_id = :radio_id"));
    // Ports match whatever their case, so "com3" finds "COM3"; each dialect has its own way to say
    // so.
    if (!filter.port.isEmpty())
        conditions.append(local ? QStringLiteral("port = :port COLLATE NOCASE") : QStringLiteral("lower(port) = lower(:port)"));
    if (filter.since.isValid())
        conditions.append(QStringLiteral("time >= :since"));
    QString statement = QStringLiteral("SELECT ") + record_columns();
    if (!extra_columns.isEmpty())
        statement += QStringLiteral(", ") + extra_columns;
    statement += QStringLiteral(" FROM register_records");
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The id settles the order of records with the same time, so that repeated queries list them
    // alike.
    statement += QStringLiteral(" ORDER BY time DESC, id DESC");
    // The limit applies after sorting: 20 gives the 20 newest matches. Zero or less means no
    // limit.
    if (filter.limit > 0)
        statement += QStringLiteral(" LIMIT %1").arg(filter.limit);
    QSqlQuery query(connection.database());
    // Rows are read once, front to back, so Qt need not cache them. This has to be set before the
    // query runs.
    query.setForwardOnly(true);
    query.prepare(statement);
    if (filter.radio_id)
        query.bindValue(QStringLiteral(":radio_id"), qint64(*filter.radio_id));
    if (!filter.port.isEmpty())
        query.bindValue(QStringLiteral(":port"), filter.port);
    // The bound must have the form in which bind_record() stores the time, or the comparison would
    // mix text with dates.
    if (filter.since.isValid())
        query.bindValue(QStringLiteral(":since"), local ? QVariant(record_time_text(filter.since)) : QVariant(filter.since.toUTC()));
    QList<RegisterRecord> records;
    // The list is empty after a failure as it is when nothing matches; only `problem` tells them
    // apart, and it is not touched on success.
    if (!query.exec()) {
        if (problem)
            *problem = QStringLiteral("The register %1 could not be read: %2").arg(connection.shown(), query.lastError().text());
        return records;
    }
    // The first index after the record's own columns, 0 to 13. Only this one extra column is read,
    // even if extra_columns names more.
    const int extra_start = 14;
    while (query.next()) {
        records.append(read_record(query, connection.dialect()));
        // One value is added per record, null or not, which keeps the list parallel to the records
        // for LocalRegister::select().
        if (extra_values)
            extra_values->append(query.value(extra_start));
    }
    return records;
}

}  // namespace tarvex
