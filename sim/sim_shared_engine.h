// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio's engine behind a mutex. The pseudo-terminal binding drives it
// from the radio's own thread while a test, on its thread, inspects the frames
// the radio received or changes its state and faults: every access goes
// through here and hands out copies, never references.

#include "sim/sim_radio_engine.h"

#include <QMutex>
#include <QMutexLocker>

namespace tarvex {

class SimSharedEngine {
public:
    explicit SimSharedEngine(const SimRadioOptions& options = {},
                             const SimRadioState& state = sim_default_radio_state())
        : m_engine(options, state) {}

    // Run `action` on the engine with the lock held; keep it short.
    template <typename Action>
    auto with(Action&& action)
    {
        QMutexLocker lock(&m_mutex);
        return action(m_engine);
    }
    template <typename Action>
    auto with(Action&& action) const
    {
        QMutexLocker lock(&m_mutex);
        return action(static_cast<const SimRadioEngine&>(m_engine));
    }

    QList<SimFrameLogEntry> frame_log() const;
    void clear_frame_log();
    // Received requests with this command byte (0: all of them).
    int frame_count(quint8 command = 0) const;

    SimRadioState state() const;
    void set_state(const SimRadioState& state);
    SimRadioOptions options() const;
    void set_options(const SimRadioOptions& options);

private:
    mutable QMutex m_mutex;
    SimRadioEngine m_engine;
};

}  // namespace tarvex
