// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_shared_engine.h"

namespace tarvex {

// Each method here passes a small lambda to with(), which runs it on the engine while the mutex is
// held. The getters' lambdas deduce a plain value as their return type, so the copy is complete
// before the lock goes.
QList<SimFrameLogEntry> SimSharedEngine::frame_log() const
{
    return with([](const SimRadioEngine& engine) { return engine.frame_log(); });
}

void SimSharedEngine::clear_frame_log()
{
    with([](SimRadioEngine& engine) { engine.clear_frame_log(); });
}

int SimSharedEngine::frame_count(quint8 command) const
{
    return with([command](const SimRadioEngine& engine) { return engine.frame_count(command); });
}

SimRadioState SimSharedEngine::state() const
{
    return with([](const SimRadioEngine& engine) { return engine.state(); });
}

void SimSharedEngine::set_state(const SimRadioState& state)
{
    // A state() followed by set_state() locks twice; a change that builds on the current state
    // belongs in one with() call.
    with([&state](SimRadioEngine& engine) { engine.set_state(state); });
}

SimRadioOptions SimSharedEngine::options() const
{
    return with([](const SimRadioEngine& engine) { return engine.options(); });
}

void SimSharedEngine::set_options(const SimRadioOptions& options)
{
    with([&options](SimRadioEngine& engine) { engine.set_options(options); });
}

}  // namespace tarvex
