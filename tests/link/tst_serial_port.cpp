// SPDX-License-Identifier: GPL-3.0-or-later
// The QSerialPort backend over a real pseudo-terminal: the test holds the
// master side and plays the radio; the port opens the slave side through
// TARVEX_COMn like any serial device.

#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "link/qt_serial_port.h"

using namespace tarvex;

namespace {

// Exercises the serial port class against a pseudo-terminal whose master end the test reads and
// writes, so no hardware is needed. Pty creates the pair and publishes the slave's path in an
// environment variable, where the port finds it by number. That variable belongs to the whole
// process, so init() clears it before a test and a Pty must exist before the port opens. Written
// bytes go to the driver at once, while received bytes and signals need a running event loop,
// which is why those checks wait with the QTRY macros.
constexpr int kPort = 3;

// Number 3 gives TARVEX_COM3, the same name init() clears. qputenv replaces an earlier value, so
// the latest mapping wins.
void set_port_environment(int number, const QString& device) {
    qputenv(QStringLiteral("TARVEX_COM%1").arg(number).toLatin1().constData(), device.toLocal8Bit());
}

// A pseudo-terminal pair; the slave's name goes into TARVEX_COM3.
class Pty {
public:
    Pty() {
        int slave = -1;
        char name[256] = {};
        // On failure master_ stays -1, which ok() reports, and the environment is left as it was.
        if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) return;
        ::close(slave);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // The slave descriptor from openpty is already closed, so it does not count as a holder;
        // the path stays valid as long as the master is open.
        slave_ = QString::fromLocal8Bit(name);
        set_port_environment(kPort, slave_);
    }
    ~Pty() { close_master(); }
    // The object owns the master descriptor; a copy would close it a second time.
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return master_ >= 0; }
    int master() const { return master_; }
    QString slave() const { return slave_; }
    // Closing the master hangs up the slave. Resetting to -1 keeps the destructor from closing the
    // descriptor again after a test has closed it early.
    void close_master() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    void send(const QByteArray& bytes) const {
        // The master is non-blocking, so bytes the driver does not take show up as a length
        // mismatch instead of a hang.
        QCOMPARE(::write(master_, bytes.constData(), bytes.size()), qsizetype(bytes.size()));
    }
    // What the port has put on the wire, read while the event loop runs.
    QByteArray receive(qsizetype count, int timeout_ms = 5000) const {
        QByteArray bytes;
        QElapsedTimer clock;
        clock.start();
        char chunk[4096];
        // A timeout returns what has arrived so far, so the caller's comparison fails and shows
        // it. One read may also bring more than count bytes, and such a surplus is returned too.
        while (bytes.size() < count && clock.elapsed() < timeout_ms) {
            // With nothing waiting, the non-blocking read returns -1 at once. The qWait below then
            // runs the event loop, which lets the port pass on output it still has queued.
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n > 0)
                bytes.append(chunk, n);
            else
                QTest::qWait(1);
        }
        return bytes;
    }

private:
    int master_ = -1;
    QString slave_;
};

// The error number open() throws, or 0 when it opens.
int open_error(QtSerialPort& port, QString* detail = nullptr) {
    try {
        port.open();
        return 0;
    } catch (const PortError& error) {
        // Written on failure only; a successful open leaves the caller's text untouched.
        if (detail) *detail = error.detail();
        return error.number();
    }
}

// A port opened on a fresh pseudo-terminal.
struct OpenLine {
    // Declared before the port so that the mapping exists first, and destroyed after it so that
    // the port does not see its far end vanish during teardown.
    Pty pty;
    QtSerialPort port;
    bool open() {
        port.set_comm_port(kPort);
        return pty.ok() && open_error(port) == 0;
    }
};

// User plus system time of the whole process. Sleeping adds nothing to it, so a difference between
// two calls exposes a busy loop.
double cpu_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The run 0 to 255 includes the bytes a terminal in its usual mode would alter or swallow: 0x00,
// 0x03, 0x0A, 0x0D, 0x11 and 0x13.
QByteArray every_byte_value() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

}  // namespace

