// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-bench-window: the bench window, offscreen, writing the default plan
// into many simulated radios at once (32 by default), each on its own
// pseudo-terminal at 9600 baud with the stated reply latency, every link on
// the window's thread as the window runs them. Meanwhile a probe posts an
// event to the window's thread every 5 ms and notes how long the event loop
// takes to get to it: how long a key press or a click would wait. The figure
// is that wait's 50th and 99th percentile and its worst, over the whole round.
//
// With --screenshot FILE it instead writes four radios (one silent, one that
// stops answering at channel 9) and saves a grab of the window once the
// round is done: the picture of the README.
//
// Diagnostics go to stderr first; the last lines on stdout are the figures.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "ui/bench_rows.h"
#include "ui/bench_window.h"
#include "ui/dialogs.h"

namespace tarvex::bench {
namespace {

constexpr int kProbeIntervalMs = 5;
constexpr QEvent::Type kProbeEvent = QEvent::Type(QEvent::User + 32);

// Notes, for each probe event posted, how long it waited for the event loop.
class LoopProbe : public QObject {
public:
    explicit LoopProbe(QElapsedTimer& clock) : clock_(clock)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kProbeIntervalMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            posted_at_ = clock_.nsecsElapsed();
            QCoreApplication::postEvent(this, new QEvent(kProbeEvent));
        });
    }
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    std::vector<double>& waits_ms() { return waits_ms_; }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kProbeEvent)
            return QObject::event(event);
        waits_ms_.push_back((clock_.nsecsElapsed() - posted_at_) / 1e6);
        return true;
    }

private:
    QElapsedTimer& clock_;
    QTimer timer_;
    qint64 posted_at_ = 0;
    std::vector<double> waits_ms_;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[at];
}

struct Radios {
    std::vector<std::unique_ptr<SimulatedRadio>> running;
    QList<FleetPort> ports;

    // Each radio behind a port named by its device, as `--port /dev/pts/4`
    // names it (there are more radios than COM numbers); `numbered`: COM1,
    // COM2, ... for the picture.
    bool start(const QString& program, const QList<QStringList>& arguments, bool numbered)
    {
        for (const QStringList& radio_arguments : arguments) {
            running.push_back(SimulatedRadio::start(program, radio_arguments));
            if (!running.back())
                return false;
            const QString device = running.back()->device();
            const int number = int(ports.size()) + 1;
            const QString label = numbered ? QStringLiteral("COM%1").arg(number) : device;
            ports.append(FleetPort{label, PortChoice{numbered ? number : 1, device}, device});
        }
        return true;
    }
};

// Runs one "Write All" to its end; false when the window did not start it.
bool write_round(BenchWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &BenchWindow::round_finished, &loop, &QEventLoop::quit);
    window.write_all();
    if (!window.running())
        return false;
    loop.exec();
    return true;
}

std::unique_ptr<BenchWindow> bench_window(QtDialogs& dialogs, const QList<FleetPort>& ports, const QString& backups)
{
    BenchWindowOptions options;
    options.dialogs = &dialogs;
    options.find_cables = [ports] { return ports; };
    options.plan_to_write = [] { return std::optional<ChannelPlan>(ChannelPlan()); };
    options.verify_after_write = [] { return false; };
    options.backup_folder = backups;
    auto window = std::make_unique<BenchWindow>(std::move(options));
    window->show();
    return window;
}

int screenshot(const QString& program, const QString& path)
{
    const QStringList steady{QStringLiteral("--latency"), QStringLiteral("40")};
    Radios radios;
    if (!radios.start(program, {steady, steady + QStringList{QStringLiteral("--silent")}, steady,
                                steady + QStringList{QStringLiteral("--stop-after"), QStringLiteral("35")}},
                      true))
        return 1;
    QTemporaryDir backups;
    QtDialogs dialogs;
    const auto window = bench_window(dialogs, radios.ports, backups.path());
    window->resize(980, 300);
    if (!write_round(*window))
        return 1;
    window->rows_view()->resizeColumnToContents(BenchRowsModel::Device);
    if (!window->grab().save(path)) {
        diagnostic(QStringLiteral("cannot save %1").arg(path));
        return 1;
    }
    std::printf("saved %s\n", qPrintable(path));
    return 0;
}

int measure(const QString& program, int count, int latency_ms)
{
    const QStringList arguments{QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(latency_ms)};
    Radios radios;
    if (!radios.start(program, QList<QStringList>(count, arguments), false))
        return 1;
    QTemporaryDir backups;
    QtDialogs dialogs;
    const auto window = bench_window(dialogs, radios.ports, backups.path());
    QElapsedTimer clock;
    clock.start();
    LoopProbe probe(clock);
    probe.start();
    if (!write_round(*window))
        return 1;
    const double wall = clock.nsecsElapsed() / 1e9;
    probe.stop();
    const int failed = window->counts().failed;
    if (failed > 0)
        diagnostic(QStringLiteral("%1 of the %2 radios failed").arg(failed).arg(count));
    const std::vector<double>& waits = probe.waits_ms();
    diagnostic(QStringLiteral("%1 radios, 9600 baud both ways, reply latency %2 ms, each backed up and written, "
                              "the bench window offscreen, a probe every %3 ms")
                   .arg(count)
                   .arg(latency_ms)
                   .arg(kProbeIntervalMs));
    std::fflush(stderr);
    std::printf("bench window, %d radios written in %.1f s (%d written, %d failed): the event loop answered "
                "within %.2f ms at the 50th percentile, %.2f ms at the 99th, %.2f ms at worst (%zu probes)\n",
                count, wall, window->counts().written, failed, percentile(waits, 0.5), percentile(waits, 0.99),
                waits.empty() ? 0.0 : *std::max_element(waits.cbegin(), waits.cend()), waits.size());
    return failed > 0 ? 1 : 0;
}

}  // namespace
}  // namespace tarvex::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The bench window's event loop while many radios are written."));
    parser.addHelpOption();
    const QCommandLineOption radios(QStringLiteral("radios"), QStringLiteral("Radios at once (default 32)."),
                                    QStringLiteral("N"), QStringLiteral("32"));
    const QCommandLineOption latency(QStringLiteral("latency"), QStringLiteral("Reply latency (default 40 ms)."),
                                     QStringLiteral("MS"), QStringLiteral("40"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window with four radios instead."),
                                  QStringLiteral("FILE"));
    parser.addOptions({radios, latency, shot});
    parser.process(app);
    if (parser.isSet(shot))
        return tarvex::bench::screenshot(QStringLiteral(TARVEX_SIM_PATH), parser.value(shot));
    return tarvex::bench::measure(QStringLiteral(TARVEX_SIM_PATH), std::max(1, parser.value(radios).toInt()),
                                  std::max(0, parser.value(latency).toInt()));
}
