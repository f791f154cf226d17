// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product's serial port: the comm-control operations of SerialPort over
// QSerialPort, on the device that port_map.h assigns to the port number.
//
// How the operations meet the host:
// - open(): "9600,n,8,1", no flow control, DTR and RTS left as the driver
//   sets them. A port number outside 1..16, a number no device maps to, or a
//   device that is not there is 8002. A device another program holds is 8005:
//   another QSerialPort (Qt's lock file), a program that set TIOCEXCL (seen
//   even by root, who may open such a device anyway), or a program holding an
//   flock() on it; the message names that program where /proc shows it. A
//   device this user may not open (EACCES, EPERM) is kErrorPortNoPermission,
//   with the fix in its message. Every other failure is 8015.
//   While open, the port keeps TIOCEXCL (set by Qt) and an flock() of its own,
//   so other programs see it as busy. open() on an open port does nothing.
// - write_byte(), write_bytes(): the bytes go to the driver at once (QSerialPort::flush()
//   does one non-blocking write of its buffer); whatever the driver cannot
//   take yet stays in QSerialPort's buffer and is sent by the event loop.
// - out_buffer_count(): QSerialPort's unsent bytes plus the driver's output
//   queue (TIOCOUTQ). On a real UART the driver still holds bytes for about a
//   millisecond each at 9600 baud. A Linux pseudo-terminal has no output
//   queue: TIOCOUTQ on the slave is always 0, because a byte written to the
//   slave lands at once in the master's input, read or not. There the count
//   is QSerialPort's own unsent bytes alone, which are more than zero only
//   while the far end has stopped reading and the pseudo-terminal is full.
//   Nothing here ever blocks in tcdrain(): the link polls this count with
//   short waits that let the event loop (and a simulated radio living in it)
//   run.
// - in_buffer_count(), read_byte(), clear_input(): over the bytes QSerialPort
//   has taken from the driver. Bytes still in the driver arrive with the next
//   readyRead; clear_input() discards those too.
// - drop_input_received_before(): every readyRead notes the time and how many
//   bytes had been taken in by then; the bytes taken in before the deadline
//   are dropped, now and at every readyRead until the deadline has passed.
//   Bytes still in the driver, or taken in without a readyRead of their own,
//   count as arrived late and stay.
// - set_rthreshold(): with 1, receive_event() follows every arrival of bytes,
//   and is also raised (from the event loop, never from inside the call) when
//   bytes are already waiting as the threshold is set. With 0 nothing is raised.
// - Counts and reads on a closed port give 0 and -1 and clears do nothing;
//   write_byte() on a closed port throws 8015.
// - A far end that vanishes (a USB cable pulled, a pseudo-terminal master
//   closed) makes QSerialPort report a resource or read error again and again
//   for as long as the device stays open. The first such error on a hung-up
//   line (or the 50th within a second on a line that still looks present)
//   closes the port, from the event loop just after the error, dropping what
//   was still to be sent, and raises port_lost() once. is_open() is false
//   from that error on. A write into a full output queue reports a resource
//   error too (EAGAIN); that one is not a lost device.

#include <QElapsedTimer>
#include <QSerialPort>

#include "link/device_serial_port.h"
#include "link/input_arrivals.h"

namespace tarvex {

class QtSerialPort : public DeviceSerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(QObject* parent = nullptr);
    explicit QtSerialPort(DeviceResolver resolver, QObject* parent = nullptr);
    ~QtSerialPort() override;

    // A port on one device named outright (the command-line tool's --port
    // /dev/ttyUSB0).
    static std::unique_ptr<QtSerialPort> on_device(const QString& device) {
        return make_on_device<QtSerialPort>(device);
    }

    void open() override;
    void close() override;
    bool is_open() const override;
    QString device_name() const override;

    void write_byte(quint8 byte) override;
    void write_bytes(QByteArrayView bytes) override;
    int out_buffer_count() override;
    void clear_output() override;

    int in_buffer_count() override;
    void clear_input() override;
    void clear_both() override;
    int read_byte() override;
    void drop_input_received_before(Clock::time_point deadline) override;
    QByteArray take_dropped_input() override;

private:
    void open_device(const QString& device);
    void on_ready_read();
    void on_error(QSerialPort::SerialPortError error);
    void lose_port(quint64 session, const QString& reason);
    void drop_early_input();
    [[noreturn]] void fail(int number, const QString& device, const QString& what) const;
    // How messages name the port: "COM3 (/dev/ttyUSB0)", or the device alone.
    QString label(const QString& device) const;

    QSerialPort port_;
    QString device_;                     // the device of the open port
    bool lost_ = false;                  // the far end vanished; the close is on its way
    QElapsedTimer error_storm_timer_;    // failures counted per second, see on_error()
    int recent_errors_ = 0;
    bool flushing_ = false;              // inside write_byte()'s hand-over to the driver

    // When the bytes QSerialPort holds came in: noted at each readyRead.
    InputArrivals arrivals_;
    QByteArray dropped_;                 // dropped as arrived before the deadline, for the log
};

}  // namespace tarvex
