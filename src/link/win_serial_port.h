// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The serial port on Windows: the comm-control operations of SerialPort over
// the Win32 communications API, on the device "COMn" itself.
//
// How the operations meet the host:
// - open(): CreateFileW on \\.\COMn for overlapped use, "9600,n,8,1" with no
//   flow control and DTR and RTS raised (SetCommState), no time-outs
//   (SetCommTimeouts), so a read waits for its bytes however long. A port
//   number outside 1..16 or a COM port that is not there is 8002; a port
//   another program holds (Windows opens a COM port for one program at a
//   time) is 8005; every other failure is 8015. open() on an open port does
//   nothing.
// - Receiving: one overlapped ReadFile is always waiting, for the bytes the
//   driver already holds (ClearCommError), or for one byte when it holds none;
//   its completion wakes the event loop through a QWinEventNotifier, the bytes
//   join the port's own input buffer and the next read is started. Nothing
//   polls. in_buffer_count(), read_byte() and clear_input() work on that
//   buffer; clear_input() also empties the driver's queue (PurgeComm).
// - Sending: write_bytes() queues the bytes and starts an overlapped WriteFile
//   of everything queued when none is under way; its completion (noticed by
//   the event loop, or by out_buffer_count()) starts the next.
//   out_buffer_count() is what is queued or being written, and once the
//   write has completed what the driver still holds (cbOutQue).
//   clear_output() aborts the write under way and drops the queue.
// - drop_input_received_before(): the time of each completed read is noted;
//   bytes taken in before the deadline are dropped (input_arrivals.h).
// - set_rthreshold(): see DeviceSerialPort.
// - A read or write that fails (a USB cable pulled, the driver gone) closes
//   the port from the event loop and raises port_lost() once.

#include <QByteArray>
#include <QWinEventNotifier>

#include "link/device_serial_port.h"
#include "link/input_arrivals.h"

namespace tarvex {

class WinSerialPort : public DeviceSerialPort {
    Q_OBJECT
public:
    explicit WinSerialPort(QObject* parent = nullptr);
    explicit WinSerialPort(DeviceResolver resolver, QObject* parent = nullptr);
    ~WinSerialPort() override;

    static std::unique_ptr<WinSerialPort> on_device(const QString& device) {
        return make_on_device<WinSerialPort>(device);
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
    int read_byte() override;
    void drop_input_received_before(Clock::time_point deadline) override;
    QByteArray take_dropped_input() override;

private:
    // One overlapped transfer: its OVERLAPPED block, event and buffer.
    struct Transfer;
    enum class Completion { Pending, Done, Aborted, Failed };

    void open_device(const QString& device);
    void configure_line();
    unsigned long start_read();
    unsigned long start_write();
    Completion collect(Transfer& transfer, bool wait, unsigned long* error = nullptr);
    void on_read_signalled();
    void on_write_signalled();
    void finish_write(Completion completion, unsigned long error);
    void lose_port(unsigned long error);
    void drop_early_input();
    QByteArray dropped_;   // dropped as arrived before the deadline, for the log
    [[noreturn]] void fail(int number, const QString& what) const;
    QString label() const;

    void* handle_ = nullptr;             // the open port's HANDLE, or none
    QString device_;                     // the device of the open port
    bool lost_ = false;                  // the device failed; the close is on its way
    std::unique_ptr<Transfer> reading_;
    std::unique_ptr<Transfer> writing_;
    QWinEventNotifier read_notifier_;
    QWinEventNotifier write_notifier_;
    QByteArray input_;                   // taken in from the driver, not yet read
    QByteArray queued_;                  // handed over, not yet given to the driver
    InputArrivals arrivals_;
};

}  // namespace tarvex
