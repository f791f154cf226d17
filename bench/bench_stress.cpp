// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_stress.h"

#include <QElapsedTimer>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include "bench_support.h"

namespace tarvex::bench {
namespace {

// Threads that spin until the load is dropped, so that the link's thread
// has to wait its turn for a core.
class BusyLoad {
public:
    explicit BusyLoad(int threads)
    {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this] {
                volatile unsigned long spins = 0;
                while (running_.load(std::memory_order_relaxed))
                    spins = spins + 1;
            });
        }
    }
    ~BusyLoad()
    {
        running_ = false;
        for (std::thread& thread : threads_)
            thread.join();
    }
    BusyLoad(const BusyLoad&) = delete;
    BusyLoad& operator=(const BusyLoad&) = delete;

private:
    std::atomic<bool> running_{true};
    std::vector<std::thread> threads_;
};

}  // namespace

int run_stress(const StressSettings& settings)
{
    std::unique_ptr<SimulatedRadio> radio = SimulatedRadio::start(
        settings.sim_program,
        {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(settings.latency_min_ms),
         QStringLiteral("--latency-max"), QString::number(settings.latency_max_ms)});
    if (!radio)
        return 1;
    const QString device = radio->device();

    // Both ends keep 9600-baud time: the link's settle time ends 20 ms after
    // the request's last byte, the moment the radio's latency counts from,
    // which leaves the link the least room.
    const std::unique_ptr<RadioLink> radio_link = open_radio_link(device, true);
    if (!radio_link)
        return 1;
    wait_out_opening();
    PlanOperations& link = *radio_link->operations;
    LineRateSerialPort& port = *radio_link->port;

    const int load_threads = settings.load_threads > 0
                                 ? settings.load_threads
                                 : 2 * int(std::max(1u, std::thread::hardware_concurrency()));
    int replies_sent = 0;
    int replies_lost = 0;
    int writes_failed = 0;
    QElapsedTimer wall;
    wall.start();
    {
        const BusyLoad load(load_threads);
        for (int i = 0; i < settings.writes; ++i) {
            port.reset_counts();
            const bool ok = run_to_end(link, [&link] { return link.start_write(); }).ok();
            // The radio answers every request but the "E" that ends a good write.
            const int answered = port.sent().frames() - (ok ? 1 : 0);
            replies_sent += answered;
            replies_lost += std::max(0, answered - port.replies().accepted());
            if (!ok)
                ++writes_failed;
        }
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    radio.reset();

    diagnostic(QStringLiteral("radio on %1, replies %2 to %3 ms after each request, %4 busy threads")
                   .arg(device).arg(settings.latency_min_ms).arg(settings.latency_max_ms).arg(load_threads));
    std::fflush(stderr);
    std::printf("writes: %d, failed: %d, wall %.1f s\n", settings.writes, writes_failed, seconds);
    std::printf("lost replies: %d of %d\n", replies_lost, replies_sent);
    return replies_lost == 0 && writes_failed == 0 ? 0 : 1;
}

}  // namespace tarvex::bench
