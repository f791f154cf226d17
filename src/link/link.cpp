// SPDX-License-Identifier: GPL-3.0-or-later
// The link's core: ownership of the link, the port set-up, the transmit path,
// the receive event, the reply timer and the waits.

#include "link/link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <array>

#include "link/frames.h"
#include "link/link_texts.h"
#include "link/receiver.h"
#include "link/reply_fit.h"
#include "link/write_refusal.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {

// The output of a 21-byte frame leaves a 9600-baud line in about 22 ms; a port
// that still holds bytes after this long has stopped sending.
constexpr int kDrainLimitMs = 2000;

// A wait ends through the reply timer after its interval; the watchdog gives it this
// much longer before it calls the time-out itself (a reply cut off mid-frame
// keeps the reply timer stopped, noise keeps restarting it).
int watchdog_ms(const IntervalTimer& timer)
{
    const int interval = timer.scaled(qMax(timer.interval(), kShortReplyInterval));
    return interval + interval / 2 + 50;
}

// Hands the port's bytes to the receiver, keeping them for the log when one listens.
class PortByteSource : public ByteSource {
public:
    PortByteSource(SerialPort& port, QByteArray* kept) : port_(port), kept_(kept) {}
    int read_byte() override
    {
        const int b = port_.read_byte();
        if (kept_ && b >= 0)
            kept_->append(char(b));
        return b;
    }
private:
    SerialPort& port_;
    QByteArray* kept_;
};

}  // namespace

// --- construction and accessors ---------------------------------------------------

Link::Link(ChannelPlan& plan, Host& host, std::unique_ptr<SerialPort> port, QObject* parent)
    : QObject(parent), plan_(plan), host_(host), port_(std::move(port))
{
    connect(port_.get(), &SerialPort::receive_event, this, &Link::on_receive_event);
    connect(port_.get(), &SerialPort::port_lost, this, &Link::on_port_lost);
    connect(port_.get(), &SerialPort::port_lost, this, &Link::port_lost);
    connect(&reply_timer_, &IntervalTimer::tick, this, [this] {
        on_reply_timer_tick();
        check_wait();
    });
    settle_timer_.setSingleShot(true);
    settle_timer_.setTimerType(Qt::PreciseTimer);
    connect(&settle_timer_, &QTimer::timeout, this, &Link::look_at_line);
    quiet_timer_.setSingleShot(true);
    quiet_timer_.setTimerType(Qt::PreciseTimer);
    connect(&quiet_timer_, &QTimer::timeout, this, &Link::look_for_quiet);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        // The reply timer is stopped (a reply cut off mid-frame) or keeps
        // being restarted (noise): the wait times out all the same.
        on_reply_timer_tick();
        check_wait();
    });
}

Link::~Link() = default;

ChannelPlan& Link::plan() { return plan_; }
Host& Link::host() { return host_; }

bool Link::port_open() const { return port_->is_open(); }

void Link::close_port()
{
    if (!port_->is_open())
        return;
    port_->clear_output();
    port_->close();
}

void Link::set_time_scale(double scale) { reply_timer_.set_time_scale(scale); }
double Link::time_scale() const { return reply_timer_.time_scale(); }
int Link::scaled_interval(int ms) const { return reply_timer_.scaled(ms); }

// --- test mode ----------------------------------------------------------------------

void Link::hand_over_reports(bool on)
{
    if (on)
        state_.reply_arrived = 0;
    state_.reports_to_view = on ? 1 : 0;
}

bool Link::handing_over_reports() const { return state_.reports_to_view == 1; }

void Link::forget_reply()
{
    state_.idle = 0;
    state_.rx_payload.fill(0);
}

