// SPDX-License-Identifier: GPL-3.0-or-later
// Every radio of a round leaves one record in a real register, with the ID
// the radio told after its plan was read; a radio that keeps its ID to
// itself is programmed all the same; the plain read and a write without a
// backup ask for no ID.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "file/backup_folder.h"
#include "ops/fleet_run.h"
#include "ops/radio_check.h"
#include "register/local_register.h"
#include "register/radio_register.h"
#include "sim/sim_radio_thread.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;

namespace {

constexpr quint32 kRadioId = 1042;
constexpr char kIdRead = '[';

SimRadioOptions radio_options(bool silent = false, bool no_id = false)
{
    SimRadioOptions options = test::steady_radio_options();
    options.silent = silent;
    options.no_id = no_id;
    return options;
}

struct Bench {
    QTemporaryDir folder;
    std::vector<std::unique_ptr<SimRadioThread>> radios;

    bool start(const QList<SimRadioOptions>& options)
    {
        for (const SimRadioOptions& option : options) {
            radios.push_back(std::make_unique<SimRadioThread>(option));
            if (!radios.back()->start_radio())
                return false;
            SimRadioState state = radios.back()->radio().state();
            state.id = kRadioId + quint32(radios.size()) - 1;
            radios.back()->radio().set_state(state);
        }
        return folder.isValid();
    }

    RadioTask task(int row, FleetOperation operation, RecordKeeper* records) const
    {
        RadioTask task;
        task.row = row;
        const QString device = radios[size_t(row)]->device_path();
        task.port = FleetPort{QStringLiteral("COM%1").arg(row + 1), PortChoice{row + 1, device}, device};
        task.operation = operation;
        task.time_scale = test::kTestTimeScale;
        task.backup = {true, folder.filePath(QStringLiteral("backups")), task.port.label, {}};
        task.records = records;
        task.recorded_plan = {QStringLiteral("shop.txt"), QStringLiteral("ab12")};
        return task;
    }

    QString register_path() const { return folder.filePath(QStringLiteral("register.sqlite")); }

    int id_reads(int row) const { return radios[size_t(row)]->radio().frame_count(kIdRead); }
};

using Outcomes = QMap<int, RadioOutcome>;

Outcomes run_round(const QList<RadioTask>& tasks, QList<QPair<int, quint32>>* identified = nullptr)
{
    FleetRun run;
    Outcomes outcomes;
    QObject::connect(&run, &FleetRun::radio_finished, &run,
                     [&outcomes](const RadioTask& task, const RadioOutcome& outcome) { outcomes[task.row] = outcome; });
    if (identified) {
        QObject::connect(&run, &FleetRun::radio_identified, &run,
                         [identified](int row, quint32 id) { identified->append({row, id}); });
    }
    QSignalSpy ended(&run, &FleetRun::round_finished);
    run.run(tasks);
    if (!ended.wait(60000))
        qWarning("the round did not end");
    return outcomes;
}

// The register's records by port, read back through the register itself.
QMap<QString, RegisterRecord> records_by_port(const QString& path)
{
    LocalRegister local(path);
    QMap<QString, RegisterRecord> records;
    QString problem;
    for (const LocalRegister::Entry& entry : local.select({}, &problem))
        records.insert(entry.record.port, entry.record);
    return records;
}

}  // namespace

