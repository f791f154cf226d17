// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/interrupt_signals.h"
#include "cli/console_text.h"

#include <QSocketNotifier>
#include <QString>

#ifdef Q_OS_WIN
#include <QMetaObject>
#include <qt_windows.h>

#include <atomic>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tarvex::cli {
namespace {

volatile std::sig_atomic_t s_first_signal = 0;

#ifdef Q_OS_WIN

// The watch the console handler reports to.
std::atomic<InterruptSignals*> s_watch{nullptr};

BOOL WINAPI on_console_event(DWORD event)
{
    // Closing the console window, logging off or shutting down end the tool
    // as soon as the handler returns, whatever it answers: leave them to
    // the default.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (s_first_signal == 0)
        s_first_signal = SIGINT;
    if (InterruptSignals* watch = s_watch.load())
        QMetaObject::invokeMethod(watch, "report", Qt::QueuedConnection);
    return TRUE;
}

}  // namespace

InterruptSignals::InterruptSignals()
{
    s_first_signal = 0;
    s_watch = this;
    installed_ = ::SetConsoleCtrlHandler(&on_console_event, TRUE) != 0;
}

InterruptSignals::~InterruptSignals()
{
    if (installed_)
        ::SetConsoleCtrlHandler(&on_console_event, FALSE);
    s_watch = nullptr;
}

#else

constexpr int kWatchedSignals[InterruptSignals::kSignalCount] = {SIGINT, SIGTERM, SIGHUP};

// Shared with the handler, which may touch nothing else.
int s_pipe[2] = {-1, -1};

void on_signal(int number)
{
    if (s_first_signal == 0)
        s_first_signal = number;
    const char byte = 1;
    // The write end does not block: a full pipe already says enough.
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &byte, 1);
}

bool make_pipe()
{
    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) == 0)
        return true;
    s_pipe[0] = s_pipe[1] = -1;
    return false;
}

}  // namespace

InterruptSignals::InterruptSignals()
{
    s_first_signal = 0;
    // Without a pipe the signals keep their default: the tool ends at once.
    if (!make_pipe())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &InterruptSignals::on_pipe_readable);

    struct sigaction action {};
    action.sa_handler = &on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kWatchedSignals[i], &action, &old_actions_[i]);
    installed_ = true;
}

InterruptSignals::~InterruptSignals()
{
    if (!installed_)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        sigaction(kWatchedSignals[i], &old_actions_[i], nullptr);
    notifier_.reset();
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void InterruptSignals::on_pipe_readable()
{
    char bytes[64];
    while (::read(s_pipe[0], bytes, sizeof bytes) > 0) {
    }
    report();
}

#endif

int InterruptSignals::signal_number() const
{
    return s_first_signal;
}

QString InterruptSignals::signal_name(int signal_number)
{
    switch (signal_number) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
#ifdef SIGHUP
    case SIGHUP:
        return QStringLiteral("SIGHUP");
#endif
    }
    return Tool::tr("signal %1").arg(signal_number);
}

int InterruptSignals::exit_status(int signal_number)
{
    return 128 + signal_number;
}

void InterruptSignals::report()
{
    if (reported_ || s_first_signal == 0)
        return;
    reported_ = true;
    emit interrupted(s_first_signal);
}

}  // namespace tarvex::cli
