// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial port as the link uses it: the handful of operations of a classic
// comm control (open on a port number, write one byte, buffer counts and
// clearing, receive events switched on and off), behind one small interface.
// The product's backend is QSerialPort (qt_serial_port.h).

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <stdexcept>

namespace tarvex {

// One byte on the line at the fixed 9600 baud: 10 bit times (start bit, 8
// data bits, stop bit).
constexpr std::chrono::nanoseconds kLineByteTime{10'000'000'000LL / 9600};

// Error numbers of a failed port operation.
constexpr int kErrorNoSuchPort = 8002;     // invalid port number: the port does not exist
constexpr int kErrorPortInUse = 8005;      // port already open: another program holds it
constexpr int kErrorPortOther = 8015;      // any other failure
// Not a comm-control number: the device is there, but this user may not use
// it (port_access.h says why and what helps).
constexpr int kErrorPortNoPermission = 8070;

class PortError : public std::runtime_error {
public:
    PortError(int number, const QString& detail)
        : std::runtime_error(detail.toStdString()), number_(number), detail_(detail) {}
    int number() const { return number_; }
    QString detail() const { return detail_; }
private:
    int number_;
    QString detail_;
};

class SerialPort : public QObject {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override = default;

    // CommPort: the port number 1..16 used by the next open().
    virtual void set_comm_port(int number) = 0;
    virtual int comm_port() const = 0;
    // PortOpen = true, with the fixed line settings "9600,n,8,1" in binary mode.
    // Throws PortError.
    virtual void open() = 0;
    // PortOpen = false. Harmless on a closed port.
    virtual void close() = 0;
    virtual bool is_open() const = 0;
    // The host device that the current port number maps to ("/dev/ttyUSB0").
    virtual QString device_name() const = 0;

    // Output with a one-byte array. Throws PortError when the port is closed or fails.
    virtual void write_byte(quint8 byte) = 0;
    // A whole frame: the same bytes in the same order as write_byte() one by
    // one, but handed to the driver together, so that a frame costs the
    // program one system call rather than one per byte.
    virtual void write_bytes(QByteArrayView bytes)
    {
        for (const char byte : bytes)
            write_byte(static_cast<quint8>(byte));
    }
    // OutBufferCount: bytes handed over but not yet on the wire, the driver's
    // queue included. clear_output() is OutBufferCount = 0.
    virtual int out_buffer_count() = 0;
    virtual void clear_output() = 0;

    // InBufferCount and InBufferCount = 0.
    virtual int in_buffer_count() = 0;
    virtual void clear_input() = 0;
    // OutBufferCount = 0 and InBufferCount = 0 together, as before every
    // frame: a port that can empty both queues at once does it in one
    // system call.
    virtual void clear_both()
    {
        clear_output();
        clear_input();
    }
    // Input with InputLen 1: the next received byte, or -1 when none is waiting.
    virtual int read_byte() = 0;
    // Drops the received bytes that arrive before `deadline`, and only those:
    // the bytes already in and, while the deadline is still ahead, those that
    // come in until then, as they come, with no receive event for them.
    // A port knows a byte's arrival no better than the moment the
    // program took it in from the driver, which on a busy machine can be late:
    // a byte may then count as later than it was, never as earlier. So what
    // arrives after the deadline is never dropped, however late this is called.
    virtual void drop_input_received_before(Clock::time_point deadline) = 0;
    // The bytes dropped so, since the last call, for the link log (a port
    // that keeps none gives nothing).
    virtual QByteArray take_dropped_input() { return {}; }

    // RThreshold: 0 no receive events, 1 an event whenever bytes are waiting.
    virtual void set_rthreshold(int value) = 0;
    virtual int rthreshold() const = 0;

    // --- when a frame has left ----------------------------------------------
    // Hands a frame to the port (write_bytes) and notes the moment.
    void send_frame(QByteArrayView bytes);
    // The earliest moment the frame handed over last can have left the
    // line, from one look at what the port still holds: at 9600 baud each
    // byte takes 10 bit times, and of the bytes counted the first may already
    // be on its way. A lower bound, even when this thread looks late (a busy
    // machine) or the adapter holds bytes it does not count.
    Clock::time_point output_leaves_by();
    // From now on the port looks after the frame handed over last and raises
    // bytes_left once it has left the line (output_stalled when the port
    // still holds bytes after two seconds: it has stopped sending). It looks
    // at the estimated end, not every millisecond: one wake-up per frame.
    void watch_output();

signals:
    // Everything handed over has left the line, the last byte at `left_at`
    // (the estimate of output_leaves_by, never earlier than it was).
    void bytes_left(std::chrono::steady_clock::time_point left_at);
    void output_stalled();
    // OnComm with CommEvent 2: bytes are waiting and RThreshold is 1.
    void receive_event();
    // The far end vanished (a cable pulled, a pseudo-terminal closed): the
    // port has already been closed when this is raised.
    void port_lost(const QString& reason);

private:
    void look_at_output();
    Clock::time_point handed_over_{};   // when the last frame was handed over
    Clock::time_point left_by_{};       // the latest estimate of its end on the line
    QTimer output_timer_;
    QElapsedTimer drain_clock_;
};

}  // namespace tarvex