bool Link::start_frame(const FrameBuilder& builder)
{
    if (busy())
        return false;
    if (!port_->is_open()) {
        // Said while the link stays free: nothing goes out.
        transmit_frame(AfterFrame::SettleLater);   // says "Please check COM Port"
        emit finished(OutcomeKind::PortClosed);
        return true;
    }
    // Claimed for the frame alone: no operation for the window to follow, and
    // no frame that ends the live reports before it (it may be that frame).
    // A frame outside any operation is a small operation of its own in the log.
    begin_operation(claim_line(OperationKind::Service), QStringLiteral("frame"));
    try {
        builder(state_);
        transmit_frame(AfterFrame::SettleLater);
    } catch (...) {
        complete(caught_failure());
        return true;
    }
    when_line_settled([this](Outcome settled) { complete(std::move(settled)); });
    return true;
}

void Link::start_then(const std::function<bool()>& start, OutcomeHandler then)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto waiting = std::make_shared<OutcomeHandler>(std::move(then));
    *connection = connect(this, &Link::finished, this, [this, connection, waiting](const Outcome& outcome) {
        disconnect(*connection);
        // Straight on from the end, so that a next operation follows with no
        // idle moment between them. What `then` holds (perhaps this link's
        // owner) is let go from the event loop, not from inside finished.
        OutcomeHandler handler = std::exchange(*waiting, {});
        handler(outcome);
        QTimer::singleShot(0, QCoreApplication::instance(), [spent = std::move(handler)] {});
    });
    if (start())
        return;
    disconnect(*connection);
    QTimer::singleShot(0, this, [waiting] { (*waiting)(OutcomeKind::Refused); });
}

// --- ownership --------------------------------------------------------------------

Link::Lease::Lease(Lease&& other) noexcept : link_(std::exchange(other.link_, nullptr)) {}

Link::Lease& Link::Lease::operator=(Lease&& other) noexcept
{
    if (this != &other) {
        release();
        link_ = std::exchange(other.link_, nullptr);
    }
    return *this;
}

Link::Lease::~Lease() { release(); }

void Link::Lease::release()
{
    if (link_)
        std::exchange(link_, nullptr)->finish();
}

bool Link::busy() const { return operation_ != OperationKind::None; }

Link::Lease Link::claim(OperationKind kind)
{
    Lease lease = claim_line(kind);
    if (!lease)
        return lease;
    // A frame sent outside any operation claims the line only while it goes
    // out: no operation for the window to follow.
    busy_announced_ = true;
    emit busy_changed(true);
    stop_radio_reports();
    return lease;
}

void Link::when_reports_stopped(std::function<void()> go)
{
    if (!reports_stopping_)
        return go();
    after_reports_stopped_ = std::move(go);
}

Link::Lease Link::claim_line(OperationKind kind)
{
    if (busy() || kind == OperationKind::None)
        return Lease();
    operation_ = kind;
    port_lost_ = false;
    abandoned_ = false;
    cancelled_ = false;
    return Lease(this);
}

void Link::stop_radio_reports()
{
    // A radio asked for live reports keeps sending them until it is told to
    // stop, and the receiver takes any good frame as the reply it waits for:
    // a write would count a report as the radio's acknowledgement. So an
    // operation that waits for replies first ends the reports.
    if (!radio_reporting_ || !port_->is_open())
        return;
    build_monitor_frame(state_, 0);
    try {
        transmit_frame(AfterFrame::SettleLater);
    } catch (const PortError&) {
        // The operation meets the broken port itself, with its own report.
    }
    radio_reporting_ = false;
    // The operation's first frame waits until this one has left the line.
    reports_stopping_ = true;
    when_line_settled([this](const Outcome&) {
        reports_stopping_ = false;
        if (after_reports_stopped_)
            std::exchange(after_reports_stopped_, {})();
    });
}

Link::Lease Link::claim_service(bool clear_reply)
{
    Lease lease = claim(OperationKind::Service);
    if (!lease)
        return lease;
    state_.idle = 0;
    state_.reports_to_view = 0;
    state_.frame_index = 0;
    state_.frame_sub = 0;
    state_.attempts_spent = 0;
    if (clear_reply)
        state_.rx_payload.fill(0);
    return lease;
}