class TestSerialPort : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so a mapping left by the
    // previous one cannot decide the next result.
    void init() { qunsetenv("TARVEX_COM3"); }

    void opens_slave_with_fixed_line_settings();
    void open_failures_data();
    void open_failures();
    void exclusive_mark_of_another_process_data();
    void exclusive_mark_of_another_process();
    void every_byte_value_goes_out_unchanged();
    void every_byte_value_comes_in_unchanged();
    void receive_events_only_while_threshold_is_one();
    void clear_input_drops_waiting_bytes();
    void drops_what_comes_before_a_deadline_still_ahead();
    void out_buffer_counts_what_the_far_end_has_not_taken();
    void vanished_far_end_closes_port_once();
    void closes_and_reopens();
};

void TestSerialPort::opens_slave_with_fixed_line_settings() {
    Pty pty;
    QVERIFY(pty.ok());
    QtSerialPort port;
    port.set_comm_port(kPort);
    // The name is already resolved while the port is closed.
    QCOMPARE(port.device_name(), pty.slave());
    QVERIFY(!port.is_open());
    QCOMPARE(open_error(port), 0);
    QVERIFY(port.is_open());
    QCOMPARE(port.device_name(), pty.slave());

    // Termios requests on the master act on the slave: what the port set.
    termios line{};
    QCOMPARE(::tcgetattr(pty.master(), &line), 0);
    QCOMPARE(::cfgetospeed(&line), speed_t(B9600));
    QCOMPARE(::cfgetispeed(&line), speed_t(B9600));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    // All three bits clear means no parity, one stop bit and no hardware flow control: with CS8
    // above, 8N1.
    QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    // IXON and IXOFF would treat 0x11 and 0x13 as flow control, and ICRNL would turn 0x0D into
    // 0x0A on the way in.
    QCOMPARE(line.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
    // ICANON would hold input back until a line end, and ECHO would send the radio's own bytes
    // back to it.
    QCOMPARE(line.c_lflag & (ICANON | ECHO), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));

    QCOMPARE(open_error(port), 0);  // opening an open port changes nothing
    QVERIFY(port.is_open());
}

// Ways the device can be taken before the port under test tries it. TIOCEXCL makes the kernel
// refuse further opens by unprivileged users, whereas flock is advisory: the open still succeeds
// and the lock shows only when one asks for it.
enum class Setup { None, HeldByOtherPort, HeldWithTiocexcl, HeldWithFlock };
Q_DECLARE_METATYPE(Setup)

void TestSerialPort::open_failures_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("device");  // "pty": the test's pseudo-terminal
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("error");

    // Pty maps port 3 alone, so a working device is present here but must not be used for another
    // number.
    QTest::newRow("port number 0") << 0 << "pty" << Setup::None << kErrorNoSuchPort;
    QTest::newRow("port number 17") << 17 << "pty" << Setup::None << kErrorNoSuchPort;
    QTest::newRow("nothing maps to the port") << kPort << "" << Setup::None << kErrorNoSuchPort;
    QTest::newRow("device missing") << kPort << "/dev/tarvex-no-such-device" << Setup::None << kErrorNoSuchPort;
    QTest::newRow("held by another port") << kPort << "pty" << Setup::HeldByOtherPort << kErrorPortInUse;
    QTest::newRow("held with TIOCEXCL") << kPort << "pty" << Setup::HeldWithTiocexcl << kErrorPortInUse;
    QTest::newRow("held with flock") << kPort << "pty" << Setup::HeldWithFlock << kErrorPortInUse;
    // /dev/null exists and can be opened but is no terminal, so the error differs from that of a
    // missing device.
    QTest::newRow("not a serial device") << kPort << "/dev/null" << Setup::None << kErrorPortOther;
}

