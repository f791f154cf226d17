// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/service_exchange.h"

#include "ops/link_failure_words.h"

namespace tarvex {
namespace {

StepTable exchange_step(const FrameChannel::FrameBuilder& build, const ServiceExchange::Decoder& decode)
{
    OperationStep step;
    step.build = build;
    step.reply = ReplyRule{kShortReplyInterval, 3, true};
    // Writes pass no decoder. Calling an empty std::function would throw, so `take` is set only
    // when there is one.
    if (decode)
        step.take = [decode](LinkState& frames) { decode(frames.rx_payload); };
    return {step};
}

}  // namespace

// Listeners of `finished` get the outcome only after `worded` has been applied to it, so no caller
// has to add the sentence itself.
void WordedStepOperation::ended(const Outcome& outcome) { emit finished(worded(outcome)); }

ServiceExchange::ServiceExchange(const FrameChannel::FrameBuilder& build, bool clear_reply, Decoder decode,
                                 QObject* parent)
    : WordedStepOperation(exchange_step(build, decode), parent), clear_reply_(clear_reply)
{
}

void ServiceExchange::start(FrameChannel& channel)
{
    // Turns off the report handover that start_monitor switches on. This and the clearing come
    // before the base start, which sets the steps going.
    channel.hand_over_reports(false);
    if (clear_reply_)
        channel.clear_reply();
    StepOperation::start(channel);
}

void run_service_exchange(Link& link, const FrameChannel::FrameBuilder& build, bool clear_reply,
                          ServiceExchange::Decoder decode, Link::OutcomeHandler done)
{
    // `build` and `decode` are copied into the closure, but `link` and whatever they capture by
    // reference, such as a view, must outlive the exchange.
    link.start_then(
        [&link, build, clear_reply, decode] {
            return link.run(std::make_unique<ServiceExchange>(build, clear_reply, decode),
                            QStringLiteral("service exchange"));
        },
        std::move(done));
}

void send_test_frame(Link& link, const FrameChannel::FrameBuilder& build, Link::OutcomeHandler done)
{
    link.start_then(
        [&link, build] {
            // The step gets neither a reply rule nor a `take`, so a reply is neither awaited nor
            // decoded.
            OperationStep step;
            step.build = build;
            return link.run(std::make_unique<WordedStepOperation>(StepTable{step}), QStringLiteral("frame"),
                            Link::Claim::Frame);
        },
        std::move(done));
}

}  // namespace tarvex
