// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame channel: the serial port, the reply receiver, the settle time
// after each frame, the quiet line before each request, the reply timer and
// the watchdog, behind two verbs: send a frame, and exchange a frame under a
// reply rule (its interval, its attempts, which replies answer it). A step
// ends with exactly one of sent(), replied() or failed(ChannelFailure).
//
// The radio's replies carry no request number, so the channel keeps them
// apart by time and by shape: what the line still holds before a request is
// no answer to it (it is drained first, and after a request that went
// unanswered the line is watched for its late reply a while), and a reply
// whose length does not fit the request answers nothing.
//
// The channel says nothing to anybody: what a failure means to the user is
// for whoever started the step to say.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "link/echo_filter.h"
#include "link/interval_timer.h"
#include "link/link_log.h"
#include "link/link_state.h"
#include "link/reply_fit.h"
#include "link/serial_port.h"
#include "link/step_channel.h"

namespace tarvex {

// After a frame has left the port, the line settles this long (always real time).
constexpr int kSettleMs = 20;
// Replies carry no request number, so before a request the line must be
// quiet: no byte for this long (a frame's bytes follow each other about a
// millisecond apart at 9600 baud). Real time, as the settle time.
constexpr int kQuietLineMs = 20;
// How long after a request that went unanswered (a time-out, a stop, the last
// request of an earlier session on this port) its reply may still come. The
// next request waits until then, dropping what arrives.
constexpr int kLateReplyMs = 250;
// A line that never falls quiet (noise) is not waited on longer than this: the
// request goes out, and only a reply that fits it is taken.
constexpr int kQuietLimitMs = 500;

// Where the channel is.
enum class ChannelState {
    Idle,       // no step under way
    Quieting,   // waiting for the line to fall quiet before a request
    Settling,   // a frame with no reply awaited is leaving the line
    Awaiting,   // a request is out and its reply awaited
};

class FrameChannel : public StepChannel {
    Q_OBJECT
public:
    explicit FrameChannel(std::unique_ptr<SerialPort> port, QObject* parent = nullptr);
    ~FrameChannel() override;

    // (Re)opens the port on COM `number` with "9600,n,8,1" (throws PortError).
    void open(qint16 number);
    bool is_open() const;
    // OutBufferCount = 0, then PortOpen = false.
    void close();

    void set_time_scale(double scale);
    double time_scale() const;
    int scaled_interval(int ms) const;
    void set_log(LinkLog* log) { log_ = log; }

    ChannelState state() const { return state_; }

    // Sends a frame with no reply awaited; sent() once it has left the line
    // and the line has settled after it. A closed port: port_closed_at_send()
    // and, as the line is quiet, sent().
    void send(const FrameBuilder& build) override;
    // Sends a request under `rule`, once the line is quiet, again after each
    // time-out while attempts are left: replied() with the first reply that
    // fits, or failed(). A closed port sends nothing (port_closed_at_send()
    // per attempt) and the attempts run out as time-outs.
    void exchange(const FrameBuilder& build, const ReplyRule& rule) override;
    // Nothing more is sent: the step under way (and any started before the
    // next begin()) fails as Cancelled, from the event loop. A frame already
    // on its way is let finish, so that the radio never gets half a frame.
    void cancel() override;
    // Nothing will answer any more (a closed progress window): the step
    // waiting fails as Stopped, from the event loop.
    void stop() override;
    // An operation owns the channel from begin() to release(): cancel(),
    // stop() and a lost port count for it until then. A port lost while
    // nobody owns the channel only closes it. begin() also puts the frame
    // index and sub-index back to 0.
    void begin();
    void release();

    // The frame built last and the reply taken last (payload, receiver state).
    const LinkState& frames() const { return link_state_; }
    // For the decoders, which work on the reply where it lies.
    LinkState& frames() override { return link_state_; }
    const ReplyPayload& reply() const { return link_state_.rx_payload; }
    void clear_reply() { link_state_.rx_payload.fill(0); }

    // Every accepted frame is handed over as report_received (test mode's
    // live reports), none taken as a reply; or no longer.
    void hand_over_reports(bool on) { reports_ = on; }
    bool handing_over_reports() const { return reports_; }

signals:
    void report_received(const tarvex::ReplyPayload& payload);
    // A frame was to go out and the port was not open: nothing was sent.
    void port_closed_at_send();
    // The port vanished (see SerialPort::port_lost).
    void port_lost(const QString& reason);

private:
    enum class Ending { None, Cancelled, Stopped, PortLost };

    // --- sending ---
    void send_attempt();
    // Puts the frame built on the wire; false when nothing went out.
    bool transmit(bool reply_follows);
    void on_bytes_left(SerialPort::Clock::time_point left_at);
    void settle();
    void let_replies_in();
    int settle_ms_left() const;

    // --- the quiet line ---
    void when_line_quiet();
    void look_for_quiet();
    void expect_late_reply();

    // --- receiving ---
    void on_receive_event();
    bool receive_byte();
    void reject_frame(const char* why);
    void take_stale_input();
    void log_dropped_input();
    void log_noise();
    void log_echo();

    // --- the wait ---
    void on_reply_timer_tick();
    void arm_watchdog(int ms);
    void start_watchdog(int ms);
    void on_watchdog();
    void check_wait();
    void check_wait_later();
    void on_port_lost(const QString& reason);
    void fail(ChannelFailure::Kind kind, const QString& detail = {});
    Ending ending() const;

    std::unique_ptr<SerialPort> port_;
    LinkState link_state_;
    ChannelState state_ = ChannelState::Idle;
    IntervalTimer reply_timer_;
    QTimer settle_timer_;
    QTimer quiet_timer_;
    // Bounds every wait: a reply cut off mid-frame or noise that keeps
    // re-arming the reply timer still end as a time-out.
    QTimer watchdog_;
    std::optional<SerialPort::Clock::time_point> watchdog_due_;   // the wait's bound; none: no wait
    SerialPort::Clock::time_point watchdog_fires_at_{};
    LinkLog* log_ = nullptr;
    QByteArray received_;   // the bytes of the frame coming in, for the log
    QByteArray noise_;      // bytes dropped as no reply's head, for the log
    QByteArray echo_in_;    // bytes dropped as the cable's echo, for the log
    // Knows a late echo of the frame sent last by its bytes.
    EchoFilter echo_;

    // The step under way.
    FrameBuilder build_;
    ReplyRule rule_;
    int attempt_ = 0;
    bool reply_in_ = false;     // a reply that fits has come
    bool ticked_ = false;       // the reply timer has ticked since the send
    bool cancelled_ = false;
    bool stopped_ = false;
    bool port_lost_ = false;
    bool reports_ = false;
    bool owned_ = false;

    // The line's times.
    SerialPort::Clock::time_point settle_end_{};
    SerialPort::Clock::time_point quiet_wait_began_{};
    SerialPort::Clock::time_point line_active_at_{};
    SerialPort::Clock::time_point late_replies_until_{};
    // The request awaiting its reply: how often it went out, the first time when.
    QByteArray request_wire_;
    int request_sends_ = 0;
    SerialPort::Clock::time_point request_first_sent_{};
    SerialPort::Clock::time_point handed_over_{};
};

}  // namespace tarvex
