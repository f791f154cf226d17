// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of tarvex-radio-sim: which faults the simulated radio
// shows and how fast it answers.

#include "sim/sim_radio_options.h"
#include "sim/sim_radio_state.h"

#include <QString>
#include <QStringList>

namespace tarvex {

struct SimCommandLine {
    enum class Action { Run, ShowHelp, Error };
    Action action = Action::Run;
    SimRadioOptions options;
    SimRadioState state = sim_default_radio_state();   // what the radio holds when it starts
    bool verbose = false;
    QString error;      // with Action::Error: what was wrong, in one sentence
    QString help_text;  // with Action::ShowHelp: the help, or the version line for --version
};

// `arguments` includes the program name first, as QCoreApplication::arguments().
SimCommandLine parse_sim_command_line(const QStringList& arguments);

}  // namespace tarvex
