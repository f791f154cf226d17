// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/win_serial_port.h"

#include <QMetaObject>

#include <qt_windows.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "link/port_map.h"

namespace tarvex {

namespace {

// The most one read takes from the driver at a time.
constexpr DWORD kReadChunk = 4096;

HANDLE native(void* handle) { return static_cast<HANDLE>(handle); }

QString system_error_text(DWORD error) { return qt_error_string(static_cast<int>(error)); }

int error_number_for_open(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return kErrorNoSuchPort;
    // Windows gives a COM port to one program at a time and refuses the next.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return kErrorPortInUse;
    default:
        return kErrorPortOther;
    }
}

// The bytes the driver has received and not yet handed over, and those it
// still has to send.
COMSTAT line_status(HANDLE handle) {
    COMSTAT status{};
    DWORD errors = 0;
    if (!::ClearCommError(handle, &errors, &status)) return COMSTAT{};
    return status;
}

}  // namespace

struct WinSerialPort::Transfer {
    Transfer() { overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~Transfer() { ::CloseHandle(overlapped.hEvent); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Ready for the next transfer: ReadFile and WriteFile want a zeroed block.
    void restart() {
        const HANDLE event = overlapped.hEvent;
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event;
        pending = true;
    }

    OVERLAPPED overlapped{};
    QByteArray buffer;      // what the driver reads into or writes from while pending
    DWORD done = 0;         // bytes moved by the last completed transfer
    bool pending = false;
};

WinSerialPort::WinSerialPort(QObject* parent) : WinSerialPort(device_for_port, parent) {}

WinSerialPort::WinSerialPort(DeviceResolver resolver, QObject* parent)
    : DeviceSerialPort(std::move(resolver), parent),
      reading_(std::make_unique<Transfer>()),
      writing_(std::make_unique<Transfer>()),
      read_notifier_(reading_->overlapped.hEvent),
      write_notifier_(writing_->overlapped.hEvent) {
    read_notifier_.setEnabled(false);
    write_notifier_.setEnabled(false);
    connect(&read_notifier_, &QWinEventNotifier::activated, this, &WinSerialPort::on_read_signalled);
    connect(&write_notifier_, &QWinEventNotifier::activated, this, &WinSerialPort::on_write_signalled);
}

WinSerialPort::~WinSerialPort() { close(); }

QString WinSerialPort::label() const {
    const QString device = device_.isEmpty() ? resolver_(comm_port_) : device_;
    const QString number = QStringLiteral("COM%1").arg(comm_port_);
    if (named_by_device_ || device.isEmpty() || device.compare(number, Qt::CaseInsensitive) == 0)
        return named_by_device_ ? device : number;
    return QStringLiteral("%1 (%2)").arg(number, device);
}

void WinSerialPort::fail(int number, const QString& what) const {
    throw PortError(number, QStringLiteral("%1: %2").arg(label(), what));
}

void WinSerialPort::open() {
    if (is_open()) return;
    if (handle_) close();  // a lost port whose close is still on its way
    if (comm_port_ < kFirstPortNumber || comm_port_ > kLastPortNumber)
        fail(kErrorNoSuchPort, QStringLiteral("there is no such port; ports run from COM%1 to COM%2")
                                   .arg(kFirstPortNumber).arg(kLastPortNumber));
    const QString device = resolver_(comm_port_);
    if (device.isEmpty()) fail(kErrorNoSuchPort, QStringLiteral("there is no such port"));
    open_device(device);
    ++session_;
    lost_ = false;
    input_.clear();
    queued_.clear();
    arrivals_.forget();
    read_notifier_.setEnabled(true);
    write_notifier_.setEnabled(true);
    if (const DWORD error = start_read()) {
        const QString why = system_error_text(error);
        close();
        fail(kErrorPortOther, why);
    }
}

void WinSerialPort::open_device(const QString& device) {
    // "COM10" and above are reached only through the device namespace.
    const QString path = device.startsWith(QLatin1String("\\\\.\\")) ? device
                                                                     : QLatin1String("\\\\.\\") + device;
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
                                        GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        const int number = error_number_for_open(error);
        fail(number, number == kErrorPortInUse ? QStringLiteral("another program holds it")
                                               : system_error_text(error));
    }
    handle_ = handle;
    device_ = device;
    configure_line();
}

void WinSerialPort::configure_line() {
    DCB line{};
    line.DCBlength = sizeof line;
    COMMTIMEOUTS timeouts{};  // all zero: a read waits until it has its bytes
    const bool configured = ::GetCommState(native(handle_), &line) && [&] {
        line.BaudRate = CBR_9600;
        line.ByteSize = 8;
        line.Parity = NOPARITY;
        line.StopBits = ONESTOPBIT;
        line.fBinary = TRUE;
        line.fParity = FALSE;
        line.fOutxCtsFlow = FALSE;
        line.fOutxDsrFlow = FALSE;
        line.fDtrControl = DTR_CONTROL_ENABLE;
        line.fDsrSensitivity = FALSE;
        line.fOutX = FALSE;
        line.fInX = FALSE;
        line.fErrorChar = FALSE;
        line.fNull = FALSE;
        line.fRtsControl = RTS_CONTROL_ENABLE;
        line.fAbortOnError = FALSE;
        return ::SetCommState(native(handle_), &line) && ::SetCommTimeouts(native(handle_), &timeouts);
    }();
    if (!configured) {
        const QString why = system_error_text(::GetLastError());
        close();
        fail(kErrorPortOther, QStringLiteral("the line cannot be set to 9600,n,8,1 (%1)").arg(why));
    }
}

void WinSerialPort::close() {
    lost_ = false;
    read_notifier_.setEnabled(false);
    write_notifier_.setEnabled(false);
    if (!handle_) return;
    // The driver must be done with the buffers before they go.
    ::CancelIoEx(native(handle_), nullptr);
    for (Transfer* transfer : {reading_.get(), writing_.get()})
        if (transfer->pending) collect(*transfer, true);
    ::CloseHandle(native(handle_));
    handle_ = nullptr;
    device_.clear();
    input_.clear();
    queued_.clear();
    arrivals_.forget();
}

bool WinSerialPort::is_open() const { return handle_ && !lost_; }

QString WinSerialPort::device_name() const { return handle_ ? device_ : resolver_(comm_port_); }

WinSerialPort::Completion WinSerialPort::collect(Transfer& transfer, bool wait, unsigned long* error) {
    if (!transfer.pending) return Completion::Done;
    const bool done =
        ::GetOverlappedResult(native(handle_), &transfer.overlapped, &transfer.done, wait ? TRUE : FALSE);
    const DWORD why = done ? ERROR_SUCCESS : ::GetLastError();
    if (why == ERROR_IO_INCOMPLETE) return Completion::Pending;
    // The event stays set until the next transfer starts; unset, it would
    // wake the notifier again and again.
    ::ResetEvent(transfer.overlapped.hEvent);
    transfer.pending = false;
    if (done) return Completion::Done;
    transfer.done = 0;
    if (error) *error = why;
    return why == ERROR_OPERATION_ABORTED ? Completion::Aborted : Completion::Failed;
}

// Zero when the read is under way, else the reason it could not start.
unsigned long WinSerialPort::start_read() {
    if (!handle_ || reading_->pending) return 0;
    // What the driver holds comes back at once; with nothing there the read
    // waits for the next byte.
    const DWORD waiting = line_status(native(handle_)).cbInQue;
    const DWORD size = std::clamp<DWORD>(waiting, 1, kReadChunk);
    reading_->buffer.resize(size);
    reading_->restart();
    if (!::ReadFile(native(handle_), reading_->buffer.data(), size, nullptr, &reading_->overlapped)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_IO_PENDING) {
            reading_->pending = false;
            return error;
        }
    }
    return 0;
}

