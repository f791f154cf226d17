// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/cable_ports.h"

namespace tarvex {
namespace {

const QString kPseudoTerminals = QStringLiteral("/dev/pts/");

FleetPort as_fleet_port(int number, const QString& device)
{
    // Number 3 gives the name "COM3"; an empty device is passed on as it is.
    return {QStringLiteral("COM%1").arg(number), PortChoice{number, QString()}, device};
}

}  // namespace

QList<PortListing> cable_ports(const QList<PortListing>& listing)
{
    QList<PortListing> cables;
    for (const PortListing& port : listing) {
        const bool stand_in = port.overridden && port.device.startsWith(kPseudoTerminals);
        if (!port.device.isEmpty() && (port.usb || stand_in))
            cables.append(port);
    }
    return cables;
}

QList<FleetPort> cable_fleet_ports()
{
    QList<FleetPort> ports;
    for (const PortListing& cable : cable_ports(list_ports()))
        ports.append(as_fleet_port(cable.number, cable.device));
    return ports;
}

FleetPort numbered_fleet_port(int number)
{
    // Skips the filter of cable_ports, so a port that is not on USB is accepted here too.
    return as_fleet_port(number, device_for_port(number));
}

}  // namespace tarvex
