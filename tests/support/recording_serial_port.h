// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <functional>
#include <optional>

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
        written.append(char(byte));
        // The line sends one byte every 10 bit times at 9600 baud.
        line_free = std::max(line_free, Clock::now()) + kLineByteTime;
        // A cable that loops back hears the byte as it goes.
        if (echo)
            arrive(QByteArray(1, char(byte)));
        record(QStringLiteral("write %1").arg(QString::number(byte, 16).rightJustified(2, u'0').toUpper()));
    }
    // The bytes not yet sent, as a line draining at its own pace.
    int out_buffer_count() override
    {
        ++out_polls;
        const auto left = line_free - Clock::now();
        return left.count() > 0 ? int((left + kLineByteTime - std::chrono::nanoseconds(1)) / kLineByteTime) : 0;
    }
    void clear_output() override
    {
        record(QStringLiteral("clear output"));
        line_free = {};
    }

    int in_buffer_count() override { return int(input.size()); }
    void clear_input() override
    {
        record(QStringLiteral("clear input"));
        input.clear();
        arrivals.clear();
        drop_until.reset();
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
        if (before_drop)
            before_drop(deadline);
        record(QStringLiteral("drop input"));
        drop_until = deadline;
        drop_early_input();
    }

    void set_rthreshold(int value) override
    {
        record(QStringLiteral("RThreshold %1").arg(value));
        rthreshold_ = value;
        // A frame has gone out: the next scripted answer comes back, from the
        // event loop, as a radio's would, as soon as the line has settled.
        if (value == 1 && !answers.empty()) {
            const QByteArray answer = answers.front();
            answers.pop_front();
            const Clock::time_point settled = std::max(Clock::now(), drop_until.value_or(Clock::time_point{}));
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(settled - Clock::now());
            QTimer::singleShot(int(std::max<qint64>(wait.count(), 0)), this,
                               [this, answer, settled] { arrive(answer, std::max(Clock::now(), settled)); });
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
        drop_early_input();
        if (rthreshold_ == 1 && !input.isEmpty())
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
    Clock::time_point line_free{};   // when the last byte written has left
    int out_polls = 0;
    int open_error = 0;
    int write_error = 0;
    bool open_ = false;

    // Bytes that arrive before this moment are dropped as they come.
    std::optional<Clock::time_point> drop_until;

    // Every byte written comes straight back (its echo).
    bool echo = false;
    // Told each recorded operation as it happens ("write 45", "RThreshold 1"):
    // a test acts at a point in the link's steps, not after a time that a
    // busy machine may stretch.
    std::function<void(const QString& call)> on_call;
    // Told the settle deadline when the link looks at the line, before the
    // bytes that came earlier are dropped: what arrives here came in while
    // the program was not looking.
    std::function<void(Clock::time_point deadline)> before_drop;

private:
    void record(const QString& call)
    {
        calls.append(call);
        if (on_call)
            on_call(call);
    }
    void drop_early_input()
    {
        if (!drop_until)
            return;
        // Arrivals are in input order; those before the deadline go.
        qsizetype early = 0;
        for (const Arrival& arrival : arrivals) {
            if (arrival.at < *drop_until)
                early += arrival.count;
        }
        consume(early);
    }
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
