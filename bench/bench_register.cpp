// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-bench-register: the register's figures.
//
//   1. Two benches (two processes) each keep 500 records at once into one
//      PostgreSQL register (a server of its own in a temporary folder, on a
//      Unix socket): every record must be on the server exactly once.
//   2. `tarvex-cli history --radio-id N` over a register of 100,000 records
//      (5,000 radios, 20 records each): the whole command's wall time, and
//      the reading alone, against the 100 ms it may take.
//
// tarvex-bench-register [--records N] [--history-records N]

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "register/local_register.h"
#include "register/radio_register.h"
#include "register/register_history.h"
#include "support/temporary_postgres.h"

using namespace tarvex;

namespace {

// Checks that two processes can fill one PostgreSQL register without losing or doubling a record,
// then times history lookups in a large local register. For the first part two_benches starts this
// same program twice with --child, which main hands to run_child, and counts the rows on the
// server afterwards. For the second, history_over has fill_register build a SQLite register in a
// temporary data folder, then times read_history and the whole tarvex-cli command. Both parts take
// their contents from bench_record, which derives the fields it sets from the bench name and the
// number n.
RegisterRecord bench_record(const QString& bench, int n)
{
    RegisterRecord record = new_record(QStringLiteral("write"), QStringLiteral("COM%1").arg(n % 16 + 1),
                                       QStringLiteral("/dev/ttyUSB%1").arg(n % 16));
    record.bench = bench;
    // IDs repeat every 5000 records, so 100,000 records give each radio exactly 20.
    record.radio_id = static_cast<quint32>(n % 5000);
    record.plan_file = QStringLiteral("shop.txt");
    // The number padded with zeros to 64 digits, the length of a SHA-256 in hex: 42 becomes 62
    // zeros and then 42. Each n so has a value of its own.
    record.plan_sha256 = QStringLiteral("%1").arg(n, 64, 10, QLatin1Char('0'));
    record.backup_file = QStringLiteral("/backups/%1.txt").arg(n);
    record.result = RecordResult::Verified;
    record.last_words = QStringLiteral("Verify OK");
    record.milliseconds = 3500 + n % 100;
    return record;
}

// A bench: `count` records as operations keep them, one after the other.
int run_child(const QString& local, const QString& url, int count, const QString& bench)
{
    RadioRegister radio_register({.local_path = local, .shared_url = url, .retry_ms = 200});
    for (int n = 0; n < count; ++n) {
        const RegisterRecord record = bench_record(bench, n);
        radio_register.begin(record);
        radio_register.finish(record);
    }
    // A notice from the register becomes exit code 1, which two_benches reads as a failed bench.
    return radio_register.notices().isEmpty() ? 0 : 1;
}

int two_benches(int per_bench)
{
    // Declared first, so that the server outlives the benches that write to it.
    TemporaryPostgres server;
    QString problem;
    if (!server.start(&problem)) {
        std::printf("two benches: no PostgreSQL server: %s\n", qPrintable(problem));
        return 1;
    }
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> benches;
    for (const QString& name : {QStringLiteral("bench-a"), QStringLiteral("bench-b")}) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // With the program's own name these make the six arguments main looks for. Each bench has
        // a local file of its own; only the server is shared.
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--child"), folder.filePath(name + QStringLiteral(".sqlite")), server.url(),
                        QString::number(per_bench), name});
        benches.push_back(std::move(process));
    }
    bool ok = true;
    // The wait stands first in the condition, so that the second bench is still waited for when
    // the first has failed. Each may take up to five minutes.
    for (auto& process : benches)
        ok = process->waitForFinished(300000) && process->exitCode() == 0 && ok;
    const double wall = clock.elapsed() / 1000.0;
    int total = 0;
    int distinct = 0;
    {
        // The connection and its query live in this block because Qt wants both gone before
        // removeDatabase. If the database can't be opened or queried, both counts stay 0 and all
        // records are reported missing.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("count"));
        database.setHostName(server.url().section(QStringLiteral("host="), 1));
        database.setUserName(QStringLiteral("tarvex"));
        database.setDatabaseName(QStringLiteral("postgres"));
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("SELECT count(*), count(DISTINCT id) FROM register_records")) && query.next()) {
                total = query.value(0).toInt();
                distinct = query.value(1).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    const int expected = 2 * per_bench;
    // For two benches of 500, 1000 records are expected. 1001 rows with 1000 distinct IDs would
    // print missing 0 and twice 1, and the check would fail.
    std::printf("two benches at once into one PostgreSQL register: %d records kept in %.2f s (%.0f a second);"
                " on the server %d, distinct %d, missing %d, twice %d%s\n",
                expected, wall, expected / wall, total, distinct, expected - distinct, total - distinct,
                ok ? "" : " (a bench failed)");
    return ok && total == expected && distinct == expected ? 0 : 1;
}

