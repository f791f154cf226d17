// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli history as a process over a register the test fills: newest
// first, narrowed by radio, port and date, as CSV, refusing what is no ID or
// no date, and, with a shared register whose server is away, this bench's
// records marked as waiting.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "cli_process.h"
#include "file/csv_text.h"
#include "register/radio_register.h"
#include "support/temporary_postgres.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

RegisterRecord record_of(const QString& port, std::optional<quint32> id, const QDateTime& time, RecordResult result)
{
    RegisterRecord record = new_record(QStringLiteral("write"), port, QStringLiteral("/dev/ttyUSB0"));
    record.time = time;
    record.radio_id = id;
    record.result = result;
    record.backup_file = QStringLiteral("/backups/2027-01-04_08-00-00_COM1_id1042.txt");
    record.last_words = result == RecordResult::Failed ? QStringLiteral("The radio did not answer channel 9 (\"W\").")
                                                       : QStringLiteral("Write OK");
    record.milliseconds = 1951;
    set_record_plan(record, QStringLiteral("/plans/brigade, north.txt"), "plan");
    return record;
}

// The first word after the date and time of each line but the heading.
QStringList column_of(const QByteArray& out, int column)
{
    QStringList values;
    const QStringList lines = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        values.append(lines[i].split(u' ', Qt::SkipEmptyParts).value(column));
    return values;
}

// The columns a terminal gives a text: two for a Chinese character or a
// full-width sign, one for the rest.
int terminal_columns(const QString& text)
{
    int columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
                       || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                       || (c >= 0xFFE0 && c <= 0xFFE6);
        columns += wide ? 2 : 1;
    }
    return columns;
}

// Where on the screen each field of a line begins: the line's start and
// every text after two blanks or more, in terminal columns.
QList<int> field_starts(const QString& line)
{
    QList<int> starts{0};
    static const QRegularExpression gap(QStringLiteral(" {2,}(?=\\S)"));
    for (auto match = gap.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        starts.append(terminal_columns(line.left(found.capturedEnd())));
    }
    return starts;
}

}  // namespace

class CliHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    const QDateTime morning_ = QDateTime(QDate(2027, 1, 4), QTime(8, 0)).toUTC();

