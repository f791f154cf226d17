// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports of a fleet command: every --port given, or with --all every port
// that a USB programming cable stands behind. Each becomes one radio line of
// the run, with the device it reaches looked up once, before any radio is
// asked, so that the lines, the log and the messages all name the same device.

#include <QList>
#include <QString>

#include <variant>

#include "cli/command_table.h"
#include "cli/port_argument.h"
#include "link/port_map.h"
#include "ops/cable_ports.h"
#include "ops/radio_port.h"

namespace tarvex::cli {

// The command line's ports in the order given. A port that is no port, the
// same device named twice, --all together with --port, or --all finding no
// cable gives one sentence.
std::variant<QList<FleetPort>, QString> fleet_ports(const CommandArguments& arguments, bool all);

// The channel file a read from this port is saved as in the output folder:
// "COM3.txt", "ttyUSB0.txt", "pts-4.txt" for /dev/pts/4.
QString read_file_name(const FleetPort& port);

}  // namespace tarvex::cli
