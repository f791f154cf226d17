#include "line_rate_port.h"

#include <algorithm>

#include "link/receiver.h"

namespace tarvex::bench {

void FrameCounter::feed(quint8 byte)
{
    ++bytes_;
    if (remaining_ == -1) {
        remaining_ = -2;
    } else if (remaining_ == -2) {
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
    pump_timer_.setSingleShot(true);
    pump_timer_.setTimerType(Qt::PreciseTimer);
    connect(&pump_timer_, &QTimer::timeout, this, &LineRateSerialPort::pump);
    connect(port_.get(), &SerialPort::receive_event, this, &SerialPort::receive_event);
    connect(port_.get(), &SerialPort::port_lost, this, &SerialPort::port_lost);
}

void LineRateSerialPort::reset_counts()
{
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
    if (!port_->is_open())
        port_->write_byte(byte);   // throws as the product's port does
    // The byte starts when the line is free and occupies it for 10 bit times.
    line_free_ns_ = pace_ ? std::max(line_free_ns_, clock_.nsecsElapsed()) + kByteTimeNs : 0;
    queue_.push_back({byte, line_free_ns_});
    sent_.feed(byte);
    pump();
}

int LineRateSerialPort::out_buffer_count()
{
    pump();
    return int(queue_.size()) + port_->out_buffer_count();
}

void LineRateSerialPort::clear_output()
{
    queue_.clear();
    line_free_ns_ = 0;
    pump_timer_.stop();
    port_->clear_output();
}

int LineRateSerialPort::read_byte()
{
    const int byte = port_->read_byte();
    if (byte >= 0) {
        received_.feed(quint8(byte));
        replies_.feed(quint8(byte));
    }
    return byte;
}

void LineRateSerialPort::pump()
{
    const qint64 now = clock_.nsecsElapsed();
    while (!queue_.empty() && queue_.front().leaves_ns <= now) {
        try {
            port_->write_byte(queue_.front().value);
        } catch (const PortError&) {
            // The port went away meanwhile: the link hears of it through port_lost.
        }
        queue_.pop_front();
    }
    if (queue_.empty()) {
        pump_timer_.stop();
        return;
    }
    // One wake-up when the whole queue has left, not one per byte: a UART's
    // driver does not wake the program for each byte either. Whoever asks
    // for the output count meanwhile hands over the bytes whose time is up;
    // the radio hears the frame's last byte at the same moment either way.
    const qint64 wait_ns = queue_.back().leaves_ns - now;
    pump_timer_.start(int((wait_ns + 999'999) / 1'000'000));
}

}  // namespace tarvex::bench
