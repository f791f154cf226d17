// tarvex-bench-link: how close a full write and a full read come to the time
// the protocol itself needs.
//
// The simulated radio runs as its own process on a pseudo-terminal, pacing
// its bytes at 9600 baud and answering each request after a stated latency;
// on our side the line keeps 9600-baud time as well (line_rate_port.h). For
// each operation the benchmark prints the wall time, the protocol floor, their
// ratio and the share of the wall time this process spent on the CPU:
//
//   floor = (every byte sent and received) x 10 bits / 9600 baud
//         + per request answered: max(20 ms settle, the radio's latency)
//         + per request not answered (the "E" that ends a write): the 20 ms settle
//
// Diagnostics go to stderr first; the last lines on stdout are the figures.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "line_rate_port.h"
#include "link/link.h"
#include "link/qt_serial_port.h"
#include "plan/channel_plan.h"

namespace tarvex::bench {
namespace {

constexpr int kDefaultLatencyMs = 40;
constexpr double kSettleSeconds = kSettleMs / 1000.0;
constexpr double kByteSeconds = 10.0 / 9600.0;

void diagnostic(const QString& line)
{
    std::fprintf(stderr, "tarvex-bench-link: %s\n", line.toUtf8().constData());
}

// The window's side of the operations, with nobody watching: it keeps the
// state the link asks back for and reports only what went wrong.
class QuietHost : public Host {
public:
    void set_status_text(const QString&) override {}
    MessageAnswer message(const QString& text, const QString&, MessageIcon icon, MessageButtons) override
    {
        if (icon == MessageIcon::Warning)
            diagnostic(text);
        return MessageAnswer::Ok;
    }
    void set_main_buttons_enabled(bool enabled) override { buttons_enabled_ = enabled; }
    bool main_buttons_enabled() const override { return buttons_enabled_; }
    void set_timer_enabled(HostTimer, bool) override {}
    void set_timer_interval(HostTimer, int) override {}
    void show_progress_window(const QString&) override {}
    void hide_progress_window() override {}
    void set_progress(int, bool) override {}
    void plan_changed() override {}
private:
    bool buttons_enabled_ = true;
};

double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Measurement {
    QString name;
    double wall = 0;
    double cpu = 0;
    int frames_sent = 0;
    int frames_received = 0;
    int bytes_sent = 0;
    int bytes_received = 0;

    double floor(int latency_ms) const
    {
        const int unanswered = std::max(0, frames_sent - frames_received);
        return (bytes_sent + bytes_received) * kByteSeconds
               + frames_received * std::max(kSettleSeconds, latency_ms / 1000.0)
               + unanswered * kSettleSeconds;
    }
};

std::optional<Measurement> measure(const QString& name, LineRateSerialPort& port,
                                   const std::function<OperationResult()>& operation)
{
    port.reset_counts();
    QElapsedTimer wall;
    const double cpu_before = process_cpu_seconds();
    wall.start();
    const OperationResult result = operation();
    const qint64 wall_ns = wall.nsecsElapsed();
    const double cpu = process_cpu_seconds() - cpu_before;
    if (result != OperationResult::Ok) {
        diagnostic(QStringLiteral("the %1 failed (result %2)").arg(name).arg(int(result)));
        return std::nullopt;
    }
    return Measurement{name, wall_ns / 1e9, cpu, port.sent().frames(), port.received().frames(),
                       port.sent().bytes(), port.received().bytes()};
}

// Starts tarvex-radio-sim and gives the device it names on its first line.
std::optional<QString> start_radio(QProcess& radio, const QString& program, int latency_ms)
{
    radio.setProcessChannelMode(QProcess::SeparateChannels);
    radio.setStandardErrorFile(QProcess::nullDevice());
    radio.start(program, {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(latency_ms)});
    if (!radio.waitForStarted(5000)) {
        diagnostic(QStringLiteral("cannot start %1: %2").arg(program, radio.errorString()));
        return std::nullopt;
    }
    while (!radio.canReadLine()) {
        if (!radio.waitForReadyRead(5000)) {
            diagnostic(QStringLiteral("%1 named no device").arg(program));
            return std::nullopt;
        }
    }
    return QString::fromUtf8(radio.readLine()).trimmed();
}

int run(QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes and then reads a full plan through the simulated radio at 9600 baud and\n"
        "compares the time each takes with the protocol's own time."));
    parser.addHelpOption();
    const QCommandLineOption latency_option(
        QStringLiteral("latency"),
        QStringLiteral("The radio's reply latency in ms (default %1; below 20 the link's settle "
                       "time swallows the replies).").arg(kDefaultLatencyMs),
        QStringLiteral("MS"), QString::number(kDefaultLatencyMs));
    const QCommandLineOption sim_option(QStringLiteral("sim"), QStringLiteral("The tarvex-radio-sim to run."),
                                        QStringLiteral("PATH"), QStringLiteral(TARVEX_SIM_PATH));
    parser.addOption(latency_option);
    parser.addOption(sim_option);
    parser.process(app);

