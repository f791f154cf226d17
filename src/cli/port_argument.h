// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The --port argument: a port number as the port menu offers them
// ("COM1".."COM16", any letter case) or a device path given outright, such as
// the pseudo-terminal of the simulated radio.

#include <QString>

#include <memory>
#include <optional>

#include "link/serial_port.h"
#include "ops/radio_port.h"

namespace tarvex::cli {

// Nothing when the argument is neither a port name nor a device path.
std::optional<PortChoice> parse_port_argument(const QString& argument);
// Why an argument is no port, in one sentence.
QString port_argument_error(const QString& argument);

// The product's serial port for the choice. A device given outright stands
// behind the chosen number for this process only, as TARVEX_COMn would put
// it, and the port's messages name that device.
std::unique_ptr<SerialPort> make_serial_port(const PortChoice& choice);

}  // namespace tarvex::cli
