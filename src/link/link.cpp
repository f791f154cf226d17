// The link's core: ownership of the link, the port set-up, the transmit path,
// the receive event, the reply timer and the waits.

#include "link/link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <array>

#include "link/frames.h"
#include "link/link_texts.h"
#include "link/receiver.h"
#include "link/wire_bytes.h"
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
    connect(&reply_timer_, &IntervalTimer::tick, this, &Link::on_reply_timer_tick);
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

void Link::set_display_Monit(ReportHandler handler) { display_monit_ = std::move(handler); }

void Link::hand_over_reports(bool on)
{
    if (on)
        state_.reply_flag = 0;
    state_.monitor_mode = on ? 1 : 0;
}

bool Link::handing_over_reports() const { return state_.monitor_mode == 1; }

void Link::forget_reply()
{
    state_.link_idle = 0;
    state_.rx_payload.fill(0);
}

Outcome Link::send_frame(const FrameBuilder& builder)
{
    if (busy())
        return OutcomeKind::Refused;
    if (!port_->is_open()) {
        send_uart();   // says "Please check COM Port"
        return OutcomeKind::PortClosed;
    }
    return logged(QStringLiteral("frame"), [&]() -> Outcome {
        try {
            builder(state_);
            send_uart();
        } catch (...) {
            return caught_failure();
        }
        return {};
    });
}

Outcome Link::logged(const QString& name, const std::function<Outcome()>& operation)
{
    if (log_)
        log_->operation_started(name);
    const Outcome outcome = operation();
    if (log_)
        log_->operation_finished(outcome);
    return outcome;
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
    if (lease)
        stop_radio_reports();
    return lease;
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
        send_uart();
    } catch (const PortError&) {
        // The operation meets the broken port itself, with its own report.
    }
    radio_reporting_ = false;
}

Link::Lease Link::claim_service(bool clear_reply)
{
    Lease lease = claim(OperationKind::Service);
    if (!lease)
        return lease;
    state_.link_idle = 0;
    state_.monitor_mode = 0;
    state_.frame_index = 0;
    state_.frame_sub = 0;
    state_.op_stage = 0;
    if (clear_reply)
        state_.rx_payload.fill(0);
    return lease;
}

const ReplyPayload& Link::take_reply()
{
    state_.op_stage = 2;
    reply_timer_.set_enabled(false);
    reply_timer_.set_interval(kLongReplyInterval);
    state_.timeout_flag = 0;
    return state_.rx_payload;
}

void Link::finish_service(bool stop_reply_timer)
{
    state_.link_idle = 1;
    if (stop_reply_timer)
        reply_timer_.set_enabled(false);
    arm_port_status_refresh();
}

void Link::finish()
{
    operation_ = OperationKind::None;
    port_lost_ = false;
    abandoned_ = false;
    cancelled_ = false;
}

// --- port set-up -------------------------------------------------------------------

void Link::Set_Com(qint16 port_number)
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
}

// --- transmit path -------------------------------------------------------------------

void Link::send_uart(AfterFrame after)
{
    // Called from an event handler while another frame is going out or a reply
    // is awaited: sending now would mix two exchanges on the line.
    if (sending_ || awaiting_reply_ > 0)
        return;
    if (!port_->is_open()) {
        host_.message(link_text::kCheckComPort, link_text::kNote, MessageIcon::Warning,
                      MessageButtons::Ok);
        return;
    }
    // Sent outside any operation (test mode's Start and Stop): the link is ours
    // until the line has settled, so nothing starts on it in the yields below.
    Lease lease = claim_line(OperationKind::Service);
    sending_ = true;
    const auto done = qScopeGuard([this] { sending_ = false; });

    try {
        port_->set_rthreshold(0);
        port_->clear_output();
        // Nothing that came in before this frame answers it, not even the
        // start of a frame the receiver has taken in already.
        port_->clear_input();
        forget_partial_reply(state_);
        std::array<char, kTxFrameSize> wire{};
        quint8 byte = 0;
        const int length = qBound(0, state_.tx_len, kTxFrameSize);
        for (int i = 0; i < length; ++i) {
            byte = wire_byte(state_.tx_frame[i], byte);
            wire[i] = char(byte);
        }
        const SerialPort::Clock::time_point handed_over = SerialPort::Clock::now();
        port_->write_bytes(QByteArrayView(wire.data(), length));
        if (log_)
            log_->frame_sent(QByteArray(wire.data(), length));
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
        } else {
            settle_end_ = settle_after_sending(handed_over);
        }
        port_->drop_input_received_before(settle_end_);
        port_->set_rthreshold(1);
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

void Link::send_if_running(AfterFrame after)
{
    if (state_.link_idle == 0 && !host_.main_buttons_enabled())
        send_uart(after);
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

SerialPort::Clock::time_point Link::settle_after_sending(SerialPort::Clock::time_point handed_over)
{
    // Sleeping straight to the estimated end of the settle time, and looking
    // once more there, wakes the thread once per frame rather than once per
    // byte or millisecond. A port still sending then (slower than its count
    // said) moves the end on.
    SerialPort::Clock::time_point settled = handed_over;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const SerialPort::Clock::time_point looked = SerialPort::Clock::now();
        const int waiting = port_->is_open() ? port_->out_buffer_count() : 0;
        if (waiting > 0 && clock.elapsed() > kDrainLimitMs)
            throw PortError(kErrorPortOther, QStringLiteral("The serial port does not send"));
        settled = std::max(settled, settle_end_estimate(handed_over, looked, waiting));
        if (waiting == 0 && looked >= settled)
            return settled;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(settled - looked);
        yield_for(int(std::max<qint64>(left.count(), 1)));
    }
}

int Link::settle_ms_left() const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(settle_end_ - SerialPort::Clock::now());
    return int(std::max<qint64>(left.count(), 0));
}

