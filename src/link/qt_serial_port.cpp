// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/qt_serial_port.h"

#include <QFile>
#include <QMetaObject>

#include <algorithm>
#include <climits>
#include <utility>

#include "link/device_holders.h"
#include "link/port_access.h"
#include "link/port_map.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#elif defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

namespace tarvex {

namespace {

// How many failing reads or writes within one second count as a storm even
// when the device still looks present; a working port never fails this often.
constexpr int kErrorStormCount = 50;
constexpr qint64 kErrorStormWindowMs = 1000;

// QSerialPort's native handle: a file descriptor, or a HANDLE on Windows.
using PortHandle = decltype(std::declval<const QSerialPort&>().handle());

int error_number_for(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return kErrorNoSuchPort;
    case QSerialPort::PermissionError: return kErrorPortInUse;
    default: return kErrorPortOther;
    }
}

bool is_link_failure(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError
        || error == QSerialPort::WriteError;
}

#ifdef Q_OS_UNIX

QString system_error_text(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A look at the device before Qt opens it, for what Qt does not tell: a
// device node with no hardware behind it, and a device another program holds
// with TIOCEXCL (which does not stop root from opening it) or with flock().
// The probe's descriptor stays open until Qt has opened its own, so the line
// never sees a last close (a hang-up) in between.
class DeviceProbe {
public:
    explicit DeviceProbe(const QString& device)
        : device_(device),
          fd_(::open(QFile::encodeName(device).constData(),
                     O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)),
          open_error_(fd_ < 0 ? errno : 0) {}
    ~DeviceProbe() {
        if (fd_ >= 0) ::close(fd_);
    }
    DeviceProbe(const DeviceProbe&) = delete;
    DeviceProbe& operator=(const DeviceProbe&) = delete;

    // No such device: no device node, or a node with no hardware behind it.
    bool missing() const {
        return open_error_ == ENOENT || open_error_ == ENODEV || open_error_ == ENXIO;
    }
    // The device is there, but this user may not open it.
    bool denied() const { return open_error_ == EACCES || open_error_ == EPERM; }
    QString open_error_text() const { return system_error_text(open_error_); }

    // Why another program counts as holding the device; empty when none does.
    // An exclusive-use mark that no running program stands behind is cleared.
    QString holder() {
        // Only root opens a device marked for exclusive use; anyone else is
        // refused with EBUSY, and can look for the holder by the device's name.
        if (open_error_ == EBUSY) {
            const std::optional<QString> holder = device_path_holder(device_);
            return holder ? QStringLiteral("another program holds it (%1)").arg(*holder)
                          : QStringLiteral("another program holds it");
        }
        if (fd_ < 0) return {};
#ifdef TIOCGEXCL
        int exclusive = 0;
        if (::ioctl(fd_, TIOCGEXCL, &exclusive) == 0 && exclusive) {
            if (const std::optional<QString> holder = device_holder(fd_))
                return QStringLiteral("another program holds it (exclusive use by %1)").arg(*holder);
            // Left by a program that has ended (a pseudo-terminal keeps the
            // mark while its far end lives): nobody is using the port.
            ::ioctl(fd_, TIOCNXCL);
        }
#endif
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) return {};
            const std::optional<QString> holder = device_holder(fd_);
            return holder ? QStringLiteral("another program has locked it (%1)").arg(*holder)
                          : QStringLiteral("another program has locked it");
        }
        ::flock(fd_, LOCK_UN);
        return {};
    }

private:
    QString device_;
    int fd_;
    int open_error_;
};

// Holds the open port against other programs that honour flock().
bool lock_device(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

int driver_output_queue(PortHandle fd) {
    int queued = 0;
    return ::ioctl(fd, TIOCOUTQ, &queued) == 0 ? std::max(queued, 0) : 0;
}

// Hands as much of `bytes` as the driver takes now straight to it and gives
// how much it took: none when it takes nothing now or the write fails (the
// QSerialPort path that follows then meets the same condition and reports it).
qsizetype write_to_driver(PortHandle fd, QByteArrayView bytes) {
    for (;;) {
        const ssize_t written = ::write(fd, bytes.data(), static_cast<size_t>(bytes.size()));
        if (written >= 0) return written;
        if (errno != EINTR) return 0;
    }
}

// A hung-up line: the far end of a pseudo-terminal closed, a USB device gone.
bool line_hung_up(PortHandle fd) {
    pollfd probe{fd, 0, 0};
    return ::poll(&probe, 1, 0) == 1 && (probe.revents & (POLLHUP | POLLERR | POLLNVAL));
}

#elif defined(Q_OS_WIN)

// The driver's output queue, as the comm control reports it.
int driver_output_queue(PortHandle handle) {
    COMSTAT status{};
    DWORD errors = 0;
    return ::ClearCommError(handle, &errors, &status) ? static_cast<int>(status.cbOutQue) : 0;
}
// Windows raises these errors only for a device that has really failed.
bool line_hung_up(PortHandle) { return true; }

#endif

}  // namespace

