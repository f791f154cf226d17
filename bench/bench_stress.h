// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link on a busy machine: many writes through the simulated radio, whose
// replies come soon after the settle time, while other threads keep every
// core busy. A reply the link throws away with the echo of its request
// ends a write with a time-out; the run counts such lost replies.

#include <QString>

namespace tarvex::bench {

struct StressSettings {
    QString sim_program;
    int writes = 100;
    int latency_min_ms = 21;   // just after the link's 20 ms settle time
    int latency_max_ms = 30;
    int load_threads = 0;      // 0: two per core
};

// Prints the figures; 0 when no reply was lost, 1 otherwise or when the
// radio could not be reached.
int run_stress(const StressSettings& settings);

}  // namespace tarvex::bench
