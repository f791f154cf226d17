// SPDX-License-Identifier: GPL-3.0-or-later
// The frame channel: the transmit path, the settle time, the quiet line, the
// receive event, the reply timer and the watchdog.

#include "link/frame_channel.h"

#include <QMetaObject>

#include <algorithm>

#include "link/frames.h"
#include "link/receiver.h"

namespace tarvex {

namespace {

// A wait ends through the reply timer after its interval; the watchdog gives it this
// much longer before it calls the time-out itself (a reply cut off mid-frame
// keeps the reply timer stopped, noise keeps restarting it).
int watchdog_ms(const IntervalTimer& timer)
{
    const int interval = timer.scaled(qMax(timer.interval(), kShortReplyInterval));
    return interval + interval / 2 + 50;
}

}  // namespace

FrameChannel::FrameChannel(std::unique_ptr<SerialPort> port, QObject* parent)
    : StepChannel(parent), port_(std::move(port))
{
    connect(port_.get(), &SerialPort::receive_event, this, &FrameChannel::on_receive_event);
    connect(port_.get(), &SerialPort::port_lost, this, &FrameChannel::on_port_lost);
    connect(port_.get(), &SerialPort::bytes_left, this, &FrameChannel::on_bytes_left);
    connect(port_.get(), &SerialPort::output_stalled, this, [this] {
        if (state_ == ChannelState::Settling)
            fail(ChannelFailure::Kind::PortFailed, QStringLiteral("The serial port does not send"));
    });
    connect(&reply_timer_, &IntervalTimer::tick, this, &FrameChannel::on_reply_timer_tick);
    settle_timer_.setSingleShot(true);
    settle_timer_.setTimerType(Qt::PreciseTimer);
    connect(&settle_timer_, &QTimer::timeout, this, &FrameChannel::settle);
    quiet_timer_.setSingleShot(true);
    quiet_timer_.setTimerType(Qt::PreciseTimer);
    connect(&quiet_timer_, &QTimer::timeout, this, &FrameChannel::look_for_quiet);
    watchdog_.setSingleShot(true);
    // The reply timer is stopped (a reply cut off mid-frame) or keeps being
    // restarted (noise): the wait times out all the same.
    connect(&watchdog_, &QTimer::timeout, this, &FrameChannel::on_watchdog);
}

FrameChannel::~FrameChannel() = default;

// --- the port --------------------------------------------------------------------

void FrameChannel::open(qint16 number)
{
    // 1. Close the port if it is open, so that choosing the open port reopens it.
    if (port_->is_open())
        port_->close();
    // 2. CommPort.
    port_->set_comm_port(number);
    // 3. InputLen 1: read_byte() hands out one byte at a time.
    // 4. Settings "9600,n,8,1", fixed inside open().
    // 5. PortOpen = true (binary mode, step 7, comes with it).
    port_->open();
    // 6. Output "": nothing is sent.
    // 8. SThreshold 1: the link raises no send events of its own.
    // 9. InBufferCount = 0.
    port_->clear_input();
    // 10. OutBufferCount = 0.
    port_->clear_output();
    // 11. RThreshold 0: no receive events until a frame has been sent.
    port_->set_rthreshold(0);
    if (log_)
        log_->port_opened(number, port_->device_name());
    // The last request of whoever held the port before may still be answered.
    line_active_at_ = SerialPort::Clock::now();
    late_replies_until_ = line_active_at_ + std::chrono::milliseconds(kLateReplyMs);
}

bool FrameChannel::is_open() const { return port_->is_open(); }

void FrameChannel::close()
{
    if (!port_->is_open())
        return;
    port_->clear_output();
    port_->close();
}

void FrameChannel::set_time_scale(double scale) { reply_timer_.set_time_scale(scale); }
double FrameChannel::time_scale() const { return reply_timer_.time_scale(); }
int FrameChannel::scaled_interval(int ms) const { return reply_timer_.scaled(ms); }

// --- the verbs --------------------------------------------------------------------

void FrameChannel::send(const FrameBuilder& build)
{
    if (state_ != ChannelState::Idle)
        return;
    try {
        build(link_state_);
    } catch (const CodecError& error) {
        return fail(ChannelFailure::Kind::FrameRefused, QString::fromUtf8(error.what()));
    }
    state_ = ChannelState::Settling;
    try {
        if (!transmit(false)) {
            // Nothing went out (a closed or lost port): the line is as quiet as it was.
            state_ = ChannelState::Idle;
            emit sent();
            return;
        }
    } catch (const PortError& error) {
        return fail(ChannelFailure::Kind::PortFailed, error.detail());
    } catch (const CodecError& error) {
        return fail(ChannelFailure::Kind::FrameRefused, QString::fromUtf8(error.what()));
    }
    // settle() looks at the line and lets the replies in.
    port_->watch_output();
}

void FrameChannel::exchange(const FrameBuilder& build, const ReplyRule& rule)
{
    if (state_ != ChannelState::Idle)
        return;
    build_ = build;
    rule_ = rule;
    attempt_ = 0;
    if (rule.quiet_first || SerialPort::Clock::now() < late_replies_until_)
        return when_line_quiet();
    send_attempt();
}

void FrameChannel::cancel()
{
    cancelled_ = true;
    // No tick may give the step up meanwhile as a time-out.
    reply_timer_.set_enabled(false);
    check_wait_later();
}

void FrameChannel::stop()
{
    stopped_ = true;
    reply_timer_.set_enabled(false);
    check_wait_later();
}

void FrameChannel::begin()
{
    owned_ = true;
    // Every operation's requests count from channel 0, sub-index 0.
    link_state_.frame_index = 0;
    link_state_.frame_sub = 0;
    cancelled_ = false;
    stopped_ = false;
    port_lost_ = false;
}

void FrameChannel::release()
{
    owned_ = false;
    cancelled_ = false;
    stopped_ = false;
    port_lost_ = false;
}

FrameChannel::Ending FrameChannel::ending() const
{
    if (cancelled_)
        return Ending::Cancelled;
    if (port_lost_)
        return Ending::PortLost;
    if (stopped_)
        return Ending::Stopped;
    return Ending::None;
}

void FrameChannel::fail(ChannelFailure::Kind kind, const QString& detail)
{
    watchdog_due_.reset();
    quiet_timer_.stop();
    settle_timer_.stop();
    reply_timer_.set_enabled(false);
    state_ = ChannelState::Idle;
    emit failed(ChannelFailure::of(kind, link_state_, attempt_, detail));
}

// --- sending ---------------------------------------------------------------------

// One attempt of a request: built, sent, its reply awaited.
void FrameChannel::send_attempt()
{
    switch (ending()) {
    case Ending::Cancelled:
        return fail(ChannelFailure::Kind::Cancelled);
    case Ending::PortLost:
    case Ending::Stopped:
        // Nothing will answer: the wait ends at once, as a time-out would.
        if (log_)
            log_->timed_out(0);
        expect_late_reply();
        return fail(ending() == Ending::PortLost ? ChannelFailure::Kind::PortLost : ChannelFailure::Kind::Stopped);
    case Ending::None:
        break;
    }
    ++attempt_;
    try {
        build_(link_state_);
        transmit(true);
    } catch (const CodecError& error) {
        return fail(ChannelFailure::Kind::FrameRefused, QString::fromUtf8(error.what()));
    } catch (const PortError& error) {
        return fail(ChannelFailure::Kind::PortFailed, error.detail());
    }
    // Nothing yields between the frame's end and here, so a reply already
    // on its way is parsed only after the wait has been armed.
    state_ = ChannelState::Awaiting;
    reply_in_ = false;
    // The radio's time to answer counts from the end of the settle time.
    const int settle_left = settle_ms_left();
    reply_timer_.start_delayed(rule_.interval_ms, settle_left);
    ticked_ = false;
    arm_watchdog(watchdog_ms(reply_timer_) + settle_left);
    // A cancel or a lost port may have come while the frame went out.
    check_wait();
}

bool FrameChannel::transmit(bool reply_follows)
{
    // A port lost under the step: it ends through its wait, with no word of
    // a closed port the user did not close.
    if (port_lost_)
        return false;
    if (!port_->is_open()) {
        emit port_closed_at_send();
        return false;
    }
    // A value that is no byte would go out as some other byte: such a frame
    // is refused whole (the write checks every frame before its first one).
    if (!frame_fits_wire(link_state_))
        throw CodecError("the frame holds a value that is no byte");
    try {
        port_->set_rthreshold(0);
        // Nothing that came in before this frame answers it, not even the
        // start of a frame the receiver has taken in already. What it holds
        // goes to the log first; then both queues are emptied at once.
        take_stale_input();
        port_->clear_both();
        if (reply_in_progress(link_state_) && log_)
            log_->bytes_rejected(received_, QStringLiteral("cut short"));
        forget_partial_reply(link_state_);
        received_.clear();
        const QByteArray wire = frame_bytes(link_state_);
        const SerialPort::Clock::time_point handed_over = SerialPort::Clock::now();
        handed_over_ = handed_over;
        if (reply_follows) {
            // The same frame again is a resend: a reply to any of its sends answers it.
            if (wire == request_wire_) {
                ++request_sends_;
            } else {
                request_wire_ = wire;
                request_sends_ = 1;
                request_first_sent_ = handed_over;
            }
        }
        port_->send_frame(wire);
        echo_.sent(wire);
        if (log_)
            log_->frame_sent(wire);
        // Whatever comes in while the frame goes out and while the line
        // settles (an echo of the frame, line noise) is no reply: drop it, then
        // let the receive events run. The radio may answer right after the
        // settle time, and on a busy machine this thread may look only later:
        // what arrived after the deadline stays, as the start of the reply.
        // Before a reply the port drops it as it comes, and the thread sleeps
        // on until the reply: one wake-up less per exchange, which adds up
        // with many radios at once.
        settle_end_ = handed_over + std::chrono::milliseconds(kSettleMs);
        if (reply_follows) {
            settle_end_ = port_->output_leaves_by() + std::chrono::milliseconds(kSettleMs);
            let_replies_in();
        }
    } catch (const PortError&) {
        // The device vanished under the frame (a cable pulled): no error of
        // the transmission, the step ends as a lost port instead.
        if (port_->is_open())
            throw;
        port_lost_ = true;
        return false;
    }
    return true;
}

void FrameChannel::on_bytes_left(SerialPort::Clock::time_point left_at)
{
    if (state_ != ChannelState::Settling)
        return;
    settle_end_ = std::max(settle_end_, left_at + std::chrono::milliseconds(kSettleMs));
    settle();
}

void FrameChannel::settle()
{
    if (state_ != ChannelState::Settling)
        return;
    const int left = settle_ms_left();
    if (left > 0)
        return settle_timer_.start(left);
    let_replies_in();
    state_ = ChannelState::Idle;
    emit sent();
}

void FrameChannel::let_replies_in()
{
    port_->drop_input_received_before(settle_end_);
    port_->set_rthreshold(1);
}

int FrameChannel::settle_ms_left() const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(settle_end_ - SerialPort::Clock::now());
    return int(std::max<qint64>(left.count(), 0));
}

