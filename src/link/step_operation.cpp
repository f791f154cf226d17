// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/step_operation.h"

#include "link/frames.h"
#include "link/channel_codec.h"
#include "link/serial_port.h"

namespace tarvex {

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
    connections_ = {
        connect(channel_, &StepChannel::sent, this, &StepOperation::on_sent_or_replied),
        connect(channel_, &StepChannel::replied, this, &StepOperation::on_sent_or_replied),
        connect(channel_, &StepChannel::failed, this, &StepOperation::on_failed),
    };
    index_ = 0;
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
        Outcome undecodable = caught_failure();
        const LinkState& frames = channel_->frames();
        LinkFailure failure{LinkFailure::Kind::BadReply, quint8(frames.tx_frame[0]), frames.frame_index, 1,
                            undecodable.detail(), std::nullopt};
        return finish(undecodable.set_link_failure(std::move(failure)));
    }
    if (step.progress != 0) {
        value_ += step.progress;
        emit progress(value_, full_scale_);
    }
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

Outcome codec_failure(const CodecError& error)
{
    // The plan or an entry cannot be put into a frame: nothing of it was sent.
    QString sentence = QString::fromUtf8(error.what());
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return {OutcomeKind::BadInput, sentence + u'.'};
}

Outcome channel_failure_outcome(const ChannelFailure& failure)
{
    Outcome outcome;
    switch (failure.kind) {
    case ChannelFailure::Kind::FrameRefused:
        outcome = codec_failure(CodecError(failure.detail.toStdString()));
        break;
    case ChannelFailure::Kind::PortFailed:
        outcome = {OutcomeKind::TransmissionError, failure.detail};
        break;
    case ChannelFailure::Kind::Cancelled:
        outcome = OutcomeKind::Cancelled;
        break;
    case ChannelFailure::Kind::TimedOut:
    case ChannelFailure::Kind::PortLost:
    case ChannelFailure::Kind::Stopped:
        outcome = {OutcomeKind::TimedOut, no_answer_detail(failure)};
        break;
    }
    return outcome.set_link_failure(link_failure(failure));
}

Outcome caught_failure()
{
    const auto failed = [](Outcome outcome, LinkFailure::Kind kind) {
        LinkFailure failure;
        failure.kind = kind;
        failure.port_detail = outcome.detail();
        return outcome.set_link_failure(std::move(failure));
    };
    try {
        throw;
    } catch (const CodecError& error) {
        return failed(codec_failure(error), LinkFailure::Kind::FrameRefused);
    } catch (const PortError& error) {
        return failed({OutcomeKind::TransmissionError, error.detail()}, LinkFailure::Kind::PortFailed);
    } catch (const std::exception& error) {
        return failed({OutcomeKind::TransmissionError, QString::fromUtf8(error.what())}, LinkFailure::Kind::PortFailed);
    } catch (...) {
        return failed({OutcomeKind::TransmissionError, QStringLiteral("An unknown error ended the transmission.")},
                      LinkFailure::Kind::PortFailed);
    }
}

QString no_answer_detail(const ChannelFailure& failure)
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
    QString asked = QStringLiteral("the request \"%1\"").arg(QChar(failure.command));
    for (const Request& request : kRequests) {
        if (request.command == failure.command)
            asked = QString::fromLatin1(request.words).replace(u'#', QString::number(failure.channel + 1));
    }
    return QStringLiteral("The radio did not answer %1.").arg(asked);
}

}  // namespace tarvex
