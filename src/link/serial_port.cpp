// SPDX-License-Identifier: GPL-3.0-or-later
// When a frame has left the port: one look at the output count where that
// is enough, a watch that wakes at the estimated end where it is not.

#include "link/serial_port.h"

#include <algorithm>

namespace tarvex {

namespace {
// The output of a 21-byte frame leaves a 9600-baud line in about 22 ms; a port
// that still holds bytes after this long has stopped sending.
constexpr int kDrainLimitMs = 2000;
}  // namespace

SerialPort::SerialPort(QObject* parent) : QObject(parent)
{
    output_timer_.setSingleShot(true);
    output_timer_.setTimerType(Qt::PreciseTimer);
    connect(&output_timer_, &QTimer::timeout, this, &SerialPort::look_at_output);
}

void SerialPort::send_frame(QByteArrayView bytes)
{
    output_timer_.stop();
    handed_over_ = Clock::now();
    left_by_ = handed_over_;
    write_bytes(bytes);
}

SerialPort::Clock::time_point SerialPort::output_leaves_by()
{
    const Clock::time_point looked = Clock::now();
    const int waiting = is_open() ? out_buffer_count() : 0;
    if (waiting > 0)
        left_by_ = std::max(left_by_, looked + (waiting - 1) * kLineByteTime);
    return left_by_;
}

void SerialPort::watch_output()
{
    drain_clock_.start();
    look_at_output();
}

void SerialPort::look_at_output()
{
    const Clock::time_point looked = Clock::now();
    const int waiting = is_open() ? out_buffer_count() : 0;
    if (waiting > 0 && drain_clock_.elapsed() > kDrainLimitMs) {
        emit output_stalled();
        return;
    }
    const Clock::time_point left = output_leaves_by();
    if (waiting == 0) {
        emit bytes_left(left);
        return;
    }
    // A port still sending at the estimated end (slower than its count said)
    // moves the end on.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left - looked);
    output_timer_.start(int(std::max<qint64>(wait.count(), 1)));
}

}  // namespace tarvex
