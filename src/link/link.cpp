// SPDX-License-Identifier: GPL-3.0-or-later
// The link: the port, one operation at a time on its frame channel, and the
// radio's live reports ended before an operation that waits for replies.

#include "link/link.h"

#include <QCoreApplication>
#include <QTimer>

#include "link/frames.h"

namespace tarvex {

Link::Link(std::unique_ptr<SerialPort> port, QObject* parent) : QObject(parent), channel_(std::move(port))
{
    connect(&channel_, &FrameChannel::port_lost, this, &Link::port_lost);
    connect(&channel_, &FrameChannel::port_closed_at_send, this, &Link::port_closed_at_send);
    connect(&channel_, &FrameChannel::report_received, this, &Link::report_received);
    connect(&channel_, &FrameChannel::sent, this, &Link::on_sent);
    connect(&channel_, &FrameChannel::failed, this, [this] { on_reports_stopped(); });
}

Link::~Link() = default;

void Link::open_port(qint16 port_number) { channel_.open(port_number); }
bool Link::port_open() const { return channel_.is_open(); }
void Link::close_port() { channel_.close(); }

void Link::set_time_scale(double scale) { channel_.set_time_scale(scale); }
double Link::time_scale() const { return channel_.time_scale(); }
int Link::scaled_interval(int ms) const { return channel_.scaled_interval(ms); }

void Link::set_log(LinkLog* log)
{
    log_ = log;
    channel_.set_log(log);
}

void Link::name_next_operation(const QString& purpose)
{
    if (log_)
        log_->name_next_operation(purpose);
}

bool Link::run(std::unique_ptr<LinkOperation> operation, const QString& name, Claim claim)
{
    if (busy() || !operation)
        return false;
    running_ = std::move(operation);
    channel_.begin();
    logged_ = log_ != nullptr;
    if (logged_)
        log_->operation_started(name);
    connect(running_.get(), &LinkOperation::finished, this, &Link::on_finished);
    if (claim == Claim::Frame)
        return running_->start(channel_), true;
    announced_ = true;
    emit busy_changed(true);
    stop_radio_reports();
    if (!reports_stopping_)
        running_->start(channel_);
    return true;
}

void Link::on_finished(const Outcome& outcome)
{
    // The operation may still be on the stack that raised its end.
    LinkOperation* ended = running_.release();
    ended->disconnect(this);
    ended->deleteLater();
    channel_.release();
    if (std::exchange(announced_, false))
        emit busy_changed(false);
    if (std::exchange(logged_, false) && log_)
        log_->operation_finished(outcome);
    emit finished(outcome);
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

void Link::cancel()
{
    if (busy())
        channel_.cancel();
}

void Link::stop()
{
    if (!busy())
        return;
    // Before the operation's first step as well: the channel sends nothing more.
    channel_.stop();
    running_->stop();
}

void Link::stop_radio_reports()
{
    // A radio asked for live reports keeps sending them until it is told to
    // stop, and a report has the length of an acknowledgement: a write would
    // count one as the radio's answer. So an operation that waits for
    // replies first ends the reports, and starts once that frame has left
    // the line. A port failing here: the operation meets it itself, with its
    // own report.
    if (!radio_reporting_ || !channel_.is_open())
        return;
    radio_reporting_ = false;
    reports_stopping_ = true;
    channel_.send([](LinkState& state) { build_monitor_frame(state, 0); });
}

// A frame has left the line: "U" with mode 1 or 2 started the radio's live
// reports, mode 0 ended them.
void Link::on_sent()
{
    const LinkState& frames = channel_.frames();
    if (frames.tx_len >= 3 && frames.tx_frame[0] == command::kMonitor)
        radio_reporting_ = frames.tx_frame[2] != 0;
    on_reports_stopped();
}

void Link::on_reports_stopped()
{
    if (std::exchange(reports_stopping_, false) && running_)
        running_->start(channel_);
}

}  // namespace tarvex