void TestSerialPort::open_failures() {
    QFETCH(int, number);
    QFETCH(QString, device);
    QFETCH(Setup, setup);
    QFETCH(int, error);

    Pty pty;
    QVERIFY(pty.ok());
    // The Pty constructor has just mapped port 3 to its slave; rows naming another device replace
    // that mapping.
    if (device != QLatin1String("pty")) set_port_environment(kPort, device);

    QtSerialPort holder;
    int holder_fd = -1;
    // A failing QCOMPARE returns from the function, so the raw descriptor is closed by a guard.
    // Closing it also drops the flock.
    const auto release = qScopeGuard([&] {
        if (holder_fd >= 0) ::close(holder_fd);
    });
    if (setup == Setup::HeldByOtherPort) {
        holder.set_comm_port(kPort);
        QCOMPARE(open_error(holder), 0);
    } else if (setup != Setup::None) {
        // O_NOCTTY keeps the slave from becoming the test's controlling terminal.
        holder_fd = ::open(pty.slave().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(holder_fd >= 0);
        if (setup == Setup::HeldWithTiocexcl) QCOMPARE(::ioctl(holder_fd, TIOCEXCL), 0);
        if (setup == Setup::HeldWithFlock) QCOMPARE(::flock(holder_fd, LOCK_EX | LOCK_NB), 0);
    }

    QtSerialPort port;
    port.set_comm_port(number);
    QString detail;
    QCOMPARE(open_error(port, &detail), error);
    QVERIFY(!port.is_open());
    // The message begins with the requested number, for example COM17, even when that number maps
    // to nothing.
    QVERIFY2(detail.startsWith(QStringLiteral("COM%1").arg(number)), qPrintable(detail));
    if (!device.isEmpty() && number == kPort)
        QVERIFY2(detail.contains(device == QLatin1String("pty") ? pty.slave() : device), qPrintable(detail));
}

// Another process opens the slave and marks it for exclusive use. While it
// lives, the port is held; once it has ended, its mark (which a
// pseudo-terminal keeps while the master lives) no longer stands in the way.
void TestSerialPort::exclusive_mark_of_another_process_data() {
    QTest::addColumn<bool>("holder_alive");
    QTest::newRow("holder running") << true;
    QTest::newRow("holder ended") << false;
}

void TestSerialPort::exclusive_mark_of_another_process() {
    QFETCH(bool, holder_alive);
    Pty pty;
    QVERIFY(pty.ok());
    const QByteArray slave = pty.slave().toLocal8Bit();
    int marked[2];
    int release[2];
    QCOMPARE(::pipe(marked), 0);
    QCOMPARE(::pipe(release), 0);
    const pid_t holder = ::fork();
    QVERIFY(holder >= 0);
    if (holder == 0) {
        ::close(pty.master());   // a program of its own, not the far end
        const int fd = ::open(slave.constData(), O_RDWR | O_NOCTTY);
        ::ioctl(fd, TIOCEXCL);
        char byte = 'm';
        // The child can only end either way: a failed mark makes the test's
        // read below fail, a failed wait ends the hold early.
        const bool told = ::write(marked[1], &byte, 1) == 1;
        const bool released = told && ::read(release[0], &byte, 1) == 1;  // until the test lets go
        ::_exit(released ? 0 : 1);
    }
    char byte;
    QCOMPARE(::read(marked[0], &byte, 1), ssize_t(1));
    const auto end_holder = [&] {
        // Closing the pipe lets the holder go as well as a byte would.
        if (::write(release[1], "x", 1) != 1)
            ::close(release[1]);
        ::waitpid(holder, nullptr, 0);
    };
    const auto cleanup = qScopeGuard([&] {
        if (holder_alive) end_holder();
        for (const int fd : {marked[0], marked[1], release[0], release[1]}) ::close(fd);
    });
    if (!holder_alive) {
        end_holder();
        int exclusive = 0;
        const int probe = ::open(slave.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (probe < 0) QSKIP("only a privileged user can open a device marked for exclusive use");
        ::ioctl(probe, TIOCGEXCL, &exclusive);
        ::close(probe);
        QVERIFY2(exclusive, "the mark did not outlive its process");
    }

    QtSerialPort port;
    port.set_comm_port(kPort);
    QString detail;
    if (holder_alive) {
        QCOMPARE(open_error(port, &detail), kErrorPortInUse);
        QVERIFY2(detail.contains(QStringLiteral("(process %1)").arg(holder)), qPrintable(detail));
        return;
    }
    QCOMPARE(open_error(port, &detail), 0);
    port.write_byte(0x45);
    QCOMPARE(pty.receive(1), QByteArray("\x45"));
}

void TestSerialPort::every_byte_value_goes_out_unchanged() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;

    const QByteArray frame = every_byte_value();
    // The cast keeps 0xFF at 255 where char is signed.
    for (char b : frame) port.write_byte(static_cast<quint8>(b));
    QCOMPARE(port.out_buffer_count(), 0);  // with the driver at once, no event loop needed
    QCOMPARE(pty.receive(frame.size()), frame);
    QCOMPARE(port.out_buffer_count(), 0);
}

void TestSerialPort::every_byte_value_comes_in_unchanged() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;

    const QByteArray reply = every_byte_value();
    pty.send(reply);
    QTRY_COMPARE(port.in_buffer_count(), int(reply.size()));
    QByteArray got;
    // Data comes back as 0 to 255 and -1 means empty, so b must be an int: a received 0xFF is 255
    // and does not end the loop.
    for (int b = port.read_byte(); b >= 0; b = port.read_byte()) got.append(static_cast<char>(b));
    QCOMPARE(got, reply);
    QCOMPARE(port.in_buffer_count(), 0);
    QCOMPARE(port.read_byte(), -1);
}