const ReplyPayload& Link::take_reply()
{
    state_.attempts_spent = 2;
    reply_timer_.set_enabled(false);
    reply_timer_.set_interval(kLongReplyInterval);
    state_.reply_timer_ticked = 0;
    return state_.rx_payload;
}

void Link::finish_service(bool stop_reply_timer)
{
    state_.idle = 1;
    if (stop_reply_timer)
        reply_timer_.set_enabled(false);
}

void Link::finish()
{
    operation_ = OperationKind::None;
    port_lost_ = false;
    abandoned_ = false;
    cancelled_ = false;
    if (std::exchange(busy_announced_, false))
        emit busy_changed(false);
}

void Link::set_write_or_read_running(bool running)
{
    if (running == write_or_read_running_)
        return;
    write_or_read_running_ = running;
    emit write_or_read_running(running);
}

// --- port set-up -------------------------------------------------------------------

void Link::open_port(qint16 port_number)
{
    // 1. Close the port if it is open, so that choosing the open port reopens it.
    if (port_->is_open())
        port_->close();
    // 2. CommPort.
    port_->set_comm_port(port_number);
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
        log_->port_opened(port_number, port_->device_name());
    // The last request of whoever held the port before may still be answered.
    line_active_at_ = SerialPort::Clock::now();
    late_replies_until_ = line_active_at_ + std::chrono::milliseconds(kLateReplyMs);
}

// --- transmit path -------------------------------------------------------------------

void Link::transmit_frame(AfterFrame after)
{
    // Called while a reply is awaited or a frame is still settling on the
    // line: sending now would mix two exchanges on the line.
    if (wait_step_ || settled_then_)
        return;
    // A port lost under the operation: it ends through its wait, with no
    // "Please check COM Port" for a port the user did not close.
    if (port_lost_ && busy())
        return;
    if (!port_->is_open()) {
        host_.message(link_text::kCheckComPort, link_text::kNote, MessageIcon::Warning,
                      MessageButtons::Ok);
        return;
    }
    // A value that is no byte would go out as some other byte: such a frame
    // is refused whole (the write checks every frame before its first one).
    if (!frame_fits_wire(state_))
        throw CodecError("the frame holds a value that is no byte");
    try {
        port_->set_rthreshold(0);
        port_->clear_output();
        // Nothing that came in before this frame answers it, not even the
        // start of a frame the receiver has taken in already.
        take_stale_input();
        port_->clear_input();
        if (reply_in_progress(state_) && log_)
            log_->bytes_rejected(received_, QStringLiteral("cut short"));
        forget_partial_reply(state_);
        received_.clear();
        const QByteArray wire = frame_bytes(state_);
        const SerialPort::Clock::time_point handed_over = SerialPort::Clock::now();
        handed_over_ = handed_over;
        if (after == AfterFrame::Reply) {
            // The same frame again is a resend: a reply to any of its sends answers it.
            if (wire == request_wire_) {
                ++request_sends_;
            } else {
                request_wire_ = wire;
                request_sends_ = 1;
                request_first_sent_ = handed_over;
            }
        }
        port_->write_bytes(wire);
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
        if (after == AfterFrame::Reply) {
            const SerialPort::Clock::time_point looked = SerialPort::Clock::now();
            settle_end_ = settle_end_estimate(handed_over, looked, port_->out_buffer_count());
            let_replies_in();
        } else {
            // when_line_settled looks at the line and lets the replies in.
            settle_end_ = handed_over;
        }
        note_monitor_frame();
    } catch (const PortError&) {
        // The device vanished under the frame (a cable pulled): no error of
        // the transmission, the operation ends through its time-out instead.
        if (port_->is_open())
            throw;
        if (busy())
            port_lost_ = true;
    }
}

void Link::note_monitor_frame()
{
    // "U" with mode 1 or 2 starts the radio's live reports, mode 0 ends them.
    if (state_.tx_len >= 3 && state_.tx_frame[0] == command::kMonitor)
        radio_reporting_ = state_.tx_frame[2] != 0;
}