void WinSerialPort::on_read_signalled() {
    if (!is_open() || !reading_->pending) return;
    unsigned long error = 0;
    const Completion completion = collect(*reading_, false, &error);
    if (completion == Completion::Pending) return;
    // No time-outs are set, so a read ends with bytes or not at all: one that
    // ends empty or fails has lost its device.
    if (completion == Completion::Failed || (completion == Completion::Done && reading_->done == 0)) {
        lose_port(error);
        return;
    }
    if (completion == Completion::Done) {
        input_.append(reading_->buffer.constData(), static_cast<qsizetype>(reading_->done));
        arrivals_.taken_in(input_.size());
        drop_early_input();
    }
    if (const DWORD failure = start_read()) {
        lose_port(failure);
        return;
    }
    raise_receive_event_if_due();
}

void WinSerialPort::write_byte(quint8 byte) {
    const char c = static_cast<char>(byte);
    write_bytes(QByteArrayView(&c, 1));
}

void WinSerialPort::write_bytes(QByteArrayView bytes) {
    if (!is_open()) fail(kErrorPortOther, QStringLiteral("the port is not open"));
    if (bytes.isEmpty()) return;
    queued_.append(bytes.data(), bytes.size());
    if (const DWORD error = start_write()) fail(kErrorPortOther, system_error_text(error));
}