// --- the quiet line before a request ---------------------------------------------

void FrameChannel::when_line_quiet()
{
    state_ = ChannelState::Quieting;
    quiet_wait_began_ = SerialPort::Clock::now();
    // No reply is awaited meanwhile, and the reply timer would count attempts.
    reply_timer_.set_enabled(false);
    look_for_quiet();
}

void FrameChannel::look_for_quiet()
{
    if (state_ != ChannelState::Quieting)
        return;
    try {
        take_stale_input();
    } catch (...) {
        // A port failing here fails the request that follows, with its own words.
    }
    using namespace std::chrono;
    const SerialPort::Clock::time_point now = SerialPort::Clock::now();
    const SerialPort::Clock::time_point quiet_at =
        std::max({line_active_at_ + milliseconds(kQuietLineMs), settle_end_, late_replies_until_});
    const bool ending_now = ending() != Ending::None || !port_->is_open();
    if (!ending_now && now < quiet_at && now - quiet_wait_began_ < milliseconds(kQuietLimitMs)) {
        // Looked at every kQuietLineMs at least, so that a byte arriving is seen in time.
        const auto left = ceil<milliseconds>(std::min(quiet_at - now, nanoseconds(milliseconds(kQuietLineMs))));
        quiet_timer_.start(int(std::max<qint64>(left.count(), 1)));
        return;
    }
    quiet_timer_.stop();
    state_ = ChannelState::Idle;
    send_attempt();
}