void Link::transmit_while_running(AfterFrame after)
{
    if (state_.idle == 0 && write_or_read_running_)
        transmit_frame(after);
}

SerialPort::Clock::time_point Link::settle_end_estimate(SerialPort::Clock::time_point handed_over,
                                                       SerialPort::Clock::time_point looked, int waiting) const
{
    // The frame's end on the line follows from what the port still holds:
    // at 9600 baud each byte takes 10 bit times, and of the bytes counted
    // the first may already be on its way, so the rest take at least
    // (count - 1) byte times more. The settle time runs from that end. Being
    // a lower bound, the estimate never moves the end of the settle time
    // later than it is, even when this thread looks late (a busy machine) or
    // the adapter holds bytes it does not count.
    constexpr std::chrono::milliseconds settle{kSettleMs};
    if (waiting <= 0)
        return handed_over + settle;
    return looked + (waiting - 1) * kLineByteTime + settle;
}

void Link::when_line_settled(std::function<void(Outcome)> then)
{
    settled_then_ = std::move(then);
    drain_clock_.start();
    look_at_line();
}

void Link::look_at_line()
{
    // Waking straight at the estimated end of the settle time, and looking
    // once more there, wakes the thread once per frame rather than once per
    // byte or millisecond. A port still sending then (slower than its count
    // said) moves the end on.
    const SerialPort::Clock::time_point looked = SerialPort::Clock::now();
    const int waiting = port_->is_open() ? port_->out_buffer_count() : 0;
    if (waiting > 0 && drain_clock_.elapsed() > kDrainLimitMs) {
        std::exchange(settled_then_, {})(
            {OutcomeKind::TransmissionError, QStringLiteral("The serial port does not send")});
        return;
    }
    settle_end_ = std::max(settle_end_, settle_end_estimate(handed_over_, looked, waiting));
    if (waiting == 0 && looked >= settle_end_) {
        let_replies_in();
        std::exchange(settled_then_, {})({});
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(settle_end_ - looked);
    settle_timer_.start(int(std::max<qint64>(left.count(), 1)));
}

void Link::let_replies_in()
{
    port_->drop_input_received_before(settle_end_);
    port_->set_rthreshold(1);
}

int Link::settle_ms_left() const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(settle_end_ - SerialPort::Clock::now());
    return int(std::max<qint64>(left.count(), 0));
}

// --- receiving -------------------------------------------------------------------------

void Link::on_receive_event()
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
        if (state_.reply_arrived == 1 && state_.reports_to_view == 1) {
            state_.reply_arrived = 0;
            try {
                emit report_received(state_.rx_payload);
            } catch (...) {
                // A view that cannot show one report misses only that one.
            }
        }
        // The first reply that fits the request answers it; what follows is
        // no part of it (the next frame sent drops it, with a word in the log).
        if (!consumed || port_->in_buffer_count() == 0 || (wait_step_ && state_.reply_arrived == 1))
            break;
    }
    log_noise();
    check_wait();
}

