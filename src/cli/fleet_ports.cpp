// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fleet_ports.h"

#include <QFileInfo>
#include <QHash>

#include "file/backup_folder.h"

namespace tarvex::cli {
namespace {

// Two names of one device (a /dev/serial/by-id link and its target) are one radio.
QString device_identity(const QString& device)
{
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // The canonical path is empty when nothing exists under that name; the name as given then
    // stands for the device.
    return canonical.isEmpty() ? device : canonical;
}

std::variant<FleetPort, QString> named_port(const QString& argument)
{
    const std::optional<PortChoice> choice = parse_port_argument(argument);
    if (!choice)
        return port_argument_error(argument);
    // A device named outright wins; the number is looked up only when there is none.
    const QString device = choice->device.isEmpty() ? device_for_port(choice->number) : choice->device;
    return FleetPort{argument, *choice, device};
}

}  // namespace

// All or nothing: the first argument that fails ends the call with its sentence, and ports already
// collected are dropped.
std::variant<QList<FleetPort>, QString> fleet_ports(const CommandArguments& arguments, bool all)
{
    QList<FleetPort> ports;
    if (all) {
        if (!arguments.ports.isEmpty())
            return QStringLiteral("--all and --port do not go together: --all takes every USB cable.");
        ports = cable_fleet_ports();
        if (ports.isEmpty())
            return QStringLiteral("--all found no USB serial cable; 'tarvex-cli ports' lists what there is.");
        return ports;
    }

    const QStringList given = arguments.ports.isEmpty() ? QStringList{kDefaultPort} : arguments.ports;
    QHash<QString, QString> label_of_device;   // by device: the port that named it first
    for (const QString& argument : given) {
        const auto port = named_port(argument);
        if (const QString* error = std::get_if<QString>(&port))
            return *error;
        const FleetPort& found = std::get<FleetPort>(port);
        // A number without a device is still one port: COM5 twice is one radio twice.
        const QString identity = found.device.isEmpty() ? QStringLiteral("COM%1").arg(found.choice.number)
                                                        : device_identity(found.device);
        // Looked up before the insert, which would replace the first name. With /dev/ttyUSB0 and
        // then a by-id link to it, both give the identity /dev/ttyUSB0, and the message shows both
        // as typed.
        if (label_of_device.contains(identity)) {
            return QStringLiteral("'%1' and '%2' are the same port: give each radio's port once.")
                .arg(label_of_device.value(identity), argument);
        }
        label_of_device.insert(identity, argument);
        // The order matters later: radio_tasks() takes a port's position as its row, and a fleet
        // read finds the file path by that row.
        ports.append(found);
    }
    return ports;
}

QString read_file_name(const FleetPort& port)
{
    // Built from the label, not the device, so different ports could share a name;
    // fleet_read_refused() checks for that before any radio is read.
    return port_file_stem(port.label) + QStringLiteral(".txt");
}

}  // namespace tarvex::cli