void Link::yield_for(int ms)
{
    // Events are handled meanwhile (the window stays alive, a simulated radio
    // in the same thread answers); the timer's own event ends the wait.
    QTimer wake_up;
    wake_up.setSingleShot(true);
    wake_up.setTimerType(Qt::PreciseTimer);
    wake_up.start(qMax(ms, 1));
    while (wake_up.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// --- receiving -------------------------------------------------------------------------

void Link::on_receive_event()
{
    reply_timer_.set_enabled(false);
    for (;;) {
        bool consumed = false;
        try {
            consumed = receive_byte();
        } catch (...) {
            // The receive event ignores its own errors.
        }
        if (state_.reply_flag == 1 && state_.monitor_mode == 1) {
            state_.reply_flag = 0;
            if (display_monit_) {
                try {
                    display_monit_(state_.rx_payload);
                } catch (...) {
                    // A view that cannot show one report misses only that one.
                }
            }
        }
        if (!consumed || port_->in_buffer_count() == 0)
            break;
    }
}

bool Link::receive_byte()
{
    PortByteSource source(*port_, log_ ? &received_ : nullptr);
    const ReceiveStep step = tarvex::receive_byte(state_, source);
    if (step.accepted)
        last_reply_length_ = step.length;
    if (step.accepted && log_)
        log_->reply_accepted(received_);
    if (step.reset)
        received_.clear();
    if (step.reset)
        reply_timer_.set_enabled(true);
    return step.consumed;
}

void Link::on_port_lost(const QString& reason)
{
    if (!busy())
        return;
    if (log_)
        log_->port_lost(reason);
    port_lost_ = true;
}

// --- the reply timer ----------------------------------------------------------------------

void Link::on_reply_timer_tick()
{
    // A tick while the give-up message is still open changes nothing.
    if (reporting_abort_)
        return;
    if (reply_timer_tick(state_))
        abort_report();
}

void Link::abort_report()
{
    host_.set_timer_enabled(HostTimer::PortStatusRefresh, true);
    host_.set_timer_enabled(HostTimer::Splash, true);
    host_.set_progress(0, false);
    host_.hide_progress_window();

    // A write or read of the main window is running: its buttons are disabled,
    // or the user closed its progress window (which gave them back) meanwhile.
    const bool main_operation_running =
        state_.link_idle == 0 && (!host_.main_buttons_enabled() || abandoned_);
    if (main_operation_running) {
        reporting_abort_ = true;
        const auto done = qScopeGuard([this] { reporting_abort_ = false; });
        if (abandoned_) {
            // The user stopped it: say so, and what the radio or the window holds now.
            const bool write = operation_ == OperationKind::Write;
            host_.show_status(write ? link_text::kWriteCancelled : link_text::kReadCancelled);
            host_.message(write ? link_text::kWriteCancelledMessage : link_text::kReadCancelledMessage,
                          link_text::kNote, MessageIcon::Information, MessageButtons::Ok);
        } else {
            host_.show_status(link_text::kTimeoutStatus);
            host_.message(link_text::kTimeoutMessage, link_text::kNote, MessageIcon::Warning,
                          MessageButtons::Ok, no_answer_detail());
        }
        host_.set_main_buttons_enabled(true);
        host_.show_status(link_text::kPortStatusPlaceholder);
    }
    reply_timer_.set_enabled(false);
}

void Link::end_operation()
{
    state_.progress_value = 0;
    host_.set_main_buttons_enabled(true);
    host_.set_timer_enabled(HostTimer::PortStatusRefresh, true);
    host_.set_timer_enabled(HostTimer::Splash, true);
    host_.set_progress(0, false);
    host_.hide_progress_window();
}

void Link::progress_window_closed()
{
    host_.set_main_buttons_enabled(true);
    reply_timer_.set_enabled(false);
    state_.progress_value = 0;
    host_.set_progress(0, false);
    arm_port_status_refresh();
    if (operation_ == OperationKind::Write || operation_ == OperationKind::Read)
        abandoned_ = true;
}

void Link::arm_port_status_refresh()
{
    host_.set_timer_interval(HostTimer::PortStatusRefresh, kPortStatusDelay);
    host_.set_timer_enabled(HostTimer::PortStatusRefresh, true);
}

// --- waiting --------------------------------------------------------------------------------

void Link::arm_reply_wait(int interval_ms)
{
    // Nothing yields between the end of send_uart and here, so a reply already
    // on its way is parsed only after reply_flag has been cleared.
    state_.reply_flag = 0;
    reply_timer_.set_interval(interval_ms);
    reply_timer_.set_enabled(true);
    // The radio's time to answer counts from the end of the settle time.
    reply_timer_.delay_next_tick(settle_ms_left());
    state_.timeout_flag = 0;
}

Link::WaitOutcome Link::await_reply()
{
    watchdog_fired_ = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [this] {
        watchdog_fired_ = true;
    });
    watchdog.start(watchdog_ms(reply_timer_) + settle_ms_left());

    for (;;) {
        // Before the reply: a cancelled operation sends nothing more, even
        // when the reply it waited for came in just now.
        if (cancelled_)
            throw Cancelled{};
        if (state_.reply_flag != 0)
            return WaitOutcome::Reply;
        if (state_.timeout_flag == 1) {
            // The reply timer gives up once the attempt stage passes 2.
            if (log_)
                log_->timed_out(qMax(0, 3 - state_.op_stage));
            return WaitOutcome::TimedOut;
        }
        if (port_lost_ || abandoned_) {
            // Nothing will answer any more: give the operation up now.
            force_abort();
            continue;
        }
        if (watchdog_fired_) {
            // The reply timer is stopped (a reply cut off mid-frame) or keeps being
            // restarted (noise): the wait times out all the same.
            watchdog_fired_ = false;
            on_reply_timer_tick();
            continue;
        }
        // Every handler that ends the wait (a reply, a tick, a cancel, the
        // port lost) runs as an event in here, and the flags above are looked
        // at again after each: no loop to quit, so no wake-up of the thread
        // beyond the event itself.
        ++awaiting_reply_;
        const auto done = qScopeGuard([this] { --awaiting_reply_; });
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Link::force_abort()
{
    state_.op_stage = qMax(state_.op_stage, 2);
    on_reply_timer_tick();
    // A tick swallowed by an open give-up message must still end the wait.
    state_.timeout_flag = 1;
    state_.op_abort = 1;
}

void Link::cancel()
{
    if (!busy())
        return;
    cancelled_ = true;
    // No tick may give the operation up meanwhile with its time-out message.
    reply_timer_.set_enabled(false);
}

// The end of a cancelled operation: the window back as after any operation,
// The reply timer off, the port status refresh armed; no message.
Outcome Link::end_cancelled()
{
    end_operation();
    reply_timer_.set_enabled(false);
    state_.link_idle = 1;
    arm_port_status_refresh();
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
        // The plan or an entry cannot be put into a frame: nothing of it was sent.
        QString sentence = QString::fromUtf8(error.what());
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        return {OutcomeKind::BadInput, sentence + u'.'};
    } catch (const PortError& error) {
        return {OutcomeKind::TransmissionError, error.detail()};
    } catch (const std::exception& error) {
        return {OutcomeKind::TransmissionError, QString::fromUtf8(error.what())};
    } catch (...) {
        return {OutcomeKind::TransmissionError, QStringLiteral("An unknown error ended the transmission.")};
    }
}

// --- service windows ----------------------------------------------------------------------------

Outcome Link::service_exchange(const FrameBuilder& builder)
{
    Lease lease = claim_service(false);
    if (!lease)
        return OutcomeKind::Refused;
    return logged(QStringLiteral("service exchange"), [&] { return run_exchange(builder); });
}

Outcome Link::service_exchange(const Lease& lease, const FrameBuilder& builder)
{
    if (lease.link_ != this || operation_ != OperationKind::Service || exchanging_)
        return OutcomeKind::Refused;
    return logged(QStringLiteral("service exchange"), [&] { return run_exchange(builder); });
}

Outcome Link::run_exchange(const FrameBuilder& builder)
{
    exchanging_ = true;
    const auto done = qScopeGuard([this] { exchanging_ = false; });
    try {
        for (;;) {
            builder(state_);
            send_uart(AfterFrame::Reply);
            arm_reply_wait(kShortReplyInterval);
            if (await_reply() == WaitOutcome::Reply)
                return {};
            if (state_.op_abort == 1)
                return {OutcomeKind::TimedOut, no_answer_detail()};
        }
    } catch (const Cancelled&) {
        return end_cancelled();
    } catch (...) {
        return caught_failure();
    }
}

}  // namespace tarvex
