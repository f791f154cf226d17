// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many radios at once: N simulated radios, each on its own pseudo-terminal
// pacing its bytes at 9600 baud with the stated reply latency, written all at
// the same moment through one link each, every link on the main thread as
// tarvex-cli runs them. For one radio and then for N it prints the wall
// time until the last write has ended, its ratio to one radio's protocol
// floor, and the processor time of the whole process as a share of one core,
// each the median of five rounds.

#include <QString>

namespace tarvex::bench {

struct FleetSettings {
    QString sim_program;
    int radios = 8;
    int latency_ms = 40;
};

// Prints the figures; 0 when every write went through.
int run_fleet(const FleetSettings& settings);

}  // namespace tarvex::bench