void FrameChannel::expect_late_reply()
{
    late_replies_until_ =
        std::max(late_replies_until_, SerialPort::Clock::now() + std::chrono::milliseconds(kLateReplyMs));
}

// --- receiving ----------------------------------------------------------------------

void FrameChannel::on_receive_event()
{
    reply_timer_.set_enabled(false);
    log_dropped_input();
    for (;;) {
        bool consumed = false;
        try {
            consumed = receive_byte();
        } catch (...) {
            // The receive event ignores its own errors.
        }
        if (reply_in_ && reports_) {
            reply_in_ = false;
            try {
                emit report_received(link_state_.rx_payload);
            } catch (...) {
                // A view that cannot show one report misses only that one.
            }
        }
        // The first reply that fits the request answers it; what follows is
        // no part of it (the next frame sent drops it, with a word in the log).
        if (!consumed || port_->in_buffer_count() == 0 || (state_ == ChannelState::Awaiting && reply_in_))
            break;
    }
    log_noise();
    check_wait();
}

bool FrameChannel::receive_byte()
{
    const int b = port_->read_byte();
    if (b < 0 || b > 255)
        return false;
    line_active_at_ = SerialPort::Clock::now();
    if (echo_.takes(quint8(b), !reply_in_progress(link_state_))) {
        if (log_) {
            if (!noise_.isEmpty())
                log_noise();
            echo_in_.append(char(b));
        }
        // As any byte that starts no frame: the line is busy, the reply may follow.
        if (state_ == ChannelState::Awaiting && (reports_ || !reply_in_))
            reply_timer_.set_enabled(true);
        return true;
    }
    log_echo();
    if (log_)
        received_.append(char(b));
    const ReceiveStep step = tarvex::receive_byte(link_state_, quint8(b));
    if (step.accepted) {
        reply_in_ = true;
        // Replies carry no request number: what came while the line was
        // being waited quiet, or what has not the length of the request's
        // answer, is some earlier request's reply (or a live report).
        if (!reports_ && state_ != ChannelState::Awaiting)
            reject_frame("came while no reply was awaited");
        else if (!reports_ && !rule_.accepts(quint8(link_state_.tx_frame[0]), step.length))
            reject_frame("its length does not fit the request");
        else if (log_)
            log_->reply_accepted(received_);
    } else if (step.reset && log_) {
        if (step.drop == ReceiveDrop::NoHead) {
            noise_.append(received_);
        } else {
            log_noise();
            log_->bytes_rejected(received_, step.drop == ReceiveDrop::TooLong ? QStringLiteral("too long")
                                                                              : QStringLiteral("bad checksum"));
        }
    }
    if (step.reset)
        received_.clear();
    // A frame's end restarts the reply timer's countdown: the radio is
    // talking, and the reply may follow what came. A reply taken ends the
    // wait before the event loop runs again: its countdown is not restarted
    // only to be stopped.
    if (step.reset && state_ == ChannelState::Awaiting && (reports_ || !reply_in_))
        reply_timer_.set_enabled(true);
    return step.consumed;
}

