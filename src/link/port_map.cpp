// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_map.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace tarvex {

namespace {

QString environment_name(int number) { return QStringLiteral("TARVEX_COM%1").arg(number); }

bool is_ascii_digit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString base_name(const QString& device) { return device.section(QLatin1Char('/'), -1); }

// Where a device sits in the numbering order: the group first (USB cables
// before native ports), then the name without its trailing number, then the
// number itself, so that ttyUSB2 comes before ttyUSB10.
struct OrderKey {
    int group;
    QString family;
    long long number;
    QString name;
    auto tie() const { return std::tie(group, family, number, name); }
    bool operator<(const OrderKey& other) const { return tie() < other.tie(); }
};

int numbering_group(const QString& name, bool usb) {
    if (name.startsWith(QLatin1String("ttyUSB"))) return 0;
    if (name.startsWith(QLatin1String("ttyACM"))) return 1;
    if (usb) return 2;
    if (name.startsWith(QLatin1String("ttyS"))) return 3;
    return 4;
}

OrderKey order_key(const HostPort& port) {
    const QString name = base_name(port.device);
    qsizetype digits_start = name.size();
    while (digits_start > 0 && is_ascii_digit(name.at(digits_start - 1))) --digits_start;
    const QString digits = name.mid(digits_start);
    const long long number = digits.isEmpty() ? -1 : digits.left(18).toLongLong();
    return {numbering_group(name, port.usb), name.left(digits_start), number, name};
}

// Two names of the same device (a /dev/serial/by-id link and its target)
// count as one.
QString device_identity(const QString& device) {
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// A cable on USB: listed with a USB vendor id, or named as the USB-serial
// drivers name their devices (some list no vendor id).
bool is_usb_cable(const HostPort& port) {
    return port.usb || numbering_group(base_name(port.device), false) <= 1;
}

PortListing listing_for(int number, const HostPort& port, bool overridden) {
    return {number, port.device, port.description, port.serial_number, overridden, is_usb_cable(port)};
}

// Windows: every number is its own COMn; the listing only adds descriptions.
PortAssignment assign_windows(const QList<HostPort>& listed, const PortOverrides& overrides) {
    PortAssignment result;
    QSet<QString> numbered;
    for (int n = kFirstPortNumber; n <= kLastPortNumber; ++n) {
        if (overrides.contains(n)) {
            result.ports.append(listing_for(n, {overrides.value(n), {}, {}, false}, true));
            numbered.insert(overrides.value(n).toUpper());
            continue;
        }
        HostPort port{QStringLiteral("COM%1").arg(n), {}, {}, false};
        for (const HostPort& host : listed)
            if (host.device.compare(port.device, Qt::CaseInsensitive) == 0) port = host;
        result.ports.append(listing_for(n, port, false));
        numbered.insert(port.device.toUpper());
    }
    for (const HostPort& host : listed)
        if (!numbered.contains(host.device.toUpper())) result.unmapped.append(host.device);
    return result;
}

// A device put behind a number by hand: still a USB cable when the system
// lists it as one.
HostPort overridden_port(const QString& device, const QList<HostPort>& listed) {
    HostPort port{device, {}, {}, false};
    if (device.isEmpty()) return port;
    const QString identity = device_identity(device);
    for (const HostPort& host : listed)
        if (is_usb_cable(host) && device_identity(host.device) == identity) port.usb = true;
    return port;
}

PortAssignment assign_posix(const QList<HostPort>& listed, const PortOverrides& overrides) {
    QSet<QString> taken;
    for (const QString& device : overrides)
        if (!device.isEmpty()) taken.insert(device_identity(device));

    QList<std::pair<OrderKey, HostPort>> queue;
    for (const HostPort& port : listed)
        if (!taken.contains(device_identity(port.device))) queue.append({order_key(port), port});
    std::stable_sort(queue.begin(), queue.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    PortAssignment result;
    auto next = queue.cbegin();
    for (int n = kFirstPortNumber; n <= kLastPortNumber; ++n) {
        if (overrides.contains(n))
            result.ports.append(listing_for(n, overridden_port(overrides.value(n), listed), true));
        else if (next != queue.cend())
            result.ports.append(listing_for(n, (next++)->second, false));
        else
            result.ports.append(listing_for(n, {}, false));
    }
    for (; next != queue.cend(); ++next) result.unmapped.append(next->second.device);
    return result;
}

}  // namespace

PortAssignment assign_port_numbers(const QList<HostPort>& listed, const PortOverrides& overrides,
                                   PortNaming naming) {
    return naming == PortNaming::Windows ? assign_windows(listed, overrides)
                                         : assign_posix(listed, overrides);
}

PortOverrides port_overrides_from_environment() {
    PortOverrides overrides;
    // On Windows COMn is the device itself; nothing stands in for it.
    if (kHostPortNaming == PortNaming::Windows) return overrides;
    for (int n = kFirstPortNumber; n <= kLastPortNumber; ++n) {
        const QString name = environment_name(n);
        if (!qEnvironmentVariableIsSet(name.toLatin1().constData())) continue;
        QString device = qEnvironmentVariable(name.toLatin1().constData()).trimmed();
        if (kHostPortNaming == PortNaming::Posix && !device.isEmpty()
            && !device.contains(QLatin1Char('/')))
            device.prepend(QLatin1String("/dev/"));
        overrides.insert(n, device);
    }
    return overrides;
}

QList<PortListing> list_ports() {
    return assign_port_numbers(host_ports(), port_overrides_from_environment()).ports;
}

QStringList unmapped_devices() {
    return assign_port_numbers(host_ports(), port_overrides_from_environment()).unmapped;
}

QString device_for_port(int number) {
    if (number < kFirstPortNumber || number > kLastPortNumber) return {};
    // An override wins whatever the host lists; no need to ask the system.
    const PortOverrides overrides = port_overrides_from_environment();
    if (overrides.contains(number)) return overrides.value(number);
    return assign_port_numbers(host_ports(), overrides).ports.at(number - kFirstPortNumber).device;
}

std::optional<int> port_number_from_argument(const QString& argument) {
    const QString text = argument.trimmed();
    if (!text.startsWith(QLatin1String("com"), Qt::CaseInsensitive)) return std::nullopt;
    const QString digits = text.mid(3);
    if (digits.isEmpty() || digits.size() > 2 || digits.startsWith(QLatin1Char('0'))
        || !std::all_of(digits.begin(), digits.end(), is_ascii_digit))
        return std::nullopt;
    const int number = digits.toInt();
    if (number < kFirstPortNumber || number > kLastPortNumber) return std::nullopt;
    return number;
}

}  // namespace tarvex
