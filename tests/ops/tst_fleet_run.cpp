// SPDX-License-Identifier: GPL-3.0-or-later
// A round of radios with no console behind it, as a bench window runs one:
// each radio on its own simulated radio, all on this thread, each heard by
// signal as it goes and as it ends, and a silent radio never holding up the
// others.

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "ops/fleet_run.h"
#include "sim/sim_radio_thread.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;

namespace {

struct Radios {
    std::vector<std::unique_ptr<SimRadioThread>> radios;

    bool start(const QList<SimRadioOptions>& options)
    {
        for (const SimRadioOptions& option : options) {
            radios.push_back(std::make_unique<SimRadioThread>(option));
            if (!radios.back()->start_radio())
                return false;
        }
        return true;
    }

    QList<RadioTask> tasks(FleetOperation operation) const
    {
        QList<RadioTask> tasks;
        for (size_t row = 0; row < radios.size(); ++row) {
            RadioTask task;
            task.row = int(row);
            const QString device = radios[row]->device_path();
            task.port = FleetPort{QStringLiteral("COM%1").arg(row + 1), PortChoice{int(row) + 1, device}, device};
            task.operation = operation;
            task.time_scale = test::kTestTimeScale;
            task.backup.enabled = false;
            tasks.append(task);
        }
        return tasks;
    }
};

using Finished = QList<QPair<int, RadioOutcome>>;

}  // namespace

class TstFleetRun : public QObject {
    Q_OBJECT
private slots:
    // Two radios written at once, one of them silent: the other is written
    // all the same, each is heard once with its own words, and the round
    // ends after both.
    void radios_run_side_by_side_and_end_on_their_own()
    {
        SimRadioOptions silent = test::steady_radio_options();
        silent.silent = true;
        Radios radios;
        QVERIFY(radios.start({test::steady_radio_options(), silent}));
        FleetRun run;
        Finished finished;
        connect(&run, &FleetRun::radio_finished, &run, [&finished](const RadioTask& task, const RadioOutcome& outcome) {
            finished.append({task.row, outcome});
        });
        QSignalSpy progress(&run, &FleetRun::progress);
        QSignalSpy ended(&run, &FleetRun::round_finished);

        run.run(radios.tasks(FleetOperation::Write));
        QVERIFY(ended.wait(30000));
        QCOMPARE(finished.size(), 2);
        for (const auto& [row, outcome] : std::as_const(finished)) {
            if (row == 0) {
                QCOMPARE(outcome.result, RadioResult::Ok);
                QCOMPARE(outcome.detail, QStringLiteral("Write OK"));
            } else {
                QCOMPARE(outcome.result, RadioResult::Failed);
                QVERIFY2(outcome.detail.startsWith(QStringLiteral("Transmission Error，Check Radio")),
                         qPrintable(outcome.detail));
            }
        }
        QCOMPARE(radios.radios[0]->radio().frame_count('E'), 1);
        QCOMPARE(radios.radios[1]->radio().frame_count('W'), 0);
        const bool full = std::any_of(progress.cbegin(), progress.cend(), [](const QList<QVariant>& step) {
            return step.at(0).toInt() == 0 && step.at(1).toInt() == 100;
        });
        QVERIFY(full);
    }

    // A stop before the radios have started: none of them is asked anything.
    void a_stop_before_the_start_asks_no_radio()
    {
        Radios radios;
        QVERIFY(radios.start({test::steady_radio_options(), test::steady_radio_options()}));
        FleetRun run;
        Finished finished;
        connect(&run, &FleetRun::radio_finished, &run, [&finished](const RadioTask& task, const RadioOutcome& outcome) {
            finished.append({task.row, outcome});
        });
        QSignalSpy ended(&run, &FleetRun::round_finished);
        run.run(radios.tasks(FleetOperation::Read));
        run.stop();
        QVERIFY(ended.wait(10000));
        QCOMPARE(finished.size(), 2);
        for (const auto& entry : std::as_const(finished))
            QCOMPARE(entry.second.result, RadioResult::Interrupted);
        QCOMPARE(radios.radios[0]->radio().frame_count('S'), 0);
        QCOMPARE(radios.radios[1]->radio().frame_count('S'), 0);
    }

    // An empty round still ends, from the event loop.
    void an_empty_round_ends()
    {
        FleetRun run;
        QSignalSpy ended(&run, &FleetRun::round_finished);
        run.run({});
        QCOMPARE(ended.size(), 0);
        QVERIFY(ended.wait(1000));
    }
};

QTEST_GUILESS_MAIN(TstFleetRun)
#include "tst_fleet_run.moc"