    bool ok = false;
    const int latency_ms = parser.value(latency_option).toInt(&ok);
    if (!ok || latency_ms < 0 || latency_ms > 10000) {
        diagnostic(QStringLiteral("--latency takes 0 to 10000 ms"));
        return 2;
    }

    QProcess radio;
    const std::optional<QString> device = start_radio(radio, parser.value(sim_option), latency_ms);
    if (!device)
        return 1;

    ChannelPlan plan;   // the default plan: all 25 channels in use
    QuietHost host;
    auto line = std::make_unique<LineRateSerialPort>(
        std::make_unique<QtSerialPort>([&device](int) { return *device; }));
    LineRateSerialPort& port = *line;
    Link link(plan, host, std::move(line));
    try {
        link.Set_Com(1);
    } catch (const PortError& error) {
        diagnostic(QStringLiteral("cannot open %1: error %2, %3").arg(*device).arg(error.number()).arg(error.detail()));
        return 1;
    }

    QList<Measurement> results;
    const QList<std::pair<QString, std::function<OperationResult()>>> operations{
        {QStringLiteral("write"), [&link] { return link.write_radio(); }},
        {QStringLiteral("read"), [&link] { return link.read_radio(); }},
    };
    for (const auto& [name, operation] : operations) {
        const std::optional<Measurement> result = measure(name, port, operation);
        if (!result)
            return 1;
        results.append(*result);
    }

    radio.terminate();
    radio.waitForFinished(2000);

    diagnostic(QStringLiteral("radio on %1, 9600 baud both ways, reply latency %2 ms, settle %3 ms")
                   .arg(*device).arg(latency_ms).arg(kSettleMs));
    for (const Measurement& m : results) {
        diagnostic(QStringLiteral("%1: %2 frames / %3 bytes sent, %4 frames / %5 bytes received, cpu %6 ms")
                       .arg(m.name).arg(m.frames_sent).arg(m.bytes_sent).arg(m.frames_received)
                       .arg(m.bytes_received).arg(m.cpu * 1000, 0, 'f', 1));
    }
    std::fflush(stderr);
    for (const Measurement& m : results) {
        const double floor = m.floor(latency_ms);
        std::printf("%s: wall %.3f s, floor %.3f s, ratio %.2f, cpu %.1f%%\n", m.name.toUtf8().constData(),
                    m.wall, floor, m.wall / floor, 100.0 * m.cpu / m.wall);
    }
    return 0;
}

}  // namespace
}  // namespace tarvex::bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-bench-link"));
    // The operations wait in local event loops: run them from the main loop.
    int status = 1;
    QTimer::singleShot(0, &app, [&app, &status] {
        status = tarvex::bench::run(app);
        QCoreApplication::exit(status);
    });
    app.exec();
    return status;
}