class TstRadioRecords : public QObject {
    Q_OBJECT
private slots:
    // A write with backup and verify, a read, a silent radio and a radio
    // without an ID, side by side: each is asked for its ID after its plan's
    // frames, and each leaves one whole record.
    void every_radio_leaves_one_record_with_its_id()
    {
        Bench bench;
        QVERIFY(bench.start({radio_options(), radio_options(), radio_options(true), radio_options(false, true)}));
        QList<QPair<int, quint32>> identified;
        Outcomes outcomes;
        {
            RadioRegister radio_register({.local_path = bench.register_path()});
            QList<RadioTask> tasks;
            RadioTask write = bench.task(0, FleetOperation::Write, &radio_register);
            write.verify = true;
            tasks << write << bench.task(1, FleetOperation::Read, &radio_register)
                  << bench.task(2, FleetOperation::Write, &radio_register)
                  << bench.task(3, FleetOperation::Write, &radio_register);
            outcomes = run_round(tasks, &identified);
            QVERIFY(radio_register.notices().isEmpty());
        }
        QCOMPARE(outcomes.size(), 4);
        // Each radio in its own time: which tells first is no part of it.
        std::sort(identified.begin(), identified.end());
        QCOMPARE(identified, (QList<QPair<int, quint32>>{{0, kRadioId}, {1, kRadioId + 1}}));

        // Frames: the write asks after the backup's read and after the
        // verify's read-back, each time after the last channel.
        const QList<SimFrameLogEntry> frames = bench.radios[0]->radio().frame_log();
        QStringList commands;
        for (const SimFrameLogEntry& entry : frames)
            commands.append(QString(QChar(entry.bytes.at(0))));
        const QString sequence = commands.join(QString());
        QVERIFY2(sequence.startsWith(QStringLiteral("S") + QString(25, QLatin1Char('R')) + QStringLiteral("[X")),
                 qPrintable(sequence));
        QVERIFY2(sequence.endsWith(QStringLiteral("ES") + QString(25, QLatin1Char('R')) + QStringLiteral("[")),
                 qPrintable(sequence));
        QCOMPARE(bench.id_reads(1), 1);
        QCOMPARE(bench.id_reads(2), 0);   // a silent radio is not asked further

        const QMap<QString, RegisterRecord> records = records_by_port(bench.register_path());
        QCOMPARE(records.size(), 4);
        const RegisterRecord& written = records[QStringLiteral("COM1")];
        QCOMPARE(written.operation, QStringLiteral("write"));
        QCOMPARE(written.result, RecordResult::Verified);
        QCOMPARE(written.radio_id, std::optional<quint32>(kRadioId));
        QCOMPARE(written.last_words, QStringLiteral("Verify OK"));
        QCOMPARE(written.plan_file, QStringLiteral("shop.txt"));
        QCOMPARE(written.plan_sha256, QStringLiteral("ab12"));
        QCOMPARE(written.device, bench.radios[0]->device_path());
        QCOMPARE(written.backup_file, outcomes[0].backup_path);
        QCOMPARE(parse_backup_file_name(QFileInfo(written.backup_file).fileName())->radio_id,
                 std::optional<quint32>(kRadioId));
        QVERIFY(written.milliseconds > 0);
        QVERIFY(!written.bench.isEmpty());

        const RegisterRecord& read = records[QStringLiteral("COM2")];
        QCOMPARE(read.operation, QStringLiteral("read"));
        QCOMPARE(read.result, RecordResult::Ok);
        QCOMPARE(read.radio_id, std::optional<quint32>(kRadioId + 1));
        QCOMPARE(read.plan_file, QStringLiteral("shop.txt"));
        QCOMPARE(read.plan_sha256.size(), 64);   // of the plan read, not of a file given

        const RegisterRecord& silent = records[QStringLiteral("COM3")];
        QCOMPARE(silent.result, RecordResult::Failed);
        QCOMPARE(silent.radio_id, std::nullopt);
        QVERIFY(silent.backup_file.isEmpty());
        QCOMPARE(silent.last_words, outcomes[2].detail);

        // Asked, kept its ID to itself, and was written all the same.
        const RegisterRecord& without_id = records[QStringLiteral("COM4")];
        QCOMPARE(without_id.result, RecordResult::Ok);
        QCOMPARE(without_id.radio_id, std::nullopt);
        QCOMPARE(bench.id_reads(3), 3);
        QCOMPARE(bench.radios[3]->radio().frame_count('E'), 1);
        QVERIFY(!without_id.backup_file.isEmpty());
    }

    // Today's exact frames where no plan is read before or after: a write
    // without a backup (and no verify) asks nothing more, and its record
    // has no ID. A port that cannot be opened is recorded as such.
    void a_write_without_backup_asks_no_id_and_a_closed_port_is_recorded()
    {
        Bench bench;
        QVERIFY(bench.start({radio_options()}));
        {
            RadioRegister radio_register({.local_path = bench.register_path()});
            RadioTask plain = bench.task(0, FleetOperation::Write, &radio_register);
            plain.backup.enabled = false;
            RadioTask missing = bench.task(0, FleetOperation::Write, &radio_register);
            missing.port = FleetPort{QStringLiteral("COM9"), PortChoice{9, QStringLiteral("/dev/nonexistent-tarvex")},
                                     QStringLiteral("/dev/nonexistent-tarvex")};
            missing.row = 1;
            run_round({plain, missing});
        }
        QCOMPARE(bench.id_reads(0), 0);
        const QMap<QString, RegisterRecord> records = records_by_port(bench.register_path());
        QCOMPARE(records[QStringLiteral("COM1")].result, RecordResult::Ok);
        QCOMPARE(records[QStringLiteral("COM1")].radio_id, std::nullopt);
        QCOMPARE(records[QStringLiteral("COM9")].result, RecordResult::NotOpened);
        QVERIFY(records[QStringLiteral("COM9")].last_words.startsWith(QStringLiteral("Cannot open")));
    }

    // A stop while the radio is asked for its ID: the write does not begin,
    // the record says interrupted.
    void a_stop_during_the_id_read_writes_nothing()
    {
        Bench bench;
        QVERIFY(bench.start({radio_options(false, true)}));
        {
            RadioRegister radio_register({.local_path = bench.register_path()});
            FleetRun run;
            QSignalSpy ended(&run, &FleetRun::round_finished);
            run.run({bench.task(0, FleetOperation::Write, &radio_register)});
            QTRY_VERIFY_WITH_TIMEOUT(bench.id_reads(0) >= 1, 30000);
            run.stop();
            QVERIFY(ended.wait(30000));
        }
        QCOMPARE(bench.radios[0]->radio().frame_count('X'), 0);
        QCOMPARE(records_by_port(bench.register_path())[QStringLiteral("COM1")].result, RecordResult::Interrupted);
    }
};

QTEST_GUILESS_MAIN(TstRadioRecords)
#include "tst_radio_records.moc"
