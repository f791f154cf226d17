#include "bench_fleet.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "bench_support.h"

namespace tarvex::bench {
namespace {

// Lets every radio's write start at the same moment, once all links are open.
class StartGate {
public:
    // A radio thread: its link is open (or could not be); waits for the start.
    void arrive_and_wait()
    {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }
    // The main thread: waits for `count` radios, then starts them all.
    void wait_for_arrivals(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return arrived_ >= count; });
    }
    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
};

// One radio's link, built, run and taken down in a thread of its own.
class RadioThread : public QThread {
public:
    RadioThread(QString device, StartGate& gate) : device_(std::move(device)), gate_(gate) {}

    bool written() const { return written_; }
    const LineCounts& counts() const { return counts_; }

protected:
    void run() override
    {
        const std::unique_ptr<RadioLink> radio = open_radio_link(device_, true);
        gate_.arrive_and_wait();
        if (!radio)
            return;
        radio->port->reset_counts();
        written_ = radio->link->write_radio().ok();
        counts_ = line_counts(*radio->port);
    }

private:
    QString device_;
    StartGate& gate_;
    bool written_ = false;
    LineCounts counts_;
};

constexpr int kFleetRounds = 5;

struct FleetFigures {
    double wall = 0;
    double cpu = 0;
    double single_floor = 0;
    double steal = 0;   // the host's share of the machine's processor time meanwhile
};

std::optional<FleetFigures> write_all(const QStringList& devices, int latency_ms)
{
    StartGate gate;
    std::vector<std::unique_ptr<RadioThread>> threads;
    for (const QString& device : devices) {
        threads.push_back(std::make_unique<RadioThread>(device, gate));
        threads.back()->start();
    }
    gate.wait_for_arrivals(int(devices.size()));
    QElapsedTimer wall;
    const double cpu_before = process_cpu_seconds();
    const MachineTime machine_before = machine_time();
    wall.start();
    gate.open();
    for (const auto& thread : threads)
        thread->wait();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = process_cpu_seconds() - cpu_before;
    const MachineTime machine_after = machine_time();
    const double machine_total = machine_after.total - machine_before.total;
    const double steal = machine_total > 0 ? (machine_after.steal - machine_before.steal) / machine_total : 0;

    bool ok = true;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (!threads[i]->written()) {
            diagnostic(QStringLiteral("the write to %1 failed").arg(devices[i]));
            ok = false;
        }
    }
    if (!ok)
        return std::nullopt;
    return FleetFigures{seconds, cpu, protocol_floor(threads.front()->counts(), latency_ms), steal};
}

// Each figure on its own: the median wall time, the median processor time.
FleetFigures median(QList<FleetFigures> rounds)
{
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
    std::vector<std::unique_ptr<QProcess>> radios;
    QStringList devices;
    for (int i = 0; i < settings.radios; ++i) {
        radios.push_back(std::make_unique<QProcess>());
        const std::optional<QString> device =
            start_radio(*radios.back(), settings.sim_program,
                        {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(settings.latency_ms)});
        if (!device)
            return 1;
        devices.append(*device);
    }

    // A virtual machine's processor time varies from one run to the next
    // with what its host does: each figure is the median of several rounds,
    // and the host's "steal" share shows how busy the host was meanwhile.
    QList<int> counts{1};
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
    for (const auto& radio : radios) {
        radio->terminate();
        radio->waitForFinished(2000);
    }

    diagnostic(QStringLiteral("%1 radios, 9600 baud both ways, reply latency %2 ms, one link thread each, "
                              "median of %3 rounds")
                   .arg(settings.radios)
                   .arg(settings.latency_ms)
                   .arg(kFleetRounds));
    std::fflush(stderr);
    for (const auto& [count, figures] : results) {
        std::printf("write to %d radio%s: wall %.3f s, one radio's floor %.3f s, ratio %.2f, cpu %.1f%% of one core "
                    "(host steal %.1f%%)\n",
                    count, count == 1 ? "" : "s", figures.wall, figures.single_floor,
                    figures.wall / figures.single_floor, 100.0 * figures.cpu / figures.wall, 100.0 * figures.steal);
    }
    return 0;
}

}  // namespace tarvex::bench
