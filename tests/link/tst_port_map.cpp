// SPDX-License-Identifier: GPL-3.0-or-later
// Port numbers and host devices: the numbering rule on made-up listings, the
// TARVEX_COMn overrides, and the port argument of the command-line tool.

#include <QtTest>

#include "link/port_map.h"

using namespace tarvex;

// The test tables carry these types through QVariant, which needs them known as metatypes. The
// macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(tarvex::HostPort)
Q_DECLARE_METATYPE(tarvex::PortNaming)

namespace {

// Description and serial number stay empty. The flag is what the host listing says about USB; a
// device may also count as a cable by its name while the flag is false.
HostPort listed(const QString& device, bool usb = false) { return {device, {}, {}, usb}; }

// The devices are numbered from 0, so a count of 14 ends at 13.
QList<HostPort> ttys(const QString& family, int count, bool usb) {
    QList<HostPort> ports;
    for (int i = 0; i < count; ++i) ports.append(listed(QStringLiteral("/dev/%1%2").arg(family).arg(i), usb));
    return ports;
}

QStringList names_of(const QList<HostPort>& ports) {
    QStringList names;
    for (const HostPort& port : ports) names.append(port.device);
    return names;
}

// The sixteen devices of an assignment, with unmapped numbers as "".
QStringList devices_of(const PortAssignment& assignment) {
    QStringList devices;
    for (const PortListing& port : assignment.ports) devices.append(port.device);
    return devices;
}

// Lets a row list only the numbers up to the last one in use. The rest are filled with null
// strings, which compare equal to the empty device of an unmapped number.
QStringList sixteen(QStringList devices) {
    while (devices.size() < kLastPortNumber) devices.append(QString());
    return devices;
}

// The range goes one past each end, from 0 to 17, because environment_overrides() also sets a
// number that is no port.
void clear_port_environment() {
    for (int n = 0; n <= kLastPortNumber + 1; ++n)
        qunsetenv(QStringLiteral("TARVEX_COM%1").arg(n).toLatin1().constData());
}

void set_port_environment(int number, const QString& device) {
    // The temporary Latin-1 name lives until the end of the whole statement, so the pointer into
    // it stays valid during the call.
    qputenv(QStringLiteral("TARVEX_COM%1").arg(number).toLatin1().constData(), device.toLocal8Bit());
}

}  // namespace

class TestPortMap : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function and each data row.
    // Overrides set in the shell therefore cannot change a result, and those set by one test do
    // not reach the next.
    void init() { clear_port_environment(); }
    void cleanup() { clear_port_environment(); }

    void numbering_rule_data();
    void numbering_rule();
    void listing_carries_description_and_override_flag();
    void listing_marks_the_usb_cables();
    void environment_overrides();
    void arguments_data();
    void arguments();
};

