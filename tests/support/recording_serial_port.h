#pragma once
// A SerialPort that records every operation in order and serves received
// bytes from a buffer the test fills. For the unit tests of the link's own
// steps (the port set-up, the transmit path, the receive event); everything
// that talks to a radio runs over a pseudo-terminal instead (sim_link_fixture.h).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <deque>

#include "link/serial_port.h"

namespace tarvex::test {

class RecordingSerialPort : public SerialPort {
public:
    // --- SerialPort ------------------------------------------------------------
    void set_comm_port(int number) override
    {
        record(QStringLiteral("CommPort %1").arg(number));
        comm_port_ = number;
    }
    int comm_port() const override { return comm_port_; }
    void open() override
    {
        record(QStringLiteral("open"));
        if (open_error != 0)
            throw PortError(open_error, QStringLiteral("refused by the test"));
        open_ = true;
    }
    void close() override
    {
        record(QStringLiteral("close"));
        open_ = false;
    }
    bool is_open() const override { return open_; }
    QString device_name() const override { return QStringLiteral("/dev/recording"); }

    void write_byte(quint8 byte) override
    {
        if (!open_)
            throw PortError(kErrorPortOther, QStringLiteral("closed"));
        if (write_error != 0)
            throw PortError(write_error, QStringLiteral("write refused by the test"));
        record(QStringLiteral("write %1").arg(QString::number(byte, 16).rightJustified(2, u'0').toUpper()));
        written.append(char(byte));
        out_pending += 1;
    }
    // Each poll sees one byte fewer waiting, as a line draining at its own pace.
    int out_buffer_count() override
    {
        ++out_polls;
        const int count = out_pending;
        if (out_pending > 0)
            --out_pending;
        return count;
    }
    void clear_output() override
    {
        record(QStringLiteral("clear output"));
        out_pending = 0;
    }

    int in_buffer_count() override { return int(input.size()); }
    void clear_input() override
    {
        record(QStringLiteral("clear input"));
        input.clear();
        arrivals.clear();
    }
    int read_byte() override
    {
        if (input.isEmpty())
            return -1;
        const quint8 b = quint8(input.at(0));
        consume(1);
        return b;
    }
    void drop_input_received_before(Clock::time_point deadline) override
    {
        record(QStringLiteral("drop input"));
        qsizetype early = 0;
        for (const Arrival& arrival : arrivals) {
            if (arrival.at < deadline)
                early += arrival.count;
        }
        consume(early);
    }

    void set_rthreshold(int value) override
    {
        record(QStringLiteral("RThreshold %1").arg(value));
        rthreshold_ = value;
        // A frame has gone out: the next scripted answer comes back, from the
        // event loop, as a radio's would.
        if (value == 1 && !answers.empty()) {
            const QByteArray answer = answers.front();
            answers.pop_front();
            QTimer::singleShot(0, this, [this, answer] { arrive(answer); });
        }
    }
    int rthreshold() const override { return rthreshold_; }

    // --- test side -----------------------------------------------------------
    // Bytes arrive from the radio: one receive event for the lot, as a port
    // raises it, when RThreshold is 1.
    void arrive(const QByteArray& bytes, Clock::time_point at = Clock::now())
    {
        input.append(bytes);
        arrivals.push_back({at, bytes.size()});
        if (rthreshold_ == 1)
            emit receive_event();
    }
    // The far end vanished: the port is closed, then the signal.
    void lose()
    {
        open_ = false;
        emit port_lost(QStringLiteral("pulled by the test"));
    }
    // The recorded operations other than single byte writes.
    QStringList settings_calls() const
    {
        QStringList list;
        for (const QString& call : calls) {
            if (!call.startsWith(QLatin1String("write ")))
                list.append(call);
        }
        return list;
    }

    QStringList calls;
    QByteArray written;
    // Answers to the next frames sent, one per frame (an empty one: no answer).
    std::deque<QByteArray> answers;
    QByteArray input;
    // When each piece of `input` arrived, oldest first.
    struct Arrival {
        Clock::time_point at;
        qsizetype count;
    };
    std::deque<Arrival> arrivals;
    int out_pending = 0;
    int out_polls = 0;
    int open_error = 0;
    int write_error = 0;
    bool open_ = false;

private:
    void record(const QString& call) { calls.append(call); }
    void consume(qsizetype count)
    {
        input.remove(0, count);
        while (count > 0 && !arrivals.empty()) {
            const qsizetype taken = std::min(count, arrivals.front().count);
            arrivals.front().count -= taken;
            count -= taken;
            if (arrivals.front().count == 0)
                arrivals.pop_front();
        }
    }
    int comm_port_ = 1;
    int rthreshold_ = 0;
};

}  // namespace tarvex::test
