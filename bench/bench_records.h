// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio's ID and the register add to a write: the write with its
// backup as it was before either (the backup's read, the save, the write:
// the same frames), against the write every front runs now (the backup's
// read, the radio asked for its ID, the save, the write, and its record in a
// real register on this disk), back to back, round after round, on one
// simulated radio at 9600 baud. It prints each one's median wall time and its
// ratio to its own protocol floor, and what the ID and the register add.

#include <QString>

namespace tarvex::bench {

struct RecordsCostSettings {
    QString sim_program;
    int latency_ms = 40;
    int rounds = 5;
};

// Prints the figures; 0 when every write went through.
int run_records_cost(const RecordsCostSettings& settings);

}  // namespace tarvex::bench