bool Link::receive_byte()
{
    PortByteSource source(*port_, log_ ? &received_ : nullptr);
    const ReceiveStep step = tarvex::receive_byte(state_, source);
    if (step.consumed)
        line_active_at_ = SerialPort::Clock::now();
    if (step.accepted) {
        last_reply_length_ = step.length;
        // Replies carry no request number: what came while the line was
        // being waited quiet, or what has not the length of the request's
        // answer, is some earlier request's reply (or a live report).
        if (state_.reports_to_view == 0 && (after_quiet_ || !wait_step_))
            reject_frame("came while no reply was awaited");
        else if (state_.reports_to_view == 0 && wait_step_
                 && !reply_fits_request(quint8(state_.tx_frame[0]), step.length))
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
    // While the line is waited quiet no reply is awaited: the reply timer stays off.
    if (step.reset && !after_quiet_)
        reply_timer_.set_enabled(true);
    return step.consumed;
}

void Link::reject_frame(const char* why)
{
    state_.reply_arrived = 0;
    if (!log_)
        return;
    log_noise();
    log_->bytes_rejected(received_, QString::fromLatin1(why));
}

void Link::log_noise()
{
    if (noise_.isEmpty() || !log_)
        return noise_.clear();
    log_->bytes_rejected(noise_, QStringLiteral("noise (no reply begins so)"));
    noise_.clear();
}

void Link::log_dropped_input()
{
    const QByteArray early = port_->take_dropped_input();
    if (!early.isEmpty() && log_)
        log_->bytes_rejected(early, QStringLiteral("came before the settle time ended (an echo, noise)"));
}

void Link::take_stale_input()
{
    log_dropped_input();
    if (!port_->is_open() || port_->in_buffer_count() == 0)
        return;
    while (port_->in_buffer_count() > 0 && receive_byte()) {
    }
    log_noise();
}

// --- the quiet line before a request --------------------------------------------------

void Link::when_line_quiet(std::function<void()> send)
{
    after_quiet_ = std::move(send);
    quiet_wait_began_ = SerialPort::Clock::now();
    // No reply is awaited meanwhile, and the reply timer would count attempts.
    reply_timer_.set_enabled(false);
    look_for_quiet();
}

void Link::before_request(std::function<void()> send)
{
    if (SerialPort::Clock::now() < late_replies_until_)
        return when_line_quiet(std::move(send));
    send();
}

void Link::look_for_quiet()
{
    if (!after_quiet_)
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
    const bool ending = cancelled_ || port_lost_ || abandoned_ || !port_->is_open();
    if (!ending && now < quiet_at && now - quiet_wait_began_ < milliseconds(kQuietLimitMs)) {
        // Looked at every kQuietLineMs at least, so that a byte arriving is seen in time.
        const auto left = ceil<milliseconds>(std::min(quiet_at - now, nanoseconds(milliseconds(kQuietLineMs))));
        quiet_timer_.start(int(std::max<qint64>(left.count(), 1)));
        return;
    }
    quiet_timer_.stop();
    const std::function<void()> send = std::exchange(after_quiet_, {});
    if (cancelled_)
        return complete(end_cancelled());
    send();
}

void Link::expect_late_reply()
{
    late_replies_until_ =
        std::max(late_replies_until_, SerialPort::Clock::now() + std::chrono::milliseconds(kLateReplyMs));
}

void Link::on_port_lost(const QString& reason)
{
    if (!busy())
        return;
    if (log_)
        log_->port_lost(reason);
    port_lost_ = true;
    check_wait_later();
}

// --- the reply timer ----------------------------------------------------------------------

void Link::on_reply_timer_tick()
{
    if (reply_timer_tick(state_))
        abort_report();
}

void Link::abort_report()
{
    host_.set_progress(0, false);
    host_.hide_progress_window();

    // A write or read of the main window is running, or the user closed its
    // progress window meanwhile: its end says why it stopped.
    const bool main_operation_running = state_.idle == 0 && (write_or_read_running_ || abandoned_);
    if (main_operation_running) {
        if (abandoned_) {
            // The user stopped it: say so, and what the radio or the window holds now.
            const bool write = operation_ == OperationKind::Write;
            say(Notice::status(write ? link_text::kWriteCancelled : link_text::kReadCancelled));
            say(Notice::box(write ? link_text::kWriteCancelledMessage : link_text::kReadCancelledMessage,
                            link_text::kNote, MessageIcon::Information));
        } else {
            say(Notice::status(link_text::kTimeoutStatus));
            say(Notice::box(link_text::kTimeoutMessage, link_text::kNote, MessageIcon::Warning,
                            no_answer_detail()));
        }
        set_write_or_read_running(false);
        say(Notice::port_placeholder(link_text::kPortStatusPlaceholder));
    }
    reply_timer_.set_enabled(false);
}

// An error inside a write or read (a plan that cannot be put into frames, the
// port failing under it): the window is put back and the failure said plainly.
Outcome Link::transmission_failed(Outcome failure)
{
    end_operation();
    reply_timer_.set_enabled(false);
    say(Notice::status(link_text::kTransmissionError));
    say(Notice::box(link_text::kTransmissionError, link_text::kProgramTitle, MessageIcon::None, failure.detail()));
    return failure;
}

void Link::say(Notice notice)
{
    ending_.append(std::move(notice));
}

void Link::end_operation()
{
    state_.progress_value = 0;
    set_write_or_read_running(false);
    host_.set_progress(0, false);
    host_.hide_progress_window();
}

void Link::progress_window_closed()
{
    set_write_or_read_running(false);
    reply_timer_.set_enabled(false);
    state_.progress_value = 0;
    host_.set_progress(0, false);
    if (operation_ == OperationKind::Write || operation_ == OperationKind::Read) {
        abandoned_ = true;
        check_wait_later();
    }
}

// --- waiting --------------------------------------------------------------------------------

void Link::arm_reply_wait(int interval_ms)
{
    // Nothing yields between the end of transmit_frame and here, so a reply already
    // on its way is parsed only after reply_arrived has been cleared.
    state_.reply_arrived = 0;
    reply_timer_.set_interval(interval_ms);
    reply_timer_.set_enabled(true);
    // The radio's time to answer counts from the end of the settle time.
    reply_timer_.delay_next_tick(settle_ms_left());
    state_.reply_timer_ticked = 0;
}

void Link::expect_reply(int interval_ms, WaitStep then)
{
    arm_reply_wait(interval_ms);
    wait_step_ = std::move(then);
    watchdog_.start(watchdog_ms(reply_timer_) + settle_ms_left());
    // A cancel, a lost port or a closed progress window may have come while
    // the frame went out.
    check_wait();
}

void Link::check_wait()
{
    if (after_quiet_)
        return look_for_quiet();
    if (!wait_step_)
        return;
    WaitOutcome outcome;
    // Before the reply: a cancelled operation sends nothing more, even when
    // the reply it waited for came in just now.
    if (cancelled_) {
        outcome = WaitOutcome::Cancelled;
    } else if (state_.reply_arrived != 0) {
        outcome = WaitOutcome::Reply;
    } else if (state_.reply_timer_ticked == 1) {
        // The reply timer gives up once the attempts spent pass 2.
        if (log_)
            log_->timed_out(qMax(0, 3 - state_.attempts_spent));
        outcome = WaitOutcome::TimedOut;
    } else if (port_lost_ || abandoned_) {
        // Nothing will answer any more: give the operation up now.
        force_abort();
        return check_wait();
    } else {
        return;
    }
    watchdog_.stop();
    if (outcome != WaitOutcome::Reply) {
        expect_late_reply();
    } else if (std::exchange(request_sends_, 0) > 1) {
        // A reply to a frame sent more than once may answer an earlier send:
        // the later sends' replies follow it as far apart as the sends were.
        late_replies_until_ = std::max(late_replies_until_, SerialPort::Clock::now() + (handed_over_ - request_first_sent_)
                                                                + std::chrono::milliseconds(kQuietLineMs));
    }
    if (outcome == WaitOutcome::Reply)
        request_wire_.clear();
    const WaitStep then = std::exchange(wait_step_, {});
    then(outcome);
}

void Link::check_wait_later()
{
    QMetaObject::invokeMethod(this, &Link::check_wait, Qt::QueuedConnection);
}

void Link::begin_operation(Lease lease, const QString& name)
{
    operation_logged_ = log_ != nullptr;
    if (operation_logged_)
        log_->operation_started(name);
    running_lease_ = std::move(lease);
    ending_.clear();
}

void Link::complete(Outcome outcome)
{
    exchanging_ = false;
    outcome.add_notices(std::exchange(ending_, {}));
    running_lease_.release();
    try {
        log_dropped_input();
    } catch (...) {
    }
    if (std::exchange(operation_logged_, false) && log_)
        log_->operation_finished(outcome);
    emit finished(outcome);
}

void Link::force_abort()
{
    state_.attempts_spent = qMax(state_.attempts_spent, 2);
    on_reply_timer_tick();
    // The tick may have come before; the wait ends now all the same.
    state_.reply_timer_ticked = 1;
    state_.given_up = 1;
}

void Link::cancel()
{
    if (!busy())
        return;
    cancelled_ = true;
    // No tick may give the operation up meanwhile with its time-out message.
    reply_timer_.set_enabled(false);
    check_wait_later();
}

// The end of a cancelled operation: the window back as after any operation,
// the reply timer off; no message.
Outcome Link::end_cancelled()
{
    end_operation();
    reply_timer_.set_enabled(false);
    state_.idle = 1;
    return OutcomeKind::Cancelled;
}

Outcome Link::unanswered() const
{
    if (abandoned_)
        return {OutcomeKind::Cancelled, QStringLiteral("The progress window was closed.")};
    return {OutcomeKind::TimedOut, no_answer_detail()};
}

QString Link::no_answer_detail() const
{
    // The requests of the main window's operations, in words; "#" stands for
    // the channel asked for.
    struct Request {
        quint8 command;
        const char* words;
    };
    static constexpr Request kRequests[] = {
        {command::kSettingsWrite, "the settings (\"X\")"},
        {command::kChannelWrite, "channel # (\"W\")"},
        {command::kSettingsRead, "the request for its settings (\"S\")"},
        {command::kChannelRead, "the request for channel # (\"R\")"},
    };
    const auto command_byte = quint8(state_.tx_frame[0]);
    QString asked = QStringLiteral("the request \"%1\"").arg(QChar(command_byte));
    for (const Request& request : kRequests) {
        if (request.command == command_byte)
            asked = QString::fromLatin1(request.words).replace(u'#', QString::number(state_.frame_index + 1));
    }
    return QStringLiteral("The radio did not answer %1.").arg(asked);
}

Outcome Link::caught_failure()
{
    try {
        throw;
    } catch (const CodecError& error) {
        return codec_failure(error);
    } catch (const PortError& error) {
        return {OutcomeKind::TransmissionError, error.detail()};
    } catch (const std::exception& error) {
        return {OutcomeKind::TransmissionError, QString::fromUtf8(error.what())};
    } catch (...) {
        return {OutcomeKind::TransmissionError, QStringLiteral("An unknown error ended the transmission.")};
    }
}

// --- service windows ----------------------------------------------------------------------------

bool Link::start_exchange(const FrameBuilder& builder)
{
    Lease lease = claim_service(false);
    if (!lease)
        return false;
    begin_exchange(std::move(lease), builder);
    return true;
}

bool Link::start_exchange(const Lease& lease, const FrameBuilder& builder)
{
    if (lease.link_ != this || operation_ != OperationKind::Service || exchanging_)
        return false;
    begin_exchange(Lease(), builder);
    return true;
}

void Link::begin_exchange(Lease lease, const FrameBuilder& builder)
{
    begin_operation(std::move(lease), QStringLiteral("service exchange"));
    exchanging_ = true;
    exchange_builder_ = builder;
    when_reports_stopped([this] { send_exchange_request(); });
}

// One attempt of a service exchange: up to three, 1000 ms apart, each once
// the line is quiet.
void Link::send_exchange_request()
{
    when_line_quiet([this] { send_exchange_frame(); });
}

void Link::send_exchange_frame()
{
    try {
        exchange_builder_(state_);
        transmit_frame(AfterFrame::Reply);
    } catch (...) {
        return complete(caught_failure());
    }
    expect_reply(kShortReplyInterval, [this](WaitOutcome waited) {
        if (waited == WaitOutcome::Cancelled)
            return complete(end_cancelled());
        if (waited == WaitOutcome::Reply)
            return complete({});
        if (state_.given_up == 1)
            return complete({OutcomeKind::TimedOut, no_answer_detail()});
        send_exchange_request();
    });
}

}  // namespace tarvex
