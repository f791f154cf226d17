// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/step_operation.h"

#include "link/frames.h"
#include "link/channel_codec.h"
#include "link/serial_port.h"

namespace tarvex {

// Runs a table of steps over a channel, one at a time, driven by the channel's signals. run_step()
// hands the step at index_ to the channel; sent() or replied() leads to on_sent_or_replied(),
// which decodes, reports progress, moves index_ on and calls run_step() again. The end of the
// table, a failed() signal or a decoder that throws leads to finish(), which drops the connections
// before ended() is called. The free functions at the end turn channel failures and caught
// exceptions into an Outcome.
StepOperation::StepOperation(StepTable steps, QObject* parent)
    : LinkOperation(parent), steps_(std::move(steps)), full_scale_(tarvex::full_scale(steps_))
{
}

StepOperation::StepOperation(StepChannel& channel, StepTable steps, QObject* parent)
    : LinkOperation(parent), channel_(&channel), steps_(std::move(steps)), full_scale_(tarvex::full_scale(steps_))
{
}

StepOperation::~StepOperation()
{
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
}

void StepOperation::start(FrameChannel& channel)
{
    // Checked before channel_ is replaced, so a run under way keeps the channel it is connected
    // to.
    if (running_)
        return;
    channel_ = &channel;
    start();
}

void StepOperation::start()
{
    if (running_ || !channel_)
        return;
    running_ = true;
    // Connected for the length of one run only; finish() disconnects them, so later signals of the
    // channel do not reach this operation.
    connections_ = {
        connect(channel_, &StepChannel::sent, this, &StepOperation::on_sent_or_replied),
        connect(channel_, &StepChannel::replied, this, &StepOperation::on_sent_or_replied),
        connect(channel_, &StepChannel::failed, this, &StepOperation::on_failed),
    };
    index_ = 0;
    // With an empty table this ends the operation at once, before start() returns.
    run_step();
}

void StepOperation::set_steps(StepTable steps)
{
    steps_ = std::move(steps);
    full_scale_ = tarvex::full_scale(steps_);
}

void StepOperation::ended(const Outcome& outcome) { emit finished(outcome); }

void StepOperation::cancel()
{
    if (running_)
        channel_->cancel();
}

void StepOperation::stop()
{
    if (!running_)
        return;
    // Set before the channel is told, so a signal raised from within its stop() already finds it.
    stopped_ = true;
    channel_->stop();
}

void StepOperation::run_step()
{
    if (index_ == steps_.size())
        return finish({});
    const OperationStep& step = steps_[index_];
    if (step.reply)
        return channel_->exchange(step.build, *step.reply);
    // Once stopped, nothing more goes out.
    if (stopped_)
        return on_sent_or_replied();
    channel_->send(step.build);
}

void StepOperation::on_sent_or_replied()
{
    if (!running_)
        return;
    const OperationStep& step = steps_[index_];
    try {
        if (step.take) {
            step.take(channel_->frames());
            emit answered();
        }
    } catch (...) {
        failed_step_ = &step;
        // What came could not be taken: the reply to this step's request.
        Outcome undecodable = caught_failure_data();
        // The outcome keeps the kind chosen by caught_failure_data(), but its link failure is
        // rebuilt as BadReply, with the command and frame index of the request and the thrower's
        // words.
        const LinkState& frames = channel_->frames();
        LinkFailure failure{LinkFailure::Kind::BadReply, quint8(frames.tx_frame[0]), frames.frame_index, 1,
                            undecodable.link_failure()->port_detail, std::nullopt};
        return finish(undecodable.set_link_failure(std::move(failure)));
    }
    // Steps weighing 3, 0 and 2 raise progress twice, with 3 and then 5.
    if (step.progress != 0) {
        value_ += step.progress;
        emit progress(value_, full_scale_);
    }
    // Moved only once the step is done, so after a failure index_ is still the failing row: if row
    // 2 fails, failed_row() and rows_done() both give 2.
    ++index_;
    run_step();
}

void StepOperation::on_failed(const ChannelFailure& failure)
{
    if (!running_)
        return;
    failed_step_ = &steps_[index_];
    failure_ = failure;
    finish(channel_failure_outcome(failure));
}

void StepOperation::finish(Outcome outcome)
{
    // Cleared before ended(), so that a cancel() or stop() called from there does nothing.
    running_ = false;
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    ended(outcome);
}

LinkFailure link_failure(const ChannelFailure& failure)
{
    LinkFailure::Kind kind = LinkFailure::Kind::TimedOut;
    switch (failure.kind) {
    case ChannelFailure::Kind::TimedOut: kind = LinkFailure::Kind::TimedOut; break;
    case ChannelFailure::Kind::PortLost: kind = LinkFailure::Kind::PortLost; break;
    case ChannelFailure::Kind::Stopped: kind = LinkFailure::Kind::Stopped; break;
    case ChannelFailure::Kind::Cancelled: kind = LinkFailure::Kind::Cancelled; break;
    case ChannelFailure::Kind::FrameRefused: kind = LinkFailure::Kind::FrameRefused; break;
    case ChannelFailure::Kind::PortFailed: kind = LinkFailure::Kind::PortFailed; break;
    }
    return {kind, failure.command, failure.channel, failure.attempt, failure.detail, std::nullopt};
}

Outcome channel_failure_outcome(const ChannelFailure& failure)
{
    OutcomeKind kind = OutcomeKind::TimedOut;
    // A lost port and a stop share the TimedOut outcome; the exact kind survives in the attached
    // link failure.
    switch (failure.kind) {
    case ChannelFailure::Kind::FrameRefused: kind = OutcomeKind::BadInput; break;
    case ChannelFailure::Kind::PortFailed: kind = OutcomeKind::TransmissionError; break;
    case ChannelFailure::Kind::Cancelled: kind = OutcomeKind::Cancelled; break;
    case ChannelFailure::Kind::TimedOut:
    case ChannelFailure::Kind::PortLost:
    case ChannelFailure::Kind::Stopped: kind = OutcomeKind::TimedOut; break;
    }
    return Outcome(kind).set_link_failure(link_failure(failure));
}

Outcome caught_failure_data()
{
    const auto failed = [](OutcomeKind outcome, LinkFailure::Kind kind, QString detail) {
        return Outcome(outcome).set_link_failure(LinkFailure::of(kind, std::move(detail)));
    };
    try {
        // Rethrows the exception being handled to sort it by type, so this may only be called from
        // within a catch block; with no exception active, throw ends the program.
        throw;
    } catch (const CodecError& error) {
        return failed(OutcomeKind::BadInput, LinkFailure::Kind::FrameRefused, QString::fromUtf8(error.what()));
    } catch (const PortError& error) {
        return failed(OutcomeKind::TransmissionError, LinkFailure::Kind::PortFailed, error.detail());
    } catch (const std::exception& error) {
        return failed(OutcomeKind::TransmissionError, LinkFailure::Kind::PortFailed, QString::fromUtf8(error.what()));
    } catch (...) {
        // Nothing is known of it: no words of its own.
        return failed(OutcomeKind::TransmissionError, LinkFailure::Kind::PortFailed, {});
    }
}

}  // namespace tarvex