void TestPortMap::numbering_rule_data() {
    QTest::addColumn<QList<HostPort>>("host");
    QTest::addColumn<PortOverrides>("overrides");
    QTest::addColumn<PortNaming>("naming");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("unmapped");

    const auto posix = PortNaming::Posix;
    // Even with no devices the assignment has all sixteen numbers, each without a device.
    QTest::newRow("nothing listed") << QList<HostPort>{} << PortOverrides{} << posix << QStringList{}
                                    << QStringList{};
    // The host order is mixed on purpose. Within a family the trailing number counts as a number,
    // so ttyUSB2 comes before ttyUSB10, which plain text order would reverse.
    QTest::newRow("usb cables before native ports, by number")
        << QList<HostPort>{listed("/dev/ttyS0"), listed("/dev/ttyUSB10", true), listed("/dev/ttyACM0", true),
                           listed("/dev/ttyS1"), listed("/dev/ttyUSB2", true)}
        << PortOverrides{} << posix
        << QStringList{"/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyS1"}
        << QStringList{};
    // ttyUSB0 is recognised by name although its flag is false, ttyXRUSB0 by its flag. Among the
    // native ports ttyS comes before ttyAMA.
    QTest::newRow("usb found by name without a vendor id, and by vendor id")
        << QList<HostPort>{listed("/dev/ttyAMA0"), listed("/dev/ttyS4"), listed("/dev/ttyXRUSB0", true),
                           listed("/dev/ttyUSB0")}
        << PortOverrides{} << posix
        << QStringList{"/dev/ttyUSB0", "/dev/ttyXRUSB0", "/dev/ttyS4", "/dev/ttyAMA0"} << QStringList{};
    // Number 1 goes to a device the host does not list, and the empty override keeps number 3
    // without one. The listed devices then take 2, 4 and 5 in their usual order.
    QTest::newRow("overrides take their numbers out of the sequence")
        << QList<HostPort>{listed("/dev/ttyS0"), listed("/dev/ttyUSB0", true), listed("/dev/ttyS1")}
        << PortOverrides{{1, "/dev/pts/7"}, {3, ""}} << posix
        << QStringList{"/dev/pts/7", "/dev/ttyUSB0", "", "/dev/ttyS0", "/dev/ttyS1"} << QStringList{};
    // ttyUSB0 is held by number 5, so ttyUSB1 moves up to number 1 and 2 to 4 stay empty.
    QTest::newRow("a device named by an override is not numbered twice")
        << QList<HostPort>{listed("/dev/ttyUSB0", true), listed("/dev/ttyUSB1", true)}
        << PortOverrides{{5, "/dev/ttyUSB0"}} << posix
        << QStringList{"/dev/ttyUSB1", "", "", "", "/dev/ttyUSB0"} << QStringList{};
    // Eighteen devices meet sixteen numbers: fourteen cables and two native ports fit, and the
    // last two are left over. The inner brackets make << extend the list of names rather than add
    // values to the test row.
    QTest::newRow("devices past COM16 are left over")
        << (ttys("ttyUSB", 14, true) + ttys("ttyS", 4, false)) << PortOverrides{} << posix
        << (names_of(ttys("ttyUSB", 14, true)) << "/dev/ttyS0" << "/dev/ttyS1")
        << QStringList{"/dev/ttyS2", "/dev/ttyS3"};

    const auto windows = PortNaming::Windows;
    QStringList com_names;
    for (int n = 1; n <= kLastPortNumber; ++n) com_names.append(QStringLiteral("COM%1").arg(n));
    // All sixteen numbers keep their own COM name here, although the host lists only COM3 of them.
    // COM20 has no number and is left over.
    QTest::newRow("windows: COMn is COMn") << QList<HostPort>{listed("COM3", true), listed("COM20")}
                                           << PortOverrides{} << windows << com_names
                                           << QStringList{"COM20"};
    QStringList overridden = com_names;
    // Index 1 is port number 2. Its override brings in COM20, and COM2, which has lost its number,
    // becomes the one left over.
    overridden[1] = "COM20";
    QTest::newRow("windows: an override reaches past COM16")
        << QList<HostPort>{listed("COM2"), listed("COM20")} << PortOverrides{{2, "COM20"}} << windows
        << overridden << QStringList{"COM2"};
}

void TestPortMap::numbering_rule() {
    QFETCH(QList<HostPort>, host);
    QFETCH(PortOverrides, overrides);
    QFETCH(PortNaming, naming);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, unmapped);

    const PortAssignment assignment = assign_port_numbers(host, overrides, naming);
    QCOMPARE(devices_of(assignment), sixteen(expected));
    // Callers may index by number minus one, so each entry must carry the number of its place,
    // mapped or not.
    for (int n = kFirstPortNumber; n <= kLastPortNumber; ++n)
        QCOMPARE(assignment.ports.at(n - 1).number, n);
    QCOMPARE(assignment.unmapped, unmapped);
}

