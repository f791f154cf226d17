// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_fleet.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_support.h"

namespace tarvex::bench {
namespace {

// Measures what it costs to write many radios at once, set against one radio's floor. run_fleet
// starts every simulator first and keeps them all for the whole run, then calls write_all for the
// first radio alone and after that for all of them, five rounds each. Each round opens its own
// links and times the writes from the first start to the last finish; median then reduces the
// rounds to one set of figures per radio count. A failed open or write ends the run with status 1
// before any figure is printed.
constexpr int kFleetRounds = 5;

struct FleetFigures {
    double wall = 0;
    double cpu = 0;
    double single_floor = 0;
    double steal = 0;   // the host's share of the machine's processor time meanwhile
};

std::optional<FleetFigures> write_all(const QStringList& devices, int latency_ms)
{
    // Every link is opened first, then every write starts at the same moment.
    std::vector<std::unique_ptr<RadioLink>> radios;
    for (const QString& device : devices) {
        radios.push_back(open_radio_link(device, true));
        if (!radios.back())
            return std::nullopt;
        // Counting starts from zero here, since the floor at the end is worked out from these
        // counts.
        radios.back()->port->reset_counts();
    }
    wait_out_opening();
    QEventLoop loop;
    qsizetype running = qsizetype(radios.size());
    std::vector<bool> written(radios.size(), false);
    std::vector<Outcome> ends(radios.size());
    for (size_t i = 0; i < radios.size(); ++i) {
        // The handler refers to this function's locals, so the connection is tied to `loop`:
        // declared after `radios`, it is destroyed before the links are, and the connection goes
        // with it.
        QObject::connect(radios[i]->link.get(), &Link::finished, &loop, [&, i](const Outcome& result) {
            written[i] = result.ok();
            ends[i] = result;
            if (--running == 0)
                loop.quit();
        });
    }
    QElapsedTimer wall;
    const double cpu_before = process_cpu_seconds();
    const MachineTime machine_before = machine_time();
    wall.start();
    for (const auto& radio : radios)
        radio->operations->start_write();
    // A write may end while it is still being started. If all have, quit() has already been called
    // on a loop that was not running, and exec() would then wait for good.
    if (running > 0)
        loop.exec();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = process_cpu_seconds() - cpu_before;
    const MachineTime machine_after = machine_time();
    const double machine_total = machine_after.total - machine_before.total;
    // A share of the machine's time: 1 unit stolen out of 40 gives 0.025, printed as 2.5%. If the
    // counters have not moved, the share is 0 instead of a division by zero.
    const double steal = machine_total > 0 ? (machine_after.steal - machine_before.steal) / machine_total : 0;

    bool ok = true;
    // Goes through all devices before giving up, so that each failed write gets its own line.
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (!written[size_t(i)]) {
            diagnostic(QStringLiteral("the write to %1 failed: %2").arg(devices[i], ends[size_t(i)].detail()));
            ok = false;
        }
    }
    if (!ok)
        return std::nullopt;
    return FleetFigures{seconds, cpu, protocol_floor(line_counts(*radios.front()->port), latency_ms), steal};
}

// Each figure on its own: the median wall time, the median processor time.
FleetFigures median(QList<FleetFigures> rounds)
{
    // Sorts the copied list by the chosen figure and takes index 2 of 5. The wall time and the
    // processor time may therefore come from different rounds.
    const auto middle = [&rounds](double FleetFigures::*figure) {
        std::sort(rounds.begin(), rounds.end(),
                  [figure](const FleetFigures& a, const FleetFigures& b) { return a.*figure < b.*figure; });
        return rounds[rounds.size() / 2].*figure;
    };
    return FleetFigures{middle(&FleetFigures::wall), middle(&FleetFigures::cpu), rounds.front().single_floor,
                        middle(&FleetFigures::steal)};
}

}  // namespace

int run_fleet(const FleetSettings& settings)
{
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
    QStringList devices;
    for (int i = 0; i < settings.radios; ++i) {
        radios.push_back(SimulatedRadio::start(
            settings.sim_program,
            {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(settings.latency_ms)}));
        if (!radios.back())
            return 1;
        devices.append(radios.back()->device());
    }

    // A virtual machine's processor time varies from one run to the next
    // with what its host does: each figure is the median of several rounds,
    // and the host's "steal" share shows how busy the host was meanwhile.
    QList<int> counts{1};
    // With a single radio the second count would only repeat the first.
    if (settings.radios > 1)
        counts.append(settings.radios);
    QList<std::pair<int, FleetFigures>> results;
    for (const int count : counts) {
        QList<FleetFigures> rounds;
        for (int round = 0; round < kFleetRounds; ++round) {
            const std::optional<FleetFigures> figures = write_all(devices.mid(0, count), settings.latency_ms);
            if (!figures)
                return 1;
            rounds.append(*figures);
        }
        results.append({count, median(rounds)});
    }
    radios.clear();

    diagnostic(QStringLiteral("%1 radios, 9600 baud both ways, reply latency %2 ms, every link on the main thread, "
                              "median of %3 rounds")
                   .arg(settings.radios)
                   .arg(settings.latency_ms)
                   .arg(kFleetRounds));
    std::fflush(stderr);
    for (const auto& [count, figures] : results) {
        // The floor stays one radio's even for N: 8 radios written one after the other would come
        // to a ratio of about 8, while writes that truly overlap stay near the ratio of one.
        std::printf("write to %d radio%s: wall %.3f s, one radio's floor %.3f s, ratio %.2f, cpu %.1f%% of one core "
                    "(host steal %.1f%%)\n",
                    count, count == 1 ? "" : "s", figures.wall, figures.single_floor,
                    figures.wall / figures.single_floor, 100.0 * figures.cpu / figures.wall, 100.0 * figures.steal);
    }
    return 0;
}

}  // namespace tarvex::bench
