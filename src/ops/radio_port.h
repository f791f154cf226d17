// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The port a radio stands behind, as the fronts name it and as the link opens it.

#include <QString>

namespace tarvex {

struct PortChoice {
    int number = 1;    // the port number the link opens with open_port
    QString device;    // a device given outright; empty: the device the port map gives `number`
};

// One radio's port in a run of several: as named, as opened, and the device
// it was found to reach once, before any radio was asked, so that every line,
// log and message names the same device.
struct FleetPort {
    QString label;       // as given ("COM3", "/dev/pts/4"); "COMn" for a port found by --all
    PortChoice choice;
    QString device;      // the device the port reaches now; empty: none (its open fails)
};

}  // namespace tarvex