void TestPortMap::listing_carries_description_and_override_flag() {
    const QList<HostPort> host{{"/dev/ttyUSB0", "USB-Serial Controller", "A9X3K2", true}};
    // The override takes number 1, so the listed cable moves to number 2 and must bring its
    // description and serial number along.
    const PortAssignment assignment = assign_port_numbers(host, {{1, "/dev/pts/3"}}, PortNaming::Posix);
    const PortListing& first = assignment.ports.at(0);
    QVERIFY(first.overridden);
    const PortListing& second = assignment.ports.at(1);
    QCOMPARE(second.device, QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(second.description, QStringLiteral("USB-Serial Controller"));
    QCOMPARE(second.serial_number, QStringLiteral("A9X3K2"));
    QVERIFY(!second.overridden);
}

// What --all takes: a cable by vendor id or by the USB-serial drivers' names,
// also when an override puts it behind a number; never a native port or a
// pseudo-terminal.
void TestPortMap::listing_marks_the_usb_cables() {
    const QList<HostPort> host{listed("/dev/ttyS0"), listed("/dev/ttyUSB0"), listed("/dev/ttyXRUSB0", true),
                               listed("/dev/ttyACM1")};
    // ttyUSB0 and ttyXRUSB0 take 1 and 2, and ttyS0 follows at 3 as no cable. ttyACM1 counts at
    // number 8 by its name alone, while the pseudo-terminal at 9 does not.
    const PortAssignment assignment =
        assign_port_numbers(host, {{8, "/dev/ttyACM1"}, {9, "/dev/pts/3"}}, PortNaming::Posix);
    QStringList cables;
    for (const PortListing& port : assignment.ports) {
        if (port.usb)
            cables.append(QStringLiteral("COM%1 %2").arg(port.number).arg(port.device));
    }
    QCOMPARE(cables, (QStringList{"COM1 /dev/ttyUSB0", "COM2 /dev/ttyXRUSB0", "COM8 /dev/ttyACM1"}));
}

void TestPortMap::environment_overrides() {
    set_port_environment(3, "/dev/pts/77");
    set_port_environment(4, "");
    // The blanks are trimmed and a bare device name gets "/dev/" in front.
    set_port_environment(5, " ttyUSB9 ");
    set_port_environment(17, "/dev/pts/99");  // no such port number: ignored

    const PortOverrides overrides = port_overrides_from_environment();
    QCOMPARE(overrides, (PortOverrides{{3, "/dev/pts/77"}, {4, ""}, {5, "/dev/ttyUSB9"}}));

    QCOMPARE(device_for_port(3), QStringLiteral("/dev/pts/77"));
    // An override set to nothing, like a number out of range below, gives an empty device.
    QCOMPARE(device_for_port(4), QString());
    QCOMPARE(device_for_port(5), QStringLiteral("/dev/ttyUSB9"));
    QCOMPARE(device_for_port(0), QString());
    QCOMPARE(device_for_port(17), QString());

    // These calls also look at the machine's real ports, so only the size and the overridden
    // entries can be checked. Index 2 is COM3, and the empty override at index 3 still counts as
    // overridden.
    const QList<PortListing> ports = list_ports();
    QCOMPARE(ports.size(), kLastPortNumber);
    QVERIFY(ports.at(2).overridden && ports.at(3).overridden && ports.at(4).overridden);
    QVERIFY(!unmapped_devices().contains(QStringLiteral("/dev/pts/77")));
}

void TestPortMap::arguments_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("number");      // 0: not a port number

    QTest::newRow("COM1") << "COM1" << 1;
    QTest::newRow("lower case") << "com1" << 1;
    QTest::newRow("mixed case, two digits") << "Com16" << 16;
    QTest::newRow("surrounding blanks") << " COM1 " << 1;
    QTest::newRow("one digit") << "COM7" << 7;
    QTest::newRow("COM0") << "COM0" << 0;
    QTest::newRow("COM17") << "COM17" << 0;
    // Blanks and letter case are forgiven, but a leading zero is not.
    QTest::newRow("leading zero") << "COM01" << 0;
    QTest::newRow("no number") << "COM" << 0;
    QTest::newRow("trailing letter") << "COM1a" << 0;
    QTest::newRow("sign") << "COM-1" << 0;
    // These bytes are U+FF11, a digit to Unicode but not to ASCII. A parser taking any Unicode
    // digit would read it as COM1.
    QTest::newRow("full-width digit") << QString::fromUtf8("COM\xEF\xBC\x91") << 0;
    QTest::newRow("bare number") << "1" << 0;
    QTest::newRow("empty") << "" << 0;
    // Device paths and names are no port numbers, even where the name ends in a digit.
    QTest::newRow("device path") << "/dev/ttyUSB0" << 0;
    QTest::newRow("pseudo-terminal path") << "/dev/pts/3" << 0;
    QTest::newRow("bare device name") << "ttyUSB0" << 0;
}

void TestPortMap::arguments() {
    QFETCH(QString, argument);
    QFETCH(int, number);

    // Port numbers start at 1, so 0 is free to stand for an argument that gave no number.
    QCOMPARE(port_number_from_argument(argument).value_or(0), number);
}

QTEST_GUILESS_MAIN(TestPortMap)
#include "tst_port_map.moc"