void FrameChannel::reject_frame(const char* why)
{
    reply_in_ = false;
    if (!log_)
        return;
    log_noise();
    log_->bytes_rejected(received_, QString::fromLatin1(why));
}

void FrameChannel::log_echo()
{
    if (!echo_in_.isEmpty() && log_)
        log_->bytes_rejected(echo_in_, QStringLiteral("an echo of the frame sent (a cable that loops back)"));
    echo_in_.clear();
}

void FrameChannel::log_noise()
{
    log_echo();
    if (noise_.isEmpty() || !log_)
        return noise_.clear();
    log_->bytes_rejected(noise_, QStringLiteral("noise (no reply begins so)"));
    noise_.clear();
}

void FrameChannel::log_dropped_input()
{
    const QByteArray early = port_->take_dropped_input();
    echo_.dropped(early);
    if (!early.isEmpty() && log_)
        log_->bytes_rejected(early, QStringLiteral("came before the settle time ended (an echo, noise)"));
}

void FrameChannel::take_stale_input()
{
    log_dropped_input();
    if (!port_->is_open() || port_->in_buffer_count() == 0)
        return;
    while (port_->in_buffer_count() > 0 && receive_byte()) {
    }
    log_noise();
}

// --- the wait --------------------------------------------------------------------------

// The watchdog's timer is not stopped and started with every request: with
// many radios on one thread that churn of timers costs more than the rest of
// an exchange. It is started when none runs, and when it fires it looks at
// the deadline of the wait under way (none: it rests; later: it sleeps on).
void FrameChannel::arm_watchdog(int ms)
{
    const SerialPort::Clock::time_point due = SerialPort::Clock::now() + std::chrono::milliseconds(ms);
    watchdog_due_ = due;
    if (!watchdog_.isActive() || watchdog_fires_at_ > due)
        start_watchdog(ms);
}

