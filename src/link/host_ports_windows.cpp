// SPDX-License-Identifier: GPL-3.0-or-later
// The host's serial ports on Windows: every driver that runs a COM port
// enters it in the registry under HKLM\HARDWARE\DEVICEMAP\SERIALCOMM, the
// value's name being the driver's device ("\Device\Serial0" for a native
// port, "\Device\VCP0", "\Device\Silabser0", "\Device\ProlificSerial0" for
// the usual USB cables) and its data the port's name ("COM3").
#include <qt_windows.h>

#include "link/port_map.h"

namespace tarvex {

namespace {

// The native UART driver; every other driver there is a USB-serial cable's
// (or a virtual port's, which counts the same for the tool).
bool is_native_port(const QString& driver_device) {
    return driver_device.startsWith(QLatin1String("\\Device\\Serial"), Qt::CaseInsensitive);
}

}  // namespace

QList<HostPort> host_ports() {
    QList<HostPort> ports;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        wchar_t data[256];
        DWORD name_size = sizeof name / sizeof name[0];
        DWORD data_size = sizeof data - sizeof data[0];
        DWORD type = 0;
        const LONG result = ::RegEnumValueW(key, index, name, &name_size, nullptr, &type,
                                            reinterpret_cast<BYTE*>(data), &data_size);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        data[data_size / sizeof data[0]] = L'\0';
        HostPort port;
        port.device = QString::fromWCharArray(data).trimmed();
        port.description = QString::fromWCharArray(name, static_cast<qsizetype>(name_size));
        port.usb = !is_native_port(port.description);
        if (!port.device.isEmpty()) ports.append(port);
    }
    ::RegCloseKey(key);
    return ports;
}

}  // namespace tarvex
