// SPDX-License-Identifier: GPL-3.0-or-later
// The link's core: ownership of the link, the steps on the frame channel and
// how an operation gives up.

#include "link/link.h"
#include <algorithm>

#include <QCoreApplication>
#include <QTimer>

#include "link/frames.h"
#include "link/link_texts.h"
#include "link/step_operation.h"
#include "link/write_refusal.h"
#include "plan/channel_plan.h"

namespace tarvex {

// --- construction and accessors ---------------------------------------------------

Link::Link(ChannelPlan& plan, Host& host, std::unique_ptr<SerialPort> port, QObject* parent)
    : QObject(parent), plan_(plan), host_(host), channel_(std::move(port))
{
    connect(&channel_, &FrameChannel::port_lost, this, &Link::port_lost);
    connect(&channel_, &FrameChannel::report_received, this, &Link::report_received);
    connect(&channel_, &FrameChannel::port_closed_at_send, this, [this] {
        host_.message(link_text::kCheckComPort, link_text::kNote, MessageIcon::Warning, MessageButtons::Ok);
    });
    connect(&channel_, &FrameChannel::sent, this, [this] { on_step_end(nullptr); });
    connect(&channel_, &FrameChannel::replied, this, [this] { on_step_end(nullptr); });
    connect(&channel_, &FrameChannel::failed, this,
            [this](const ChannelFailure& failure) { on_step_end(&failure); });
    read_give_up_tick_.setSingleShot(true);
    connect(&read_give_up_tick_, &QTimer::timeout, this, [this] {
        host_.set_progress(0, false);
        host_.hide_progress_window();
    });
}

Link::~Link() = default;

ChannelPlan& Link::plan() { return plan_; }
Host& Link::host() { return host_; }

void Link::open_port(qint16 port_number) { channel_.open(port_number); }
bool Link::port_open() const { return channel_.is_open(); }
void Link::close_port() { channel_.close(); }

void Link::set_time_scale(double scale) { channel_.set_time_scale(scale); }
double Link::time_scale() const { return channel_.time_scale(); }
int Link::scaled_interval(int ms) const { return channel_.scaled_interval(ms); }

// --- test mode ----------------------------------------------------------------------

void Link::hand_over_reports(bool on) { channel_.hand_over_reports(on); }
bool Link::handing_over_reports() const { return channel_.handing_over_reports(); }
void Link::forget_reply() { channel_.clear_reply(); }

bool Link::start_frame(const FrameBuilder& builder)
{
    if (busy())
        return false;
    if (!channel_.is_open()) {
        // Said while the link stays free: nothing goes out.
        host_.message(link_text::kCheckComPort, link_text::kNote, MessageIcon::Warning, MessageButtons::Ok);
        emit finished(Outcome(OutcomeKind::PortClosed).set_link_failure(LinkFailure::of(LinkFailure::Kind::PortClosed)));
        return true;
    }
    // Claimed for the frame alone: no operation for the window to follow, and
    // no frame that ends the live reports before it (it may be that frame).
    // A frame outside any operation is a small operation of its own in the log.
    begin_operation(claim_line(OperationKind::Service), QStringLiteral("frame"));
    send(builder, [this](const ChannelFailure* failure) {
        complete(failure ? channel_failure_outcome(*failure) : Outcome());
    });
    return true;
}

void Link::start_then(const std::function<bool()>& start, OutcomeHandler then)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    auto waiting = std::make_shared<OutcomeHandler>(std::move(then));
    *connection = connect(this, &Link::finished, this, [connection, waiting](const Outcome& outcome) {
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
    QTimer::singleShot(0, this, [waiting] {
        (*waiting)(Outcome(OutcomeKind::Refused).set_link_failure(LinkFailure::of(LinkFailure::Kind::Busy)));
    });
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
    busy_announced_ = true;
    emit busy_changed(true);
    stop_radio_reports();
    return lease;
}

Link::Lease Link::claim_line(OperationKind kind)
{
    if (busy() || kind == OperationKind::None)
        return Lease();
    operation_ = kind;
    abandoned_ = false;
    read_give_up_tick_.stop();
    channel_.begin();
    return Lease(this);
}

void Link::when_reports_stopped(std::function<void()> go)
{
    if (!reports_stopping_)
        return go();
    after_reports_stopped_ = std::move(go);
}

void Link::stop_radio_reports()
{
    // A radio asked for live reports keeps sending them until it is told to
    // stop, and a report has the length of an acknowledgement: a write would
    // count one as the radio's answer. So an operation that waits for
    // replies first ends the reports.
    if (!radio_reporting_ || !channel_.is_open())
        return;
    radio_reporting_ = false;
    // The operation's first frame waits until this one has left the line.
    reports_stopping_ = true;
    send([](LinkState& state) { build_monitor_frame(state, 0); }, [this](const ChannelFailure*) {
        // A port failing here: the operation meets it itself, with its own report.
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
    channel_.hand_over_reports(false);
    if (clear_reply)
        channel_.clear_reply();
    return lease;
}

void Link::finish()
{
    operation_ = OperationKind::None;
    abandoned_ = false;
    channel_.release();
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
    if (!outcome.ok() && !outcome.link_failure())
        outcome.set_link_failure(LinkFailure::of(LinkFailure::Kind::FrameRefused, outcome.detail()));
    if (operation_ == OperationKind::Write && outcome.link_failure()) {
        LinkFailure failure = *outcome.link_failure();
        failure.reach = write_reach_;
        outcome.set_link_failure(std::move(failure));
    }
    outcome.add_notices(std::exchange(ending_, {}));
    running_lease_.release();
    if (std::exchange(operation_logged_, false) && log_)
        log_->operation_finished(outcome);
    emit finished(outcome);
}

void Link::cancel()
{
    if (busy())
        channel_.cancel();
}

void Link::progress_window_closed()
{
    set_write_or_read_running(false);
    host_.set_progress(0, false);
    if (operation_ == OperationKind::Write || operation_ == OperationKind::Read) {
        abandoned_ = true;
        // Before the first step as well: the channel sends nothing more.
        channel_.stop();
        if (steps_)
            steps_->stop();
    }
}

// --- steps on the channel ------------------------------------------------------------

void Link::send(const FrameBuilder& builder, StepEnd then)
{
    step_end_ = std::move(then);
    channel_.send([this, builder](LinkState& state) {
        builder(state);
        // "U" with mode 1 or 2 starts the radio's live reports, mode 0 ends them.
        if (state.tx_len >= 3 && state.tx_frame[0] == command::kMonitor)
            radio_reporting_ = state.tx_frame[2] != 0;
    });
}

void Link::exchange(const FrameBuilder& builder, const ReplyRule& rule, StepEnd then)
{
    step_end_ = std::move(then);
    channel_.exchange(builder, rule);
}

void Link::on_step_end(const ChannelFailure* failure)
{
    if (!step_end_)
        return;
    std::exchange(step_end_, {})(failure);
}

void Link::give_up(const ChannelFailure& failure)
{
    host_.set_progress(0, false);
    host_.hide_progress_window();

    // A write or read of the main window is running, or the user closed its
    // progress window meanwhile: its end says why it stopped.
    if (write_or_read_running_ || abandoned_) {
        if (abandoned_) {
            // The user stopped it: say so, and what the radio or the window holds now.
            const bool write = operation_ == OperationKind::Write;
            say(Notice::status(write ? link_text::kWriteCancelled : link_text::kReadCancelled));
            say(Notice::box(write ? link_text::kWriteCancelledMessage : link_text::kReadCancelledMessage,
                            link_text::kNote, MessageIcon::Information));
        } else {
            say(Notice::status(link_text::kTimeoutStatus));
            say(Notice::box(link_text::kTimeoutMessage, link_text::kNote, MessageIcon::Warning,
                            no_answer_detail(failure)));
        }
        set_write_or_read_running(false);
        say(Notice::port_placeholder(link_text::kPortStatusPlaceholder));
    }
}

// An error inside a write or read (a plan that cannot be put into frames, the
// port failing under it): the window is put back and the failure said plainly.
Outcome Link::transmission_failed(Outcome failure)
{
    end_operation();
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
    set_write_or_read_running(false);
    host_.set_progress(0, false);
    host_.hide_progress_window();
}

// The end of a cancelled operation: the window back as after any operation; no message.
Outcome Link::end_cancelled(const ChannelFailure& failure)
{
    end_operation();
    return channel_failure_outcome(failure);
}

Outcome Link::unanswered(const ChannelFailure& failure) const
{
    if (abandoned_)
        return Outcome(OutcomeKind::Cancelled, QStringLiteral("The progress window was closed."))
            .set_link_failure(link_failure(failure));
    return channel_failure_outcome(failure);
}

void Link::run_steps(StepTable steps, std::function<void()> done)
{
    // The operation before may be the one whose finished led here.
    if (steps_)
        steps_->deleteLater();
    steps_ = new StepOperation(channel_, std::move(steps), this);
    after_steps_ = std::move(done);
    connect(steps_, &StepOperation::progress, this, [this](int value) { host_.set_progress(value, true); });
    connect(steps_, &StepOperation::answered, this, [this] { host_.plan_changed(); });
    connect(steps_, &StepOperation::finished, this, &Link::on_steps_finished);
    if (operation_ == OperationKind::Write)
        write_reach_.sent = true;
    steps_->start();
}

// The write's table is the settings, then the channels in order: the rows
// done before it ended say how far down the plan the radio has taken it.
void Link::count_write_reach(std::size_t rows_done)
{
    write_reach_.settings_taken = rows_done >= 1;
    write_reach_.channels_taken = rows_done >= 1 ? int(std::min<std::size_t>(rows_done - 1, std::size_t(kRowCount))) : 0;
}

// How the write or read ended, in words.
void Link::on_steps_finished(const Outcome& outcome)
{
    if (operation_ == OperationKind::Write)
        count_write_reach(steps_->rows_done());
    if (outcome.ok())
        return std::exchange(after_steps_, {})();
    after_steps_ = {};
    const std::optional<ChannelFailure>& failure = steps_->failure();
    if (!failure)   // a decoder failed on what came
        return complete(transmission_failed(outcome));
    switch (failure->kind) {
    case ChannelFailure::Kind::Cancelled:
        return complete(end_cancelled(*failure));
    case ChannelFailure::Kind::FrameRefused:
    case ChannelFailure::Kind::PortFailed:
        return complete(transmission_failed(outcome));
    case ChannelFailure::Kind::TimedOut:
    case ChannelFailure::Kind::PortLost:
    case ChannelFailure::Kind::Stopped:
        break;
    }
    give_up(*failure);
    const Outcome end = unanswered(*failure);
    switch (steps_->failed_step()->unanswered) {
    case OperationStep::Unanswered::End:
        return complete(end);
    case OperationStep::Unanswered::ReadError:
        return complete(read_error(end));
    case OperationStep::Unanswered::TickOnce:
        // The reply timer has given up and said so; its next tick repeats
        // the give-up steps without a message.
        read_give_up_tick_.start(channel_.scaled_interval(kLongReplyInterval));
        return complete(end);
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

// Up to three attempts, 1000 ms apart, each once the line is quiet.
void Link::begin_exchange(Lease lease, const FrameBuilder& builder)
{
    begin_operation(std::move(lease), QStringLiteral("service exchange"));
    exchanging_ = true;
    when_reports_stopped([this, builder] {
        exchange(builder, ReplyRule{kShortReplyInterval, 3, true}, [this](const ChannelFailure* failure) {
            if (!failure)
                return complete({});
            if (failure->kind == ChannelFailure::Kind::Cancelled)
                return complete(end_cancelled(*failure));
            if (failure->kind == ChannelFailure::Kind::FrameRefused
                || failure->kind == ChannelFailure::Kind::PortFailed)
                return complete(channel_failure_outcome(*failure));
            give_up(*failure);
            complete(channel_failure_outcome(*failure));
        });
    });
}

}  // namespace tarvex