// Zero when the queue is on its way (or empty), else the reason it is not.
unsigned long WinSerialPort::start_write() {
    if (!handle_ || writing_->pending || queued_.isEmpty()) return 0;
    writing_->buffer = std::exchange(queued_, QByteArray());
    writing_->restart();
    if (!::WriteFile(native(handle_), writing_->buffer.constData(),
                     static_cast<DWORD>(writing_->buffer.size()), nullptr, &writing_->overlapped)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_IO_PENDING) {
            writing_->pending = false;
            queued_.prepend(writing_->buffer);
            writing_->buffer.clear();
            return error;
        }
    }
    return 0;
}

void WinSerialPort::on_write_signalled() {
    if (!is_open() || !writing_->pending) return;
    unsigned long error = 0;
    const Completion completion = collect(*writing_, false, &error);
    if (completion != Completion::Pending) finish_write(completion, error);
}

void WinSerialPort::finish_write(Completion completion, unsigned long error) {
    if (completion == Completion::Failed) {
        lose_port(error);
        return;
    }
    // A write ends early only when aborted; what it left goes out next.
    if (completion == Completion::Done && writing_->done < static_cast<DWORD>(writing_->buffer.size()))
        queued_.prepend(writing_->buffer.mid(static_cast<qsizetype>(writing_->done)));
    writing_->buffer.clear();
    if (const DWORD failure = start_write()) lose_port(failure);
}

int WinSerialPort::out_buffer_count() {
    if (!is_open()) return 0;
    // The link asks while it waits for the line to drain: a write that has
    // completed meanwhile is noted now, without waiting for the event loop.
    if (writing_->pending) {
        const Completion completion = collect(*writing_, false);
        if (completion == Completion::Done) finish_write(completion, 0);
    }
    if (!is_open()) return 0;
    const qint64 in_driver = writing_->pending ? writing_->buffer.size()
                                               : line_status(native(handle_)).cbOutQue;
    return static_cast<int>(std::min<qint64>(queued_.size() + in_driver, INT_MAX));
}

void WinSerialPort::clear_output() {
    if (!is_open()) return;
    queued_.clear();
    ::PurgeComm(native(handle_), PURGE_TXABORT | PURGE_TXCLEAR);
    if (writing_->pending) collect(*writing_, true);
    writing_->buffer.clear();
}

int WinSerialPort::in_buffer_count() {
    if (!is_open()) return 0;
    return static_cast<int>(std::min<qint64>(input_.size(), INT_MAX));
}

void WinSerialPort::clear_input() {
    if (is_open()) {
        ::PurgeComm(native(handle_), PURGE_RXCLEAR);
        // A read that completed without the event loop hearing of it yet
        // holds bytes from before the clear: they go too.
        if (collect(*reading_, false) != Completion::Pending)
            if (const DWORD error = start_read()) lose_port(error);
    }
    input_.clear();
    arrivals_.forget();
}

int WinSerialPort::read_byte() {
    if (!is_open() || input_.isEmpty()) return -1;
    const auto byte = static_cast<quint8>(input_.at(0));
    input_.remove(0, 1);
    arrivals_.consumed(1);
    return byte;
}

void WinSerialPort::drop_input_received_before(Clock::time_point deadline) {
    if (!is_open()) return;
    arrivals_.drop_before(deadline);
    drop_early_input();
}

void WinSerialPort::drop_early_input() {
    const qint64 dropping = arrivals_.due_to_drop(input_.size());
    if (dropping <= 0) return;
    constexpr qsizetype kKeptAtMost = 4096;
    if (dropped_.size() < kKeptAtMost) dropped_.append(input_.left(std::min<qsizetype>(dropping, kKeptAtMost - dropped_.size())));
    input_.remove(0, dropping);
    arrivals_.consumed(dropping);
}

QByteArray WinSerialPort::take_dropped_input() {
    return std::exchange(dropped_, {});
}

void WinSerialPort::lose_port(unsigned long error) {
    if (lost_ || !handle_) return;
    lost_ = true;
    const QString reason = QStringLiteral("%1: the device has gone (%2)")
                               .arg(label(), error ? system_error_text(error)
                                                   : QStringLiteral("the line was closed"));
    // Closing here could pull a notifier out from under its own signal:
    // close from the event loop, straight after.
    QMetaObject::invokeMethod(
        this,
        [this, session = session_, reason] {
            if (session != session_ || !lost_) return;  // closed or reopened meanwhile
            close();
            emit port_lost(reason);
        },
        Qt::QueuedConnection);
}

}  // namespace tarvex
