// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link log as text, one block of lines per operation, for a bug report:
//
//   2026-12-16 21:04:33.120  write  COM1
//        0 ms  >  58 06 00 00 00 03 10 00 72          X settings  1:Normal  region 4:custom  16 channels  ...
//       31 ms  <  41 00 41                            reply ok
//       52 ms  >  57 09 06 00 0A 05 0A 05 00 00 00 7E  W ch 7  Rx 450.12500  Tx 450.12500  codes OFF/OFF  narrow
//     4990 ms  <  41 00 42                            not taken: bad checksum
//     5060 ms  -  time-out, attempt 1 of 1
//     5061 ms  =  timed out: The radio did not answer channel 8 ("W").
//
// ">" a frame sent, "<" a frame received, "-" what happened on the way, "="
// how the operation ended. A block goes to the sink whole, once its operation
// has ended, so that the blocks of radios written side by side never mix.

#include <QElapsedTimer>
#include <QStringList>

#include <functional>

#include "link/link_log.h"
#include "plan/channel_plan.h"

namespace tarvex {

// How an operation ended, in words: "ok", or "timed out: <detail>".
QString outcome_words(const Outcome& outcome);

class LinkLogLines : public LinkLog {
public:
    using Sink = std::function<void(const QStringList& block)>;

    // `port` names the port in each block's first line, with the device the
    // link opened behind it: "COM1 (/dev/ttyUSB0)"; empty: the port's number.
    LinkLogLines(QString port, Sink sink);
    // An operation still open (live reports) goes to the sink.
    ~LinkLogLines() override;

    void set_port(const QString& port) { port_ = port; }
    void name_next_operation(const QString& purpose) override { purpose_ = purpose; }

    void port_opened(int number, const QString& device) override;
    void operation_started(const QString& name) override;
    void frame_sent(const QByteArray& bytes) override;
    void reply_accepted(const QByteArray& bytes) override;
    void bytes_rejected(const QByteArray& bytes, const QString& why) override;
    void timed_out(int attempts_left) override;
    void port_lost(const QString& reason) override;
    void operation_finished(const Outcome& outcome) override;

private:
    void open(const QString& name);
    void add(QChar direction, const QString& text);
    void close(const QString& last_line);

    QString port_;               // as its owner names it ("COM1", "/dev/ttyUSB0"); empty: COM<number>
    int port_number_ = 0;        // the port opened last, and its device
    QString device_;
    Sink sink_;
    QString purpose_;
    bool open_ = false;
    QStringList block_;
    int left_out_ = 0;           // lines past the cap of one block
    QElapsedTimer clock_;
    QByteArray last_request_;    // the last frame sent, which a reply answers
    int sends_of_request_ = 0;   // how often it went out in a row without a reply
    ChannelPlan context_;        // the model and region the frames' words go by
};

// The window's memory of the last operations' blocks.
class RecentLinkLog {
public:
    static constexpr int kKept = 20;
    void keep(const QStringList& block);
    // Every kept block, oldest first, each line ending in a newline.
    QString text() const;
    bool empty() const { return blocks_.isEmpty(); }

private:
    QList<QStringList> blocks_;
};

}  // namespace tarvex