void TestSerialPort::receive_events_only_while_threshold_is_one() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;
    QSignalSpy events(&port, &SerialPort::receive_event);
    QCOMPARE(port.rthreshold(), 0);

    // The explicit length is needed because the literal contains a zero byte, at which the plain
    // constructor would stop after one byte.
    pty.send(QByteArray("\x41\x00\x41", 3));
    QTRY_COMPARE(port.in_buffer_count(), 3);
    // Gives a late event time to show before the count is checked.
    QTest::qWait(20);
    QCOMPARE(events.count(), 0);

    // Bytes already waiting: the event follows from the event loop, not
    // from inside the call.
    port.set_rthreshold(1);
    QCOMPARE(events.count(), 0);
    QTRY_COMPARE(events.count(), 1);
    // Empties the buffer, so the next event can only stem from the new byte.
    while (port.read_byte() >= 0) {}

    pty.send("\x42");
    QTRY_COMPARE(events.count(), 2);
    QCOMPARE(port.read_byte(), 0x42);

    port.set_rthreshold(0);
    pty.send("\x43");
    QTRY_COMPARE(port.in_buffer_count(), 1);
    QTest::qWait(20);
    QCOMPARE(events.count(), 2);

    // Switching events on and off again before the loop runs raises nothing.
    port.set_rthreshold(1);
    port.set_rthreshold(0);
    QTest::qWait(20);
    QCOMPARE(events.count(), 2);
}

void TestSerialPort::clear_input_drops_waiting_bytes() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;

    pty.send("echo");
    QTRY_COMPARE(port.in_buffer_count(), 4);
    port.clear_input();
    QCOMPARE(port.in_buffer_count(), 0);
    QCOMPARE(port.read_byte(), -1);

    // Bytes still in the driver, not yet taken by the event loop, go too.
    pty.send("noise");
    // Unlike qWait, qSleep does not run the event loop, so the bytes stay in the driver.
    QTest::qSleep(20);
    port.clear_input();
    QTest::qWait(50);
    QCOMPARE(port.in_buffer_count(), 0);

    pty.send("\x41");
    QTRY_COMPARE(port.in_buffer_count(), 1);
    QCOMPARE(port.read_byte(), 0x41);
}

// The echo of a frame comes in while the line settles: it goes as it comes,
// with no receive event, and what comes after the deadline stays.
void TestSerialPort::drops_what_comes_before_a_deadline_still_ahead() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;
    QSignalSpy events(&port, &SerialPort::receive_event);

    pty.send("old");
    QTRY_COMPARE(port.in_buffer_count(), 3);
    const auto deadline = SerialPort::Clock::now() + std::chrono::milliseconds(300);
    port.drop_input_received_before(deadline);
    // Set while the deadline is still ahead, so an event raised by the echo would be counted.
    port.set_rthreshold(1);
    QCOMPARE(port.in_buffer_count(), 0);

    pty.send("echo");
    QTest::qWait(50);
    QCOMPARE(port.in_buffer_count(), 0);
    QCOMPARE(events.count(), 0);

    while (SerialPort::Clock::now() <= deadline) QTest::qWait(10);
    pty.send("\x41");
    QTRY_COMPARE(events.count(), 1);
    QCOMPARE(port.in_buffer_count(), 1);
    QCOMPARE(port.read_byte(), 0x41);
}

