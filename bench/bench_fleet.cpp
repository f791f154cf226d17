#include "bench_fleet.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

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

struct FleetFigures {
    double wall = 0;
    double cpu = 0;
    double single_floor = 0;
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
    wall.start();
    gate.open();
    for (const auto& thread : threads)
        thread->wait();
    const double seconds = wall.nsecsElapsed() / 1e9;
    const double cpu = process_cpu_seconds() - cpu_before;

    bool ok = true;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        if (!threads[i]->written()) {
            diagnostic(QStringLiteral("the write to %1 failed").arg(devices[i]));
            ok = false;
        }
    }
    if (!ok)
        return std::nullopt;
    return FleetFigures{seconds, cpu, protocol_floor(threads.front()->counts(), latency_ms)};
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

    QList<std::pair<int, FleetFigures>> results;
    for (const int count : {1, settings.radios}) {
        if (count == 1 && settings.radios == 1 && !results.isEmpty())
            break;
        const std::optional<FleetFigures> figures = write_all(devices.mid(0, count), settings.latency_ms);
        if (!figures)
            return 1;
        results.append({count, *figures});
    }
    for (const auto& radio : radios) {
        radio->terminate();
        radio->waitForFinished(2000);
    }

    diagnostic(QStringLiteral("%1 radios, 9600 baud both ways, reply latency %2 ms, one link thread each")
                   .arg(settings.radios)
                   .arg(settings.latency_ms));
    std::fflush(stderr);
    for (const auto& [count, figures] : results) {
        std::printf("write to %d radio%s: wall %.3f s, one radio's floor %.3f s, ratio %.2f, cpu %.1f%% of one core\n",
                    count, count == 1 ? "" : "s", figures.wall, figures.single_floor,
                    figures.wall / figures.single_floor, 100.0 * figures.cpu / figures.wall);
    }
    return 0;
}

}  // namespace tarvex::bench