void FrameChannel::start_watchdog(int ms)
{
    watchdog_fires_at_ = SerialPort::Clock::now() + std::chrono::milliseconds(ms);
    watchdog_.start(ms);
}

void FrameChannel::on_watchdog()
{
    if (!watchdog_due_)
        return;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*watchdog_due_ - SerialPort::Clock::now());
    if (left.count() > 0)
        return start_watchdog(int(left.count()));
    watchdog_due_.reset();
    on_reply_timer_tick();
}

void FrameChannel::on_reply_timer_tick()
{
    if (state_ != ChannelState::Awaiting) {
        reply_timer_.set_enabled(false);
        return;
    }
    ticked_ = true;
    check_wait();
}

void FrameChannel::check_wait()
{
    if (state_ == ChannelState::Quieting)
        return look_for_quiet();
    if (state_ != ChannelState::Awaiting)
        return;
    const Ending end = ending();
    // Before the reply: a cancelled step sends nothing more, even when the
    // reply it waited for came in just now.
    if (end == Ending::Cancelled) {
        expect_late_reply();
        return fail(ChannelFailure::Kind::Cancelled);
    }
    if (reply_in_) {
        watchdog_due_.reset();
        reply_timer_.set_enabled(false);
        if (std::exchange(request_sends_, 0) > 1) {
            // A reply to a frame sent more than once may answer an earlier send:
            // the later sends' replies follow it as far apart as the sends were.
            late_replies_until_ = std::max(late_replies_until_, SerialPort::Clock::now()
                                                                    + (handed_over_ - request_first_sent_)
                                                                    + std::chrono::milliseconds(kQuietLineMs));
        }
        request_wire_.clear();
        reply_in_ = false;
        state_ = ChannelState::Idle;
        emit replied();
        return;
    }
    if (ticked_ || end != Ending::None) {
        const bool attempts_left = end == Ending::None && attempt_ < rule_.attempts;
        if (log_)
            log_->timed_out(attempts_left ? rule_.attempts - attempt_ : 0);
        watchdog_due_.reset();
        expect_late_reply();
        if (attempts_left)
            return when_line_quiet();
        const ChannelFailure::Kind kind = end == Ending::PortLost ? ChannelFailure::Kind::PortLost
                                          : end == Ending::Stopped ? ChannelFailure::Kind::Stopped
                                                                   : ChannelFailure::Kind::TimedOut;
        return fail(kind);
    }
}

void FrameChannel::check_wait_later()
{
    QMetaObject::invokeMethod(this, &FrameChannel::check_wait, Qt::QueuedConnection);
}

void FrameChannel::on_port_lost(const QString& reason)
{
    emit port_lost(reason);
    if (!owned_)
        return;
    if (log_)
        log_->port_lost(reason);
    port_lost_ = true;
    check_wait_later();
}

}  // namespace tarvex