void TestSerialPort::out_buffer_counts_what_the_far_end_has_not_taken() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;
    QSignalSpy lost(&port, &SerialPort::port_lost);

    // More than a pseudo-terminal holds while nobody reads the master.
    QByteArray sent;
    // The cast wraps modulo 256, so i = 37 gives 259, stored as 3. As 7 is odd, the pattern
    // repeats only after 256 bytes, and a lost or swapped byte breaks the comparison.
    for (int i = 0; i < 40000; ++i) sent.append(static_cast<char>(i * 7));
    for (char b : sent) port.write_byte(static_cast<quint8>(b));
    QTest::qWait(20);
    QVERIFY(port.out_buffer_count() > 0);
    QVERIFY(port.is_open());  // a full queue is not a vanished device

    // receive() runs the event loop between reads, so the port refills the driver as the master
    // drains it.
    QCOMPARE(pty.receive(sent.size()), sent);
    QTRY_COMPARE(port.out_buffer_count(), 0);

    port.write_byte(0x55);
    port.clear_output();
    QCOMPARE(port.out_buffer_count(), 0);
    QCOMPARE(lost.count(), 0);
}

void TestSerialPort::vanished_far_end_closes_port_once() {
    OpenLine line;
    QVERIFY(line.open());
    auto& [pty, port] = line;
    port.set_rthreshold(1);
    QSignalSpy lost(&port, &SerialPort::port_lost);

    pty.close_master();
    QTRY_VERIFY_WITH_TIMEOUT(!port.is_open(), 1000);
    QTRY_COMPARE(lost.count(), 1);
    QVERIFY2(lost.at(0).at(0).toString().contains(pty.slave()), qPrintable(lost.at(0).at(0).toString()));

    // No storm of errors afterwards: the process sits idle.
    const double before = cpu_seconds();
    QTest::qWait(300);
    // A spinning loop would use close to 0.3 s of processor time in the 300 ms wait, three times
    // the limit.
    QVERIFY2(cpu_seconds() - before < 0.1, "the event loop spins after the far end vanished");
    QCOMPARE(lost.count(), 1);

    QVERIFY_THROWS_EXCEPTION(PortError, port.write_byte(0x45));
    QCOMPARE(port.out_buffer_count(), 0);
    QCOMPARE(port.in_buffer_count(), 0);
    QCOMPARE(port.read_byte(), -1);
}

void TestSerialPort::closes_and_reopens() {
    QtSerialPort port;
    port.set_comm_port(kPort);
    QSignalSpy lost(&port, &SerialPort::port_lost);
    {
        Pty first;
        QCOMPARE(open_error(port), 0);
        port.close();
        QVERIFY(!port.is_open());
        port.close();  // harmless when closed
        QVERIFY_THROWS_EXCEPTION(PortError, port.write_byte(0x45));

        QCOMPARE(open_error(port), 0);  // the same device again
        port.write_byte(0x45);
        QCOMPARE(first.receive(1), QByteArray("\x45"));
        first.close_master();
        // The port reads as closed from the error on; the loss is told from
        // the event loop straight after it. Reopened only once it was told:
        // a reopen first would leave no lost session to tell.
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY(!port.is_open());
    }
    Pty second;  // a new device behind the same port number
    QCOMPARE(open_error(port), 0);
    QCOMPARE(port.device_name(), second.slave());
    port.write_byte(0x53);
    QCOMPARE(second.receive(1), QByteArray("\x53"));
    second.send("\x41");
    QTRY_COMPARE(port.in_buffer_count(), 1);
    QCOMPARE(port.read_byte(), 0x41);
    QCOMPARE(lost.count(), 1);
}

// Creates a QCoreApplication, which supplies the event loop without needing a display.
QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
