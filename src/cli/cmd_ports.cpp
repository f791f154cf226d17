// SPDX-License-Identifier: GPL-3.0-or-later
// The port list: what each port number COM1..COM16 reaches on this computer.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/text_columns.h"
#include "link/port_access.h"
#include "link/port_map.h"

namespace tarvex::cli {
namespace {

// Prints one row for each port that list_ports returns, with its number, device and description,
// then the devices that unmapped_devices finds. While the rows are built, the loop remembers
// whether some device was denied, and that one flag decides if the fix is printed below the table.
// No link session is opened for this, and at_once turns the plain function with its returned
// status into the handler that the command table runs.
const QString kNoPermissionMark = QStringLiteral("NO PERMISSION");
const QString kUsbCableMark = QStringLiteral("USB cable");

// Joins only the parts that apply, so a port with nothing to tell gives an empty text. A denied
// USB port with serial number 123 and neither a description nor an override reads "USB cable,
// serial number 123, NO PERMISSION".
QString attached_description(const PortListing& port, bool denied)
{
    QStringList parts;
    // First, so that a script can tell a programming cable from a built-in port.
    if (port.usb)
        parts.append(kUsbCableMark);
    if (!port.description.isEmpty())
        parts.append(port.description);
    if (!port.serial_number.isEmpty())
        parts.append(QStringLiteral("serial number %1").arg(port.serial_number));
    if (port.overridden)
        parts.append(QStringLiteral("set by TARVEX_COM%1").arg(port.number));
    if (denied)
        parts.append(kNoPermissionMark);
    return parts.join(QStringLiteral(", "));
}

int run_ports(const CommandArguments& /*arguments*/)
{
    QList<QStringList> rows;
    bool any_denied = false;
    for (const PortListing& port : list_ports()) {
        // The permission is looked up only when a device stands behind the number; a port without
        // one shows "-" and never carries the mark.
        const bool denied = !port.device.isEmpty() && permission_denied(port.device);
        any_denied = any_denied || denied;
        rows.append({QStringLiteral("COM%1").arg(port.number),
                     port.device.isEmpty() ? QStringLiteral("-") : port.device,
                     attached_description(port, denied)});
    }
    print_text(stdout, aligned_columns(rows));
    // The fix is said once, however many rows carry the mark.
    if (any_denied)
        print_line(stdout, Tool::tr("\n%1: you may not use these devices. To fix it, %2.")
                                    .arg(kNoPermissionMark, permission_fix()));

    const QStringList unmapped = unmapped_devices();
    if (!unmapped.isEmpty()) {
        print_line(stdout, Tool::tr("\nNo port number reaches these devices (set TARVEX_COMn to use one):"));
        for (const QString& device : unmapped)
            print_line(stdout, QStringLiteral("  ") + device);
    }
    // Denied or unmapped devices do not change the exit status.
    return kExitOk;
}

const CommandRegistration ports_command{
    {.name = QStringLiteral("ports"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "list the ports COM1 to COM16 and their devices"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Lists the ports COM1 to COM16 with the device each one reaches on this computer\n"
         "and, where one is attached, its description (\"USB cable\" for a device on USB,\n"
         "the cable's name, serial number), then the devices that no port number reaches. A port this user may not open\n"
         "is marked NO PERMISSION, with the fix below the list.\n"
         "\n"
         "USB programming cables take the lowest numbers, the native ports the next ones.\n"
         "The environment variable TARVEX_COMn puts any device behind port n, e.g.\n"
         "TARVEX_COM1=/dev/pts/7 for the simulated radio."),
     .run = at_once(run_ports)},
};

}  // namespace
}  // namespace tarvex::cli