private slots:
    void initTestCase()
    {
        // The window's settings may name a shared server: not the developer's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
        QFile::remove(default_register_path());
        RadioRegister radio_register({});
        QVERIFY(!radio_register.local_problem());
        radio_register.finish(record_of(QStringLiteral("COM1"), 1042, morning_, RecordResult::Verified));
        radio_register.finish(record_of(QStringLiteral("/dev/ttyUSB1"), 1043, morning_.addSecs(60), RecordResult::Failed));
        radio_register.finish(record_of(QStringLiteral("COM1"), std::nullopt, morning_.addDays(1), RecordResult::NotOpened));
        radio_register.finish(record_of(QStringLiteral("COM2"), 1042, morning_.addDays(2), RecordResult::Ok));
    }

    void lists_newest_first_and_narrows_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("radio_ids");
        QTest::newRow("all") << QStringList{} << QStringList{"1042", "-", "1043", "1042"};
        QTest::newRow("one radio") << QStringList{"--radio-id", "1042"} << QStringList{"1042", "1042"};
        QTest::newRow("one port") << QStringList{"--port", "com1"} << QStringList{"-", "1042"};
        QTest::newRow("since a day") << QStringList{"--since", morning_.toLocalTime().addDays(1).toString("yyyy-MM-dd")}
                                     << QStringList{"1042", "-"};
        QTest::newRow("since a time") << QStringList{"--since", morning_.toLocalTime().addSecs(30).toString("yyyy-MM-dd HH:mm:ss")}
                                      << QStringList{"1042", "-", "1043"};
    }

    void lists_newest_first_and_narrows()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, radio_ids);
        const CliRun run = run_cli(QStringList{"history"} << arguments);
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        QVERIFY(run.out.startsWith("Time "));
        // Time takes two words (date and hour); then bench, user, port, radio ID.
        QCOMPARE(column_of(run.out, 5), radio_ids);
    }

    // In Traditional Chinese the titles and the radios' last words are wider
    // on the screen than their length: the columns line up as a terminal shows them.
    void columns_line_up_in_chinese()
    {
        const QHash<QString, QString> taiwan{{QStringLiteral("LANG"), QStringLiteral("zh_TW.UTF-8")},
                                             {QStringLiteral("LANGUAGE"), QString()}, {QStringLiteral("LC_ALL"), QString()},
                                             {QStringLiteral("LC_MESSAGES"), QString()}};
        const CliRun run = run_cli({QStringLiteral("history")}, kFastTimeScale, QString(), taiwan);
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        QVERIFY2(terminal_columns(lines.first()) > lines.first().size(), qPrintable(lines.first()));   // Chinese titles
        // The radios' last words are for people: in Chinese; the result words are for scripts.
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("寫頻成功")) && lines.at(1).contains(QStringLiteral(" ok ")),
                 qPrintable(lines.at(1)));
        const QList<int> heading = field_starts(lines.first());
        QVERIFY2(heading.size() >= 6, qPrintable(lines.first()));
        for (const QString& line : lines.mid(1)) {
            const QList<int> starts = field_starts(line);
            // The last words may hold two blanks of their own: the columns before them.
            QVERIFY2(starts.mid(0, heading.size() - 1) == heading.mid(0, heading.size() - 1),
                     qPrintable(lines.first() + u'\n' + line));
        }
    }

    void csv_holds_every_field()
    {
        const CliRun run = run_cli({"history", "--csv", "--radio-id", "1043"});
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        const QList<QStringList> records = parse_csv(run.out);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].mid(0, 6), (QStringList{"time", "bench", "user", "port", "device", "radio_id"}));
        const QStringList& fields = records[1];
        QCOMPARE(fields[0], morning_.addSecs(60).toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
        QCOMPARE(fields[3], QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(fields[5], QStringLiteral("1043"));
        QCOMPARE(fields[7], QStringLiteral("brigade, north.txt"));
        QCOMPARE(fields[8].size(), 64);
        QCOMPARE(fields[10], QStringLiteral("failed"));
        QCOMPARE(fields[11], QStringLiteral("The radio did not answer channel 9 (\"W\")."));
        QCOMPARE(fields[12], QStringLiteral("1951"));
    }

    void refuses_what_is_no_id_or_no_date_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("letters") << QStringList{"--radio-id", "abc"}
                                 << "--radio-id: \"abc\" is no radio ID (a number from 0 to 4294967295).\n";
        QTest::newRow("too large") << QStringList{"--radio-id", "4294967296"}
                                   << "--radio-id: \"4294967296\" is no radio ID (a number from 0 to 4294967295).\n";
        QTest::newRow("no date") << QStringList{"--since", "yesterday"}
                                 << "--since: \"yesterday\" is no date; write it as 2026-12-16 or 2026-12-16 21:04.\n";
        QTest::newRow("no server url") << QStringList{"--register", "mysql://shop/register"}
                                       << "The register server must be named as postgresql://[USER@]HOST[:PORT]/DATABASE;"
                                          " that is not such a URL.\n";
    }

    void refuses_what_is_no_id_or_no_date()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const CliRun run = run_cli(QStringList{"history"} << arguments);
        if (arguments.first() == QStringLiteral("--register")) {
            // The bench's own records are listed all the same.
            QCOMPARE(run.exit_code, 0);
            QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
            return;
        }
        QCOMPARE(run.exit_code, 2);
        QCOMPARE(run.err, said);
        QVERIFY(run.out.isEmpty());
    }

    void with_the_shared_server_away_the_bench_records_wait()
    {
        if (TemporaryPostgres::programs_folder().isEmpty())
            QSKIP("PostgreSQL's server is not installed (scripts/setup installs the postgresql package)");
        TemporaryPostgres server;
        QString problem;
        QVERIFY2(server.start(&problem), qPrintable(problem));
        QString url = server.url();
        url.replace(QStringLiteral("tarvex@"), QStringLiteral("tarvex:s3cret@"));
        {
            RadioRegister radio_register({.shared_url = url, .retry_ms = 100});
        }
        QVERIFY2(server.stop(&problem), qPrintable(problem));
        {
            RadioRegister radio_register({.shared_url = url, .retry_ms = 100});
            radio_register.finish(record_of(QStringLiteral("COM3"), 2001, morning_.addDays(3), RecordResult::Verified));
        }
        CliRun run = run_cli({"history", "--register", url});
        QVERIFY2(run.exit_code == 0, qPrintable(describe(run)));
        QCOMPARE(column_of(run.out, 2), (QStringList{"waiting", "yes", "yes", "yes", "yes"}));
        QVERIFY2(run.err.contains(QStringLiteral("cannot be reached")), qPrintable(run.err));
        QVERIFY2(run.err.endsWith(QStringLiteral("1 of these records are not yet on the shared register; they are sent on"
                                                 " when the server answers.\n")),
                 qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("s3cret")));

        // The server back: the next run sends the waiting record on.
        QVERIFY2(server.start(&problem), qPrintable(problem));
        {
            RadioRegister radio_register({.shared_url = url, .retry_ms = 100});
        }
        run = run_cli({"history", "--register", url, "--radio-id", "2001"});
        QVERIFY2(run.exit_code == 0 && run.err.isEmpty(), qPrintable(describe(run)));
        QCOMPARE(column_of(run.out, 2), QStringList{"yes"});
    }
};

QTEST_GUILESS_MAIN(CliHistoryTest)
#include "tst_cli_history.moc"
