// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/port_argument.h"
#include "cli/console_text.h"

#include <QFileInfo>

#include "link/host_serial_port.h"
#include "link/port_map.h"

namespace tarvex::cli {

std::optional<PortChoice> parse_port_argument(const QString& argument)
{
    if (const std::optional<int> number = port_number_from_argument(argument))
        return PortChoice{*number, QString()};
    // A path names a device; a bare word ("COM17", "ttyUSB0") is taken for a
    // mistyped port name rather than for a file in the current folder.
    if (argument.contains(QLatin1Char('/')))
        return PortChoice{kFirstPortNumber, QFileInfo(argument).absoluteFilePath()};
    return std::nullopt;
}

QString port_argument_error(const QString& argument)
{
    return Tool::tr("'%1' is no port: give COM%2 to COM%3 or a device path such as /dev/ttyUSB0.")
        .arg(argument)
        .arg(kFirstPortNumber)
        .arg(kLastPortNumber);
}

std::unique_ptr<SerialPort> make_serial_port(const PortChoice& choice)
{
    if (choice.device.isEmpty())
        return std::make_unique<HostSerialPort>();
    return HostSerialPort::on_device(choice.device);
}

}  // namespace tarvex::cli
