// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <signal.h>
#include <unistd.h>

#include "link/qt_serial_port.h"

namespace tarvex::bench {

// Gives the link benchmarks their common ground: a detached radio process that names its device
// through a file, a link opened on that device, and nested event loops that turn an operation's
// later end into a plain return value. The port inside the link counts what crosses the line;
// line_counts() takes a snapshot of that and protocol_floor() turns it into seconds. A run starts
// the radio, opens the link on its device, lets wait_out_opening() pass, and only then measures.
void diagnostic(const QString& line)
{
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    std::fprintf(stderr, "%s: %s\n", program.isEmpty() ? "tarvex-bench-link" : qPrintable(program),
                 line.toUtf8().constData());
}

MessageAnswer QuietHost::show_message(const QString& text, const QString& caption, MessageIcon icon, MessageButtons,
                                      const QString& detail)
{
    // Only warnings reach stderr, and Ok comes back at once, so no operation stands waiting for a
    // person.
    if (icon == MessageIcon::Warning)
        diagnostic(Notice::box(text, caption, icon, detail).words());
    return MessageAnswer::Ok;
}

LineCounts line_counts(const LineRateSerialPort& port)
{
    return {port.sent().frames(), port.received().frames(), port.sent().bytes(), port.received().bytes()};
}

double protocol_floor(const LineCounts& counts, int latency_ms)
{
    constexpr double kSettleSeconds = kSettleMs / 1000.0;
    constexpr double kByteSeconds = 10.0 / 9600.0;
    const int unanswered = std::max(0, counts.frames_sent - counts.frames_received);
    // A byte takes 10 bit times. With 2 frames sent, 1 received, 96 bytes in all and 40 ms
    // latency: 0.1 s of line time, 0.04 s for the answered request and, with a 20 ms settle, 0.02
    // s for the other, 0.16 s together.
    return (counts.bytes_sent + counts.bytes_received) * kByteSeconds
           + counts.frames_received * std::max(kSettleSeconds, latency_ms / 1000.0) + unanswered * kSettleSeconds;
}

double process_cpu_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

MachineTime machine_time()
{
    // The first line of /proc/stat: "cpu  user nice system idle iowait irq softirq steal ...".
    QFile stat(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // simplified() folds the double space after "cpu", so that user lands in field 1 and steal in
    // field 8. The sum stops there because the kernel already counts guest time, which follows,
    // within user.
    const QList<QByteArray> fields = stat.readLine().simplified().split(' ');
    if (fields.size() < 9 || fields[0] != "cpu")
        return {};
    const double tick = double(sysconf(_SC_CLK_TCK));
    MachineTime time;
    for (int i = 1; i <= 8; ++i)
        time.total += fields[i].toDouble() / tick;
    time.steal = fields[8].toDouble() / tick;
    return time;
}

std::unique_ptr<SimulatedRadio> SimulatedRadio::start(const QString& program, const QStringList& arguments)
{
    // The folder is deleted when start() returns, so the device name has to be read out before
    // then.
    QTemporaryDir folder;
    const QString named = folder.filePath(QStringLiteral("device"));
    QProcess radio;
    radio.setProgram(program);
    radio.setArguments(arguments);
    radio.setStandardOutputFile(named);
    radio.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!radio.startDetached(&pid)) {
        diagnostic(QStringLiteral("cannot start %1").arg(program));
        return nullptr;
    }
    // The benchmark's own set-up, before anything is measured: a plain wait
    // for the radio's first line.
    QElapsedTimer waited;
    waited.start();
    QFile device(named);
    while (waited.elapsed() < 5000) {
        if (device.open(QIODevice::ReadOnly)) {
            const QByteArray text = device.readAll();
            device.close();
            // The file may exist while still empty or half written; only a line ended by a newline
            // counts as the name.
            if (text.contains('\n'))
                return std::unique_ptr<SimulatedRadio>(
                    new SimulatedRadio(pid, QString::fromUtf8(text.left(text.indexOf('\n'))).trimmed()));
        }
        QThread::msleep(10);
    }
    ::kill(pid_t(pid), SIGTERM);
    diagnostic(QStringLiteral("%1 named no device").arg(program));
    return nullptr;
}

SimulatedRadio::~SimulatedRadio()
{
    // Not its parent, the benchmark cannot wait for it; the radio closes its
    // pseudo-terminal as it ends, and nothing here opens it again.
    ::kill(pid_t(pid_), SIGTERM);
}

std::unique_ptr<RadioLink> open_radio_link(const QString& device, bool pace)
{
    auto radio = std::make_unique<RadioLink>();
    auto port = std::make_unique<LineRateSerialPort>(
        std::make_unique<QtSerialPort>([device](int) { return device; }), pace);
    // Taken before the move below, which leaves `port` empty.
    radio->port = port.get();
    radio->link = std::make_unique<Link>(std::move(port));
    // The RadioLink is already on the heap, so its plan and host keep their addresses when the
    // pointer is returned.
    radio->operations = std::make_unique<PlanOperations>(*radio->link, radio->plan, radio->host);
    try {
        radio->link->open_port(1);
    } catch (const PortError& error) {
        diagnostic(QStringLiteral("cannot open %1: %2").arg(device, error.detail()));
        return nullptr;
    }
    return radio;
}

void wait_out_opening()
{
    // An event loop instead of a sleep, so that timers and port events are still handled during
    // the wait.
    QEventLoop loop;
    QTimer::singleShot(kLateReplyMs, &loop, &QEventLoop::quit);
    loop.exec();
}

Outcome run_to_end(const std::function<void(Link::OutcomeHandler)>& start)
{
    QEventLoop loop;
    auto end = std::make_shared<std::optional<Outcome>>();
    start([end, &loop](const Outcome& outcome) {
        *end = outcome;
        loop.quit();
    });
    // The handler may already have run inside start(). quit() does nothing to a loop that is not
    // yet running, so exec() would then wait for an end that has already come.
    if (!end->has_value())
        loop.exec();
    return **end;
}

Outcome run_to_end(PlanOperations& link, const std::function<bool()>& start)
{
    return run_to_end([&link, &start](Link::OutcomeHandler done) { link.start_then(start, std::move(done)); });
}

}  // namespace tarvex::bench
