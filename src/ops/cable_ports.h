// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports a USB programming cable stands behind, for whoever programs many
// radios at once (the tool's --all, a bench window): each port that sits on
// USB, and each whose TARVEX_COMn puts a pseudo-terminal behind it (a
// simulated radio standing in for a cable).

#include <QList>

#include "link/port_map.h"
#include "ops/radio_port.h"

namespace tarvex {

// Those of a port listing.
QList<PortListing> cable_ports(const QList<PortListing>& listing);

// Those of the host right now, as radio ports named "COMn", each with the
// device it reaches, in port order.
QList<FleetPort> cable_fleet_ports();

// Port number `number` (1..16) as a radio port named "COMn", with the device
// the port map gives it now (empty: none, and its opening fails).
FleetPort numbered_fleet_port(int number);

}  // namespace tarvex