// Fills a register with `count` records in one transaction (the layout made
// by the program itself).
bool fill_register(const QString& path, int count)
{
    {
        // Creates the tables, then goes out of scope before the second connection opens the same
        // file.
        LocalRegister made(path);
        if (!made.is_open()) {
            std::printf("history: %s\n", qPrintable(made.problem()));
            return false;
        }
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    database.setDatabaseName(path);
    // One transaction for all rows, as SQLite would otherwise commit each insert by itself, which
    // is far slower.
    bool ok = database.open() && database.transaction();
    {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO register_records (%1) VALUES (:id, :time, :bench, :user_name, :port,"
                                     " :device, :radio_id, :operation, :plan_file, :plan_sha256, :backup_file, :result,"
                                     " :last_words, :milliseconds)")
                          .arg(record_columns()));
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-400);
        for (int n = 0; ok && n < count; ++n) {
            RegisterRecord record = bench_record(QStringLiteral("bench-%1").arg(n % 4), n);
            // Five minutes apart: 100,000 records span about 347 days, so from a start 400 days
            // back the last one still lies in the past.
            record.time = start.addSecs(n * 300);
            bind_record(query, record, RegisterDialect::Local);
            ok = query.exec();
        }
    }
    // Commits only if every insert went through.
    ok = ok && database.commit();
    database.close();
    // Lets go of the last handle to the connection, which removeDatabase needs; this variable
    // lives on to the end of the function, so a block can't do it.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int history_over(int count)
{
    QTemporaryDir data;
    // Set before the default path is asked for. The tarvex-cli processes started below inherit
    // both variables and are given no path, so this is how they are pointed at the temporary
    // register.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.filePath(QStringLiteral("config"))));
    const QString path = default_register_path();
    QElapsedTimer clock;
    clock.start();
    if (!fill_register(path, count))
        return 1;
    std::printf("history: %d records made in %.1f s\n", count, clock.elapsed() / 1000.0);

    std::vector<double> reading;
    qsizetype found = 0;
    for (int round = 0; round < 9; ++round) {
        clock.restart();
        // A different radio each round, 1234 to 1242, so that no round repeats an earlier query.
        // `found` keeps the last round's count, 20 with the default size.
        const History history = read_history({.local_path = path}, {.radio_id = static_cast<quint32>(1234 + round)});
        reading.push_back(clock.nsecsElapsed() / 1e6);
        found = history.entries.size();
    }
    std::vector<double> command;
    for (int round = 0; round < 9; ++round) {
        QProcess cli;
        // Restarted before the process is, so the figure includes starting the program and its
        // exit, not just the lookup.
        clock.restart();
        cli.start(QStringLiteral(TARVEX_CLI_PATH), {QStringLiteral("history"), QStringLiteral("--radio-id"),
                                                    QString::number(2345 + round)});
        cli.waitForFinished(60000);
        command.push_back(clock.nsecsElapsed() / 1e6);
        if (cli.exitCode() != 0) {
            std::printf("history: tarvex-cli failed: %s\n", cli.readAllStandardError().constData());
            return 1;
        }
    }
    std::printf("history --radio-id N over %d records (%lld found): reading %.1f ms (median of 9),"
                " the whole tarvex-cli command %.1f ms (median of 9, target 100 ms)\n",
                count, static_cast<long long>(found), median(reading), median(command));
    // Only the command's median decides the status; the reading time is printed for information.
    return median(command) <= 100 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Handled before the parser, which knows no --child option and would end the program with an
    // error.
    if (arguments.size() == 6 && arguments[1] == QLatin1String("--child"))
        return run_child(arguments[2], arguments[3], arguments[4].toInt(), arguments[5]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The register's figures: two benches into one PostgreSQL register,"
                                                    " and history over many records."));
    parser.addHelpOption();
    const QCommandLineOption records({QStringLiteral("records")}, QStringLiteral("records of the two benches together"),
                                     QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption history({QStringLiteral("history-records")}, QStringLiteral("records history reads over"),
                                     QStringLiteral("N"), QStringLiteral("100000"));
    parser.addOptions({records, history});
    parser.process(app);
    int status = 0;
    // A missing PostgreSQL skips the first part without counting as a failure.
    if (TemporaryPostgres::programs_folder().isEmpty())
        std::printf("two benches: PostgreSQL's server is not installed (scripts/setup installs it)\n");
    else
        status |= two_benches(parser.value(records).toInt() / 2);
    // Runs even if the first part failed; a failure in either leaves the status at 1.
    status |= history_over(parser.value(history).toInt());
    return status;
}
