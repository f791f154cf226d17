// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Port numbers COM1..COM16 and the host's serial devices: the one place where
// the numbers the technician picks in the port menu become device names.
//
// Windows: COMn is the device "COMn".
//
// Linux and other POSIX hosts, in this order:
//  1. Overrides. The environment variable TARVEX_COMn names the device of
//     port n outright, e.g. TARVEX_COM1=/dev/pts/7 puts a pseudo-terminal
//     (the simulated radio) behind COM1. A bare name gets "/dev/" in front
//     (TARVEX_COM2=ttyUSB1 is /dev/ttyUSB1). Set but empty, it leaves port n
//     with no device at all. Values are taken as they stand: a device that
//     does not exist makes the open fail with "no such port".
//  2. USB cables first. Every port the system lists that sits on USB (a
//     ttyUSB* or ttyACM* device, or any port with a USB vendor id) gets the
//     lowest free numbers: ttyUSB* first (the usual USB-serial cable chips),
//     then ttyACM*, then any other USB port, each group by the device's
//     number (ttyUSB2 before ttyUSB10). With one programming cable plugged
//     in, that cable is COM1, the port the program opens at start.
//  3. Then the native ports: the remaining ports the system lists (ttyS*,
//     ttyAMA* ...; only ports with a UART behind them are listed) take the
//     next free numbers: ttyS* first by number, then the others by name and
//     number.
//  Numbers taken by an override are skipped by steps 2 and 3, and a device
//  named by an override is not numbered a second time. Devices left over
//  after COM16 are reported by unmapped_devices(). Pseudo-terminals are never
//  listed by the system; they reach a port number only through an override.
//
// Plugging in a second cable can move the native ports up by one; the
// listing (list_ports(), the command-line tool's port list) shows what each
// number means right now.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvex {

constexpr int kFirstPortNumber = 1;
constexpr int kLastPortNumber = 16;

// One serial device as the host lists it.
struct HostPort {
    QString device;         // "/dev/ttyUSB0", or "COM3" on Windows
    QString description;    // the driver's or the cable's own words
    QString serial_number;  // the cable's serial number, when it has one
    bool usb = false;       // the device sits on USB (it has a USB vendor id)
};

// What one port number means.
struct PortListing {
    int number = 0;
    QString device;         // empty: no device behind this number
    QString description;
    QString serial_number;
    bool overridden = false;  // the device comes from TARVEX_COMn
    bool usb = false;         // a USB cable: listed with a USB vendor id, or a ttyUSB*/ttyACM* device
};

// Port number -> device, as set through TARVEX_COMn (an empty device: port
// explicitly left without one).
using PortOverrides = QMap<int, QString>;

enum class PortNaming { Posix, Windows };
#ifdef Q_OS_WIN
constexpr PortNaming kHostPortNaming = PortNaming::Windows;
#else
constexpr PortNaming kHostPortNaming = PortNaming::Posix;
#endif

struct PortAssignment {
    QList<PortListing> ports;   // COM1..COM16 in order, one entry per number
    QStringList unmapped;       // listed devices no port number reaches
};

// The numbering rule above as a pure function of the host's listing and the
// overrides.
PortAssignment assign_port_numbers(const QList<HostPort>& listed, const PortOverrides& overrides,
                                   PortNaming naming = kHostPortNaming);

// The host's serial ports right now, and the TARVEX_COMn overrides.
QList<HostPort> host_ports();
PortOverrides port_overrides_from_environment();

// The live map: the device behind port n (empty when nothing maps or n is not
// 1..16), the sixteen numbers with their devices, and the devices left over.
QString device_for_port(int number);
QList<PortListing> list_ports();
QStringList unmapped_devices();

// A port as typed on a command line: "COM1".."COM16" in any letter case
// gives the port number; anything else gives nothing.
std::optional<int> port_number_from_argument(const QString& argument);

}  // namespace tarvex
