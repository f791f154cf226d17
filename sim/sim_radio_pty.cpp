// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_radio_pty.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace tarvex {

namespace {

// One byte at 9600 baud, 8N1: start bit, 8 data bits, stop bit.
constexpr qint64 kByteTimeNs = 10 * 1'000'000'000LL / 9600;
constexpr qint64 kNsPerMs = 1'000'000;
// A request whose bytes stop arriving for this long is abandoned, so that
// a frame broken off by a program that went away does not swallow the start
// of the next one.
constexpr qint64 kRequestGapResetNs = 500 * kNsPerMs;
constexpr int kIdleNoiseIntervalMs = 300;

// Raw 8-bit line at 9600 baud: no echo, no line editing, no translation.
void make_raw(int fd)
{
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return;
    cfmakeraw(&settings);
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    settings.c_cflag |= CLOCAL | CREAD;
    tcsetattr(fd, TCSANOW, &settings);
}

void set_flags(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

}  // namespace

SimRadioPty::SimRadioPty(std::shared_ptr<SimSharedEngine> engine, QObject* parent)
    : QObject(parent), m_engine(std::move(engine))
{
    m_clock.start();
    m_pump_timer.setSingleShot(true);
    m_pump_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_pump_timer, &QTimer::timeout, this, &SimRadioPty::pump_output);
    connect(&m_report_timer, &QTimer::timeout, this, &SimRadioPty::send_report);
    connect(&m_idle_noise_timer, &QTimer::timeout, this, &SimRadioPty::send_idle_noise);
}

SimRadioPty::SimRadioPty(const SimRadioOptions& options, QObject* parent)
    : SimRadioPty(std::make_shared<SimSharedEngine>(options), parent)
{
}

SimRadioPty::~SimRadioPty()
{
    hang_up();
}

qint64 SimRadioPty::now_ms()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

bool SimRadioPty::fail(const QString& what)
{
    m_error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errno)));
    hang_up();
    return false;
}

bool SimRadioPty::open()
{
    if (is_open())
        return true;
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail(QStringLiteral("cannot create a pseudo-terminal"));
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return fail(QStringLiteral("cannot unlock the pseudo-terminal"));
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0)
        return fail(QStringLiteral("cannot name the pseudo-terminal"));
    m_held_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_held_slave < 0)
        return fail(QStringLiteral("cannot open %1").arg(QString::fromLocal8Bit(name)));
    set_flags(m_master);
    set_flags(m_held_slave);
    make_raw(m_held_slave);
    make_raw(m_master);
    m_device_path = QString::fromLocal8Bit(name);
    m_error.clear();

    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimRadioPty::read_from_program);
    m_report_timer.start(qMax(1, m_engine->options().report_interval_ms));
    m_idle_noise_timer.start(kIdleNoiseIntervalMs);
    return true;
}

void SimRadioPty::hang_up()
{
    m_pump_timer.stop();
    m_report_timer.stop();
    m_idle_noise_timer.stop();
    delete m_notifier;
    m_notifier = nullptr;
    m_scheduled.clear();
    m_line.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_held_slave >= 0)
        ::close(m_held_slave);
    m_master = -1;
    m_held_slave = -1;
}

void SimRadioPty::read_from_program()
{
    QByteArray received;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // EAGAIN: all read. EIO cannot last: the held slave keeps the line up.
    }
    if (received.isEmpty())
        return;

    const qint64 now = m_clock.nsecsElapsed();
    const qint64 gap = now - m_last_receive_ns;
    m_last_receive_ns = now;
    const qint64 stamp = now_ms();
    // A pseudo-terminal hands over in one go what a serial line would bring
    // in at 10 bit times a byte: with pacing, what was read is heard only
    // when its last byte would have come in, and replies count from then.
    m_heard_until_ns = m_engine->options().pace
                           ? std::max(m_heard_until_ns, now) + received.size() * kByteTimeNs
                           : now;

    SimEngineOutput output;
    QList<int> latencies_ms;
    m_engine->with([&](SimRadioEngine& engine) {
        if (engine.receiving_frame() && gap > kRequestGapResetNs)
            engine.reset_receiver();
        output = engine.receive(received, stamp);
        for (qsizetype i = 0; i < output.replies.size(); ++i)
            latencies_ms.append(engine.reply_latency_ms());
    });

    schedule(output.echo, m_engine->options().echo_delay_ms);
    for (qsizetype i = 0; i < output.replies.size(); ++i)
        schedule(output.replies.at(i), latencies_ms.at(i), m_heard_until_ns);
    for (const QByteArray& request : std::as_const(output.requests))
        emit request_received(request);
}

void SimRadioPty::schedule(const QByteArray& bytes, qint64 delay_ms, qint64 from_ns)
{
    if (bytes.isEmpty() || !is_open())
        return;
    const qint64 due = (from_ns < 0 ? m_clock.nsecsElapsed() : from_ns) + qMax<qint64>(0, delay_ms) * kNsPerMs;
    const auto later = std::upper_bound(m_scheduled.begin(), m_scheduled.end(), due,
                                        [](qint64 t, const Scheduled& s) { return t < s.due_ns; });
    m_scheduled.insert(later, Scheduled{due, bytes});
    pump_output();
}

void SimRadioPty::pump_output()
{
    if (!is_open())
        return;
    const bool pace = m_engine->options().pace;
    const qint64 now = m_clock.nsecsElapsed();
    while (!m_scheduled.empty() && m_scheduled.front().due_ns <= now) {
        if (m_line.isEmpty())
            m_line_free_ns = std::max(m_line_free_ns, m_scheduled.front().due_ns);
        m_line.append(m_scheduled.front().bytes);
        m_scheduled.pop_front();
    }

    // With pacing a byte is handed over once its 10 bit times on the line have passed.
    const qint64 ready = pace ? std::clamp<qint64>((now - m_line_free_ns) / kByteTimeNs, 0,
                                                   m_line.size())
                              : m_line.size();
    if (ready > 0) {
        // When the slave side is full nobody has been reading it for a long
        // while; like bytes on a serial line nobody listens to, they are lost.
        [[maybe_unused]] const ssize_t written = ::write(m_master, m_line.constData(), size_t(ready));
        m_line.remove(0, ready);
        if (pace)
            m_line_free_ns += ready * kByteTimeNs;
    }

    qint64 next = std::numeric_limits<qint64>::max();
    if (!m_line.isEmpty())
        next = m_line_free_ns + kByteTimeNs;  // only with pacing does the line keep bytes back
    if (!m_scheduled.empty())
        next = std::min(next, m_scheduled.front().due_ns);
    if (next != std::numeric_limits<qint64>::max())
        m_pump_timer.start(int((std::max<qint64>(0, next - now) + kNsPerMs - 1) / kNsPerMs));
}

void SimRadioPty::send_report()
{
    int interval = 0;
    const QByteArray report = m_engine->with([&interval](SimRadioEngine& engine) {
        interval = engine.options().report_interval_ms;
        return engine.next_report();
    });
    if (interval > 0 && interval != m_report_timer.interval())
        m_report_timer.setInterval(interval);
    schedule(report, 0);
}

void SimRadioPty::send_idle_noise()
{
    schedule(m_engine->with([](SimRadioEngine& engine) { return engine.idle_noise(); }), 0);
}

}  // namespace tarvex
