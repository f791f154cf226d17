// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_radio_thread.h"

#include "sim/sim_radio_pty.h"

#include <QDeadlineTimer>

namespace tarvex {

// Runs a SimRadioPty on a worker thread's stack and publishes its outcome to other threads. run()
// fills in the path, error and pointer under m_mutex, then wakes start_radio(), which waits for
// m_started.
SimRadioThread::SimRadioThread(const SimRadioOptions& options, QObject* parent)
    : QThread(parent), m_engine(std::make_shared<SimSharedEngine>(options))
{
}

SimRadioThread::~SimRadioThread()
{
    stop_radio();
}

bool SimRadioThread::start_radio(int timeout_ms)
{
    QMutexLocker lock(&m_mutex);
    if (!m_started) {
        start();
        const QDeadlineTimer deadline(timeout_ms);
        // The wait releases m_mutex so that run() can publish; the loop absorbs spurious wakeups.
        while (!m_started) {
            if (!m_ready.wait(&m_mutex, deadline)) {
                m_error = QStringLiteral("the simulated radio did not start in time");
                return false;
            }
        }
    }
    return m_pty != nullptr;
}

void SimRadioThread::stop_radio()
{
    quit();
    wait();
}

void SimRadioThread::run()
{
    // Built here, not in the constructor, so that its timers and notifier belong to this thread.
    SimRadioPty pty(m_engine);
    const bool opened = pty.open();
    {
        QMutexLocker lock(&m_mutex);
        m_device_path = pty.device_path();
        m_error = pty.error_string();
        m_pty = opened ? &pty : nullptr;
        m_started = true;
        m_ready.wakeAll();
    }
    if (opened)
        exec();
    // Declared after pty, so m_pty is null and the mutex released before pty is destroyed.
    QMutexLocker lock(&m_mutex);
    m_pty = nullptr;
}

QString SimRadioThread::device_path() const
{
    QMutexLocker lock(&m_mutex);
    return m_device_path;
}

QString SimRadioThread::error_string() const
{
    QMutexLocker lock(&m_mutex);
    return m_error;
}

void SimRadioThread::hang_up()
{
    SimRadioPty* pty = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        pty = m_pty;
    }
    if (!pty || !isRunning())
        return;
    // A blocking queued call to the caller's own thread would deadlock.
    if (QThread::currentThread() == this)
        pty->hang_up();
    else
        QMetaObject::invokeMethod(pty, &SimRadioPty::hang_up, Qt::BlockingQueuedConnection);
}

}  // namespace tarvex
