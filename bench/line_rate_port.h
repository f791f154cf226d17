// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A serial port that keeps the time of a real 9600-baud line on the sending
// side, wrapped around the product's port on a pseudo-terminal.
//
// A pseudo-terminal takes every byte at once, so the link's wait for the
// output to drain would never wait. A UART sends one byte per 10 bit times
// and counts the bytes not yet sent in its output queue. This port hands the
// bytes to the pseudo-terminal at once, as the driver of a UART takes them,
// and counts them as waiting until their 10 bit times have passed; the
// simulated radio, started with --pace, hears them at that same rate.
// Nothing here wakes the program: like a UART, the line keeps its own time.
//
// It also counts what crosses the line, bytes and frames in both directions,
// so that the benchmark can work out the protocol's own time.

#include <QElapsedTimer>

#include <memory>

#include "link/link_state.h"
#include "link/serial_port.h"

namespace tarvex::bench {

// Counts complete frames in a byte stream by their length byte
// (command, length L, L payload bytes, checksum).
class FrameCounter {
public:
    void feed(quint8 byte);
    int frames() const { return frames_; }
    int bytes() const { return bytes_; }
private:
    int remaining_ = -1;   // -1: next byte is a command, -2: next is the length
    int frames_ = 0;
    int bytes_ = 0;
};

// Counts the replies that the link's receiver accepts, by running a receiver
// of its own over the same bytes.
class ReplyCounter {
public:
    void feed(quint8 byte);
    int accepted() const { return accepted_; }
private:
    LinkState state_;
    int accepted_ = 0;
};

class LineRateSerialPort : public SerialPort {
    Q_OBJECT
public:
    static constexpr qint64 kByteTimeNs = kLineByteTime.count();

    // With `pace` off no byte counts as waiting, as on the pseudo-terminal
    // itself; the counts are kept all the same.
    explicit LineRateSerialPort(std::unique_ptr<SerialPort> port, bool pace = true,
                                QObject* parent = nullptr);

    const FrameCounter& sent() const { return sent_; }
    const FrameCounter& received() const { return received_; }
    const ReplyCounter& replies() const { return replies_; }
    void reset_counts();

    void set_comm_port(int number) override { port_->set_comm_port(number); }
    int comm_port() const override { return port_->comm_port(); }
    void open() override { port_->open(); }
    void close() override;
    bool is_open() const override { return port_->is_open(); }
    QString device_name() const override { return port_->device_name(); }

    void write_byte(quint8 byte) override;
    void write_bytes(QByteArrayView bytes) override;
    int out_buffer_count() override;
    void clear_output() override;

    int in_buffer_count() override { return port_->in_buffer_count(); }
    void clear_input() override { port_->clear_input(); }
    void clear_both() override;
    int read_byte() override;
    void drop_input_received_before(Clock::time_point deadline) override
    {
        port_->drop_input_received_before(deadline);
    }
    QByteArray take_dropped_input() override { return port_->take_dropped_input(); }

    void set_rthreshold(int value) override { port_->set_rthreshold(value); }
    int rthreshold() const override { return port_->rthreshold(); }

private:
    std::unique_ptr<SerialPort> port_;
    QElapsedTimer clock_;
    qint64 line_free_ns_ = 0;   // when the last byte written has left the line
    FrameCounter sent_;
    FrameCounter received_;
    ReplyCounter replies_;
    bool pace_;
};

}  // namespace tarvex::bench
