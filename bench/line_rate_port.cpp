// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_rate_port.h"

#include <algorithm>

#include "link/receiver.h"

namespace tarvex::bench {

// Passes bytes to the wrapped port at once, while a clock works out when a paced line would have
// finished sending them. Written bytes feed one frame counter; bytes read feed a second one and
// the reply counter.
void FrameCounter::feed(quint8 byte)
{
    ++bytes_;
    if (remaining_ == -1) {
        remaining_ = -2;
    } else if (remaining_ == -2) {
        // Length 3 gives 4 bytes to go, and the fourth closes the frame; length 0 still waits for
        // its checksum.
        remaining_ = byte + 1;   // the payload and the checksum
    } else if (--remaining_ == 0) {
        ++frames_;
        remaining_ = -1;
    }
}

void ReplyCounter::feed(quint8 byte)
{
    if (receive_byte(state_, byte).accepted)
        ++accepted_;
}

LineRateSerialPort::LineRateSerialPort(std::unique_ptr<SerialPort> port, bool pace, QObject* parent)
    : SerialPort(parent), port_(std::move(port)), pace_(pace)
{
    clock_.start();
    connect(port_.get(), &SerialPort::receive_event, this, &SerialPort::receive_event);
    connect(port_.get(), &SerialPort::port_lost, this, &SerialPort::port_lost);
}

void LineRateSerialPort::reset_counts()
{
    // The line's timing is left alone: bytes still waiting stay waiting.
    sent_ = FrameCounter();
    received_ = FrameCounter();
    replies_ = ReplyCounter();
}

void LineRateSerialPort::close()
{
    clear_output();
    port_->close();
}

void LineRateSerialPort::write_byte(quint8 byte)
{
    const char c = char(byte);
    write_bytes(QByteArrayView(&c, 1));
}

void LineRateSerialPort::write_bytes(QByteArrayView bytes)
{
    port_->write_bytes(bytes);
    // The bytes start when the line is free and occupy it for 10 bit times each.
    if (pace_)
        line_free_ns_ = std::max(line_free_ns_, clock_.nsecsElapsed()) + bytes.size() * kByteTimeNs;
    for (const char byte : bytes)
        sent_.feed(quint8(byte));
}

int LineRateSerialPort::out_buffer_count()
{
    const qint64 left_ns = line_free_ns_ - clock_.nsecsElapsed();
    // Rounded up, so a byte partly sent still counts: 1.5 byte times left make 2.
    const int on_line = left_ns > 0 ? int((left_ns + kByteTimeNs - 1) / kByteTimeNs) : 0;
    return on_line + port_->out_buffer_count();
}

void LineRateSerialPort::clear_output()
{
    // Zero lies in the clock's past, so no byte counts as waiting any more.
    line_free_ns_ = 0;
    port_->clear_output();
}

void LineRateSerialPort::clear_both()
{
    line_free_ns_ = 0;
    port_->clear_both();
}

int LineRateSerialPort::read_byte()
{
    const int byte = port_->read_byte();
    // A negative value means no byte was read and must not reach the counters.
    if (byte >= 0) {
        received_.feed(quint8(byte));
        replies_.feed(quint8(byte));
    }
    return byte;
}

}  // namespace tarvex::bench
