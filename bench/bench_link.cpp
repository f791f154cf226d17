// SPDX-License-Identifier: GPL-3.0-or-later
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
// The write is measured alone, as the link runs it, and then as every front
// runs it, with the backup read before it; the last line gives the backup's cost.
//
// Diagnostics go to stderr first; the last lines on stdout are the figures.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

#include "bench_fleet.h"
#ifdef TARVEX_HAS_REGISTER
#include "bench_records.h"
#endif
#include "bench_stress.h"
#include "bench_support.h"
#include "line_rate_port.h"
#include "ops/backed_up_write.h"
#include "link/link.h"

namespace tarvex::bench {
namespace {

constexpr int kDefaultLatencyMs = 40;
struct Measurement {
    QString name;
    double wall = 0;
    double cpu = 0;
    LineCounts counts;

    double floor(int latency_ms) const { return protocol_floor(counts, latency_ms); }
};

std::optional<Measurement> measure(const QString& name, LineRateSerialPort& port,
                                   const std::function<Outcome()>& operation)
{
    port.reset_counts();
    QElapsedTimer wall;
    const double cpu_before = process_cpu_seconds();
    wall.start();
    const Outcome result = operation();
    const qint64 wall_ns = wall.nsecsElapsed();
    const double cpu = process_cpu_seconds() - cpu_before;
    if (!result) {
        diagnostic(QStringLiteral("the %1 failed (kind %2): %3").arg(name).arg(int(result.kind())).arg(result.detail()));
        return std::nullopt;
    }
    return Measurement{name, wall_ns / 1e9, cpu, line_counts(port)};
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
    const QCommandLineOption stress_option(
        QStringLiteral("stress"),
        QStringLiteral("Instead: write the plan again and again while other threads keep every core busy, "
                       "with replies 21 to 30 ms after each request, and count the replies lost."));
    const QCommandLineOption writes_option(QStringLiteral("writes"),
                                           QStringLiteral("With --stress: how many writes (default 100)."),
                                           QStringLiteral("N"), QStringLiteral("100"));
    const QCommandLineOption load_option(QStringLiteral("load"),
                                         QStringLiteral("With --stress: how many busy threads (default two per core)."),
                                         QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption radios_option(
        QStringLiteral("radios"),
        QStringLiteral("Instead: write the plan into one radio, then into N radios at once, every link on one thread, "
                       "and compare the wall time with one radio's floor."),
        QStringLiteral("N"));
    const QCommandLineOption records_option(
        QStringLiteral("records"),
        QStringLiteral("Instead: the write with its backup as before the radio ID and the register, against the "
                       "write with both, N rounds back to back (the medians)."),
        QStringLiteral("N"));
#ifdef TARVEX_HAS_REGISTER
    parser.addOption(records_option);
#endif
    parser.addOption(radios_option);
    parser.addOption(latency_option);
    parser.addOption(sim_option);
    parser.addOption(stress_option);
    parser.addOption(writes_option);
    parser.addOption(load_option);
    parser.process(app);

    if (parser.isSet(stress_option)) {
        StressSettings settings;
        settings.sim_program = parser.value(sim_option);
        bool writes_ok = false;
        bool load_ok = false;
        settings.writes = parser.value(writes_option).toInt(&writes_ok);
        settings.load_threads = parser.value(load_option).toInt(&load_ok);
        if (!writes_ok || settings.writes < 1 || !load_ok || settings.load_threads < 0) {
            diagnostic(QStringLiteral("--writes takes a whole number above 0, --load one of 0 or more"));
            return 2;
        }
        return run_stress(settings);
    }

    bool ok = false;
    const int latency_ms = parser.value(latency_option).toInt(&ok);
    if (!ok || latency_ms < 0 || latency_ms > 10000) {
        diagnostic(QStringLiteral("--latency takes 0 to 10000 ms"));
        return 2;
    }

#ifdef TARVEX_HAS_REGISTER
    if (parser.isSet(records_option)) {
        const int rounds = parser.value(records_option).toInt(&ok);
        if (!ok || rounds < 1 || rounds > 100) {
            diagnostic(QStringLiteral("--records takes 1 to 100"));
            return 2;
        }
        return run_records_cost({parser.value(sim_option), latency_ms, rounds});
    }
#endif
    if (parser.isSet(radios_option)) {
        const int radios = parser.value(radios_option).toInt(&ok);
        if (!ok || radios < 1 || radios > 64) {
            diagnostic(QStringLiteral("--radios takes 1 to 64"));
            return 2;
        }
        return run_fleet({parser.value(sim_option), radios, latency_ms});
    }

    std::unique_ptr<SimulatedRadio> radio = SimulatedRadio::start(
        parser.value(sim_option), {QStringLiteral("--pace"), QStringLiteral("--latency"), QString::number(latency_ms)});
    if (!radio)
        return 1;
    const QString device = radio->device();

    const std::unique_ptr<RadioLink> radio_link = open_radio_link(device, true);
    if (!radio_link)
        return 1;
    wait_out_opening();
    PlanOperations& link = *radio_link->operations;
    LineRateSerialPort& port = *radio_link->port;

    // The write as every front runs it: the radio read into a backup first.
    QTemporaryDir backups;
    const BackupSettings backup{true, backups.path(), QStringLiteral("bench"), {}};
    const auto backed_up_write = [&link, &backup] {
        return run_to_end([&link, &backup](Link::OutcomeHandler done) {
            write_with_backup(link, backup, {},
                              [done](const BackedUpWrite& write) { done(write.outcome); });
        });
    };
    QList<Measurement> results;
    const QList<std::pair<QString, std::function<Outcome()>>> operations{
        {QStringLiteral("write"), [&link] { return run_to_end(link, [&link] { return link.start_write(); }); }},
        {QStringLiteral("read"), [&link] { return run_to_end(link, [&link] { return link.start_read(link.plan()); }); }},
        {QStringLiteral("write with backup"), backed_up_write},
    };
    for (const auto& [name, operation] : operations) {
        const std::optional<Measurement> result = measure(name, port, operation);
        if (!result)
            return 1;
        results.append(*result);
    }

    radio.reset();

    diagnostic(QStringLiteral("radio on %1, 9600 baud both ways, reply latency %2 ms, settle %3 ms")
                   .arg(device).arg(latency_ms).arg(kSettleMs));
    for (const Measurement& m : results) {
        diagnostic(QStringLiteral("%1: %2 frames / %3 bytes sent, %4 frames / %5 bytes received, cpu %6 ms")
                       .arg(m.name).arg(m.counts.frames_sent).arg(m.counts.bytes_sent).arg(m.counts.frames_received)
                       .arg(m.counts.bytes_received).arg(m.cpu * 1000, 0, 'f', 1));
    }
    std::fflush(stderr);
    for (const Measurement& m : results) {
        const double floor = m.floor(latency_ms);
        std::printf("%s: wall %.3f s, floor %.3f s, ratio %.2f, cpu %.1f%%\n", m.name.toUtf8().constData(),
                    m.wall, floor, m.wall / floor, 100.0 * m.cpu / m.wall);
    }
    const double plain = results.first().wall;
    const double backed_up = results.last().wall;
    std::printf("backup before write: +%.3f s, %.2f times the write alone\n", backed_up - plain, backed_up / plain);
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