QtSerialPort::QtSerialPort(QObject* parent) : QtSerialPort(device_for_port, parent) {}

QtSerialPort::QtSerialPort(DeviceResolver resolver, QObject* parent)
    : DeviceSerialPort(std::move(resolver), parent) {
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::on_ready_read);
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::on_error);
}

QtSerialPort::~QtSerialPort() { close(); }

QString QtSerialPort::label(const QString& device) const {
    if (named_by_device_) return resolver_(comm_port_);
    return device.isEmpty() ? QStringLiteral("COM%1").arg(comm_port_)
                            : QStringLiteral("COM%1 (%2)").arg(comm_port_).arg(device);
}

void QtSerialPort::fail(int number, const QString& device, const QString& what) const {
    throw PortError(number, QStringLiteral("%1: %2").arg(label(device), what));
}

void QtSerialPort::open() {
    if (is_open()) return;
    if (port_.isOpen()) close();  // a lost port whose close is still on its way
    if (comm_port_ < kFirstPortNumber || comm_port_ > kLastPortNumber)
        fail(kErrorNoSuchPort, {}, QStringLiteral("there is no such port; ports run from COM%1 to COM%2")
                                       .arg(kFirstPortNumber).arg(kLastPortNumber));
    const QString device = resolver_(comm_port_);
    if (device.isEmpty())
        fail(kErrorNoSuchPort, {}, QStringLiteral("no serial device is connected as this port "
                                                  "(TARVEX_COM%1 can name one)").arg(comm_port_));
    open_device(device);
    device_ = device;
    ++session_;
    arrivals_.forget();
    lost_ = false;
    recent_errors_ = 0;
}

void QtSerialPort::open_device(const QString& device) {
#ifdef Q_OS_UNIX
    DeviceProbe probe(device);
    if (probe.missing()) fail(kErrorNoSuchPort, device, probe.open_error_text());
    if (probe.denied()) fail(kErrorPortNoPermission, device, permission_problem());
    const QString holder = probe.holder();
    if (!holder.isEmpty()) fail(kErrorPortInUse, device, holder);
#endif
    port_.setPortName(device);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.clearError();
    if (!port_.open(QIODevice::ReadWrite))
        fail(error_number_for(port_.error()), device, port_.errorString());
#ifdef Q_OS_UNIX
    if (!lock_device(port_.handle())) {
        port_.close();
        fail(kErrorPortInUse, device, QStringLiteral("another program has locked it"));
    }
#endif
}

void QtSerialPort::close() {
    lost_ = false;
    if (!port_.isOpen()) return;
    port_.close();
    device_.clear();
}

bool QtSerialPort::is_open() const { return port_.isOpen() && !lost_; }

QString QtSerialPort::device_name() const {
    return port_.isOpen() ? device_ : resolver_(comm_port_);
}

void QtSerialPort::write_byte(quint8 byte) {
    const char c = static_cast<char>(byte);
    write_bytes(QByteArrayView(&c, 1));
}

