// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_records.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "file/backup_folder.h"
#include "ops/backed_up_write.h"
#include "ops/operation_record.h"
#include "register/radio_register.h"

namespace tarvex::bench {
namespace {

// Compares two ways of writing a radio with a backup, with and without the ID and the register, on
// one simulator and one open link. run_records_cost passes each way to its `timed` helper, which
// stores a Timing of the wall time and the protocol floor for that write alone. The two ways
// alternate within each round, and the printed wall times are medians over the rounds. A failed
// write, or a notice from the register, ends the run with status 1 and no figures.
struct Timing {
    double wall = 0;
    double floor = 0;
};

// Takes its own copy to sort. The list must not be empty; with an even count the upper of the two
// middle values is taken, such as the third of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The backed-up write as it ran before the radio was asked for its ID: the
// read, the backup saved, the write.
Outcome write_as_before(PlanOperations& link, const QString& folder)
{
    // Shared, so that the read and the save after it work on the same plan object and not on
    // copies of it.
    auto held = std::make_shared<ChannelPlan>(link.plan());
    return run_to_end([&link, held, folder](Link::OutcomeHandler done) {
        link.start_then([&link, held] { return link.start_read(*held); },
                        [&link, held, folder, done](const Outcome& read) {
                            // Each way out of the chain has to call `done`, which carries the
                            // outcome back to run_to_end. A failed read stops here, before
                            // anything is saved or written.
                            if (!read)
                                return done(read);
                            // An empty path means no backup was saved, and the radio is then not
                            // written.
                            if (save_backup(folder, QStringLiteral("bench"), *held).path.isEmpty())
                                return done(Outcome(OutcomeKind::FileFailed));
                            link.start_then([&link] { return link.start_write(); }, done);
                        });
    });
}

// The write every front runs now, recorded in `records`.
Outcome write_as_now(PlanOperations& link, const QString& folder, RecordKeeper& records)
{
    return run_to_end([&link, folder, &records](Link::OutcomeHandler done) {
        // The record holds a pointer to `records`, which therefore has to outlive it. The
        // completion handler shares ownership, so the record lasts until the write has ended.
        auto record = std::make_shared<OperationRecord>(RecordPlace{&records, QStringLiteral("COM1"), QString()},
                                                        record_operation::kWrite);
        write_with_backup(link, {true, folder, QStringLiteral("bench"), {}}, {},
                          [record, done](const BackedUpWrite& write) {
                              record->set_radio_id(write.radio_id);
                              record->set_backup_file(write.backup_path);
                              // Finished before `done` is called, so that closing the record falls
                              // inside the time being measured.
                              record->finish(write.outcome);
                              done(write.outcome);
                          });
    });
}

}  // namespace

// settings.rounds must be at least 1, as the medians and the first-round floors below need one
// timing of each kind.
int run_records_cost(const RecordsCostSettings& settings)
{
    std::unique_ptr<SimulatedRadio> radio = SimulatedRadio::start(
        settings.sim_program, {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(settings.latency_ms)});
    if (!radio)
        return 1;
    const std::unique_ptr<RadioLink> radio_link = open_radio_link(radio->device(), true);
    if (!radio_link)
        return 1;
    wait_out_opening();
    PlanOperations& link = *radio_link->operations;
    LineRateSerialPort& port = *radio_link->port;
    QTemporaryDir folder;
    // Declared after `folder`, so the register is destroyed before the temporary folder holding
    // its database is removed.
    RadioRegister records({.local_path = folder.filePath(QStringLiteral("register.sqlite"))});
    const QString backups = folder.filePath(QStringLiteral("backups"));

    const auto timed = [&port, &settings](const std::function<Outcome()>& write, std::vector<Timing>& into) {
        // Without this the floor would also include the bytes of the writes before it.
        port.reset_counts();
        QElapsedTimer clock;
        clock.start();
        const Outcome written = write();
        const double wall = clock.nsecsElapsed() / 1e9;
        if (!written) {
            diagnostic(QStringLiteral("a write failed: %1").arg(written.detail()));
            return false;
        }
        into.push_back({wall, protocol_floor(line_counts(port), settings.latency_ms)});
        return true;
    };
    std::vector<Timing> before;
    std::vector<Timing> now;
    // Back to back, in turns, so that the machine's load falls on both alike.
    for (int round = 0; round < settings.rounds; ++round) {
        // The `||` keeps the order, the old way and then the new, and stops at the first failure.
        if (!timed([&] { return write_as_before(link, backups); }, before)
            || !timed([&] { return write_as_now(link, backups, records); }, now))
            return 1;
    }
    radio.reset();
    if (!records.notices().isEmpty()) {
        diagnostic(records.notices().join(QLatin1Char(' ')));
        return 1;
    }

    const auto walls = [](const std::vector<Timing>& timings) {
        std::vector<double> values;
        for (const Timing& timing : timings)
            values.push_back(timing.wall);
        return median(values);
    };
    const double before_wall = walls(before);
    const double now_wall = walls(now);
    const double before_floor = before.front().floor;
    const double now_floor = now.front().floor;
    std::printf("write with backup as before: wall %.3f s, floor %.3f s, ratio %.3f (median of %d)\n", before_wall,
                before_floor, before_wall / before_floor, settings.rounds);
    std::printf("write with backup, radio ID and register: wall %.3f s, floor %.3f s, ratio %.3f (median of %d)\n",
                now_wall, now_floor, now_wall / now_floor, settings.rounds);
    // With medians of 7.000 s before and 7.140 s now, this prints 0.140 s and 2.0 %. The
    // difference between the floors is the part due to extra traffic on the line. The target is
    // only printed; missing it does not change the exit status.
    std::printf("the radio ID and the register add %.3f s: %.1f %% of the write (target at most 3 %%);"
                " the ID's own frames %.3f s of it\n",
                now_wall - before_wall, 100.0 * (now_wall - before_wall) / before_wall, now_floor - before_floor);
    return 0;
}

}  // namespace tarvex::bench
