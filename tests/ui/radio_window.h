#pragma once
// The simulated radio on a pseudo-terminal (in a thread of its own) and a
// main window whose COM1 is it, through the product's serial port.

#include <optional>

#include "sim/sim_radio_thread.h"
#include "window_fixture.h"

namespace tarvex::test {

// Reply waits at a fifth of the product's: 1 s for a channel, 200 ms for the settings.
constexpr double kRadioWindowTimeScale = 0.2;

struct RadioWindow {
    explicit RadioWindow(const SimRadioOptions& options = {}) : radio(options)
    {
        if (radio.start_radio())
            fixture.emplace(radio.device_path().toLocal8Bit(), kRadioWindowTimeScale);
    }
    bool ready() const { return fixture.has_value(); }
    MainWindow& w() { return fixture->w(); }
    ScriptedDialogs& dialogs() { return fixture->dialogs; }

    SimRadioThread radio;
    std::optional<WindowFixture> fixture;
};

}  // namespace tarvex::test