void QtSerialPort::write_bytes(QByteArrayView bytes) {
    if (!is_open()) fail(kErrorPortOther, device_, QStringLiteral("the port is not open"));
    if (bytes.isEmpty()) return;
#ifdef Q_OS_UNIX
    // With nothing of its own still queued, the frame goes to the driver at
    // once through the port's handle. QSerialPort would switch its write
    // notifier on and off around that same one write, and under the GLib
    // event loop each switch wakes the loop: twice a frame on every port,
    // which with many radios at once costs more than the frames themselves.
    if (port_.bytesToWrite() == 0) bytes = bytes.sliced(write_to_driver(port_.handle(), bytes));
    if (bytes.isEmpty()) return;
#endif
    if (port_.write(bytes.data(), bytes.size()) != bytes.size())
        fail(kErrorPortOther, device_, port_.errorString());
    // QSerialPort only buffers; flush() hands the buffer to the driver now
    // with one non-blocking write. What the driver cannot take yet stays
    // counted in out_buffer_count() and goes out from the event loop.
    flushing_ = true;
    port_.flush();
    flushing_ = false;
    if (lost_) fail(kErrorPortOther, device_, QStringLiteral("the device has gone"));
}

int QtSerialPort::out_buffer_count() {
    if (!is_open()) return 0;
    const qint64 pending = port_.bytesToWrite() + driver_output_queue(port_.handle());
    return static_cast<int>(std::min<qint64>(pending, INT_MAX));
}

void QtSerialPort::clear_output() {
    // Drops QSerialPort's buffer and the driver's queue (tcflush TCOFLUSH).
    if (is_open()) port_.clear(QSerialPort::Output);
}

void QtSerialPort::clear_both() {
    // Both buffers and both of the driver's queues (one tcflush TCIOFLUSH).
    if (is_open()) port_.clear(QSerialPort::AllDirections);
    arrivals_.forget();
}

int QtSerialPort::in_buffer_count() {
    if (!is_open()) return 0;
    return static_cast<int>(std::min<qint64>(port_.bytesAvailable(), INT_MAX));
}

void QtSerialPort::clear_input() {
    // Drops QSerialPort's buffer and what the driver still holds (tcflush TCIFLUSH).
    if (is_open()) port_.clear(QSerialPort::Input);
    arrivals_.forget();
}

int QtSerialPort::read_byte() {
    char c = 0;
    if (!is_open() || !port_.getChar(&c)) return -1;
    arrivals_.consumed(1);
    return static_cast<quint8>(c);
}

void QtSerialPort::drop_input_received_before(Clock::time_point deadline) {
    if (!is_open()) return;
    arrivals_.drop_before(deadline);
    drop_early_input();
}

void QtSerialPort::drop_early_input() {
    const qint64 dropping = arrivals_.due_to_drop(port_.bytesAvailable());
    if (dropping <= 0) return;
    // Kept for the log, within reason: a line of noise need not fill the memory.
    constexpr qsizetype kKeptAtMost = 4096;
    const QByteArray bytes = port_.read(dropping);
    arrivals_.consumed(bytes.size());
    if (dropped_.size() < kKeptAtMost) dropped_.append(bytes.left(kKeptAtMost - dropped_.size()));
}

QByteArray QtSerialPort::take_dropped_input() {
    return std::exchange(dropped_, {});
}

void QtSerialPort::on_ready_read() {
    arrivals_.taken_in(port_.bytesAvailable());
    drop_early_input();
    raise_receive_event_if_due();
}

void QtSerialPort::on_error(QSerialPort::SerialPortError error) {
    if (!is_open() || !is_link_failure(error)) return;
    // A hung-up line means the far end has gone. So does a storm of failures
    // from the event loop. A write_byte() into a full output queue reports a
    // resource error too (EAGAIN): that one passes, the byte stays queued.
    if (!line_hung_up(port_.handle())) {
        if (flushing_) return;
        if (!error_storm_timer_.isValid() || error_storm_timer_.elapsed() > kErrorStormWindowMs) {
            error_storm_timer_.start();
            recent_errors_ = 0;
        }
        if (++recent_errors_ < kErrorStormCount) return;
    }
    lost_ = true;
    const QString reason = QStringLiteral("%1: the device has gone (%2)").arg(label(device_), port_.errorString());
    // Closing inside QSerialPort's own error report would pull its notifier
    // out from under it: close from the event loop, straight after.
    QMetaObject::invokeMethod(
        this, [this, session = session_, reason] { lose_port(session, reason); },
        Qt::QueuedConnection);
}

void QtSerialPort::lose_port(quint64 session, const QString& reason) {
    if (session != session_ || !lost_) return;  // closed or reopened meanwhile
    port_.clear(QSerialPort::AllDirections);  // nothing can drain to a vanished device
    close();
    emit port_lost(reason);
}

}  // namespace tarvex
