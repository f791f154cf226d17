// SPDX-License-Identifier: GPL-3.0-or-later
// The host's serial ports as Qt SerialPort lists them (every host but
// Windows; see host_ports_windows.cpp).
#include <QSerialPortInfo>

#include "link/port_map.h"

namespace tarvex {

QList<HostPort> host_ports() {
    QList<HostPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        HostPort port;
        port.device = info.systemLocation();
        port.description = info.description().isEmpty() ? info.manufacturer() : info.description();
        port.serial_number = info.serialNumber();
        port.usb = info.hasVendorIdentifier();
        ports.append(port);
    }
    return ports;
}

}  // namespace tarvex
