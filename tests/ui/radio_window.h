// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio on a pseudo-terminal (in a thread of its own) and a
// main window whose COM1 is it, through the product's serial port.

#include <optional>

#include "sim/sim_radio_thread.h"
#include "window_fixture.h"

namespace tarvex::test {

// Reply waits at the product's own: 5 s for a channel, 1 s for the settings.
// The simulated radio answers in tens of milliseconds, and a busy machine
// that delays its thread many times over still gets the answer in before the
// reply timer; a silent radio costs a few seconds more.
constexpr double kRadioWindowTimeScale = 1.0;

struct RadioWindow {
    explicit RadioWindow(const SimRadioOptions& options = {}, double time_scale = kRadioWindowTimeScale)
        : radio(options)
    {
        if (radio.start_radio())
            fixture.emplace(radio.device_path().toLocal8Bit(), time_scale);
    }
    bool ready() const { return fixture.has_value(); }
    MainWindow& w() { return fixture->w(); }
    ScriptedDialogs& dialogs() { return fixture->dialogs; }

    SimRadioThread radio;
    std::optional<WindowFixture> fixture;
};

}  // namespace tarvex::test
