// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A service call as an operation of the link: one request, sent up to three
// times 1000 ms apart (each once the line is quiet), and the decoder of its
// reply; and a frame of test mode, sent with no reply awaited. Both end with
// their Outcome handed to `done` once the link is free again (Refused while
// another operation owns it), with the sentence of what failed as its detail
// (link_failure_words.h) and no box: the caller words the rest of the end.

#include <functional>

#include "link/frame_channel.h"
#include "link/link.h"
#include "link/step_operation.h"

namespace tarvex {

// A table of steps whose end carries its sentence (link_failure_words.h).
class WordedStepOperation : public StepOperation {
    Q_OBJECT
public:
    using StepOperation::StepOperation;

protected:
    void ended(const Outcome& outcome) override;
};

class ServiceExchange : public WordedStepOperation {
    Q_OBJECT
public:
    // What the reply does (shows it, keeps it); runs before the link is let go.
    using Decoder = std::function<void(const ReplyPayload&)>;
    // `clear_reply` (the reads): the last reply's payload is zeroed first, so
    // that a short reply cannot show older bytes.
    ServiceExchange(const FrameChannel::FrameBuilder& build, bool clear_reply, Decoder decode = {},
                    QObject* parent = nullptr);
    void start(FrameChannel& channel) override;

private:
    bool clear_reply_;
};

void run_service_exchange(Link& link, const FrameChannel::FrameBuilder& build, bool clear_reply,
                          ServiceExchange::Decoder decode, Link::OutcomeHandler done);
// Test mode's Start and Stop: a frame with no reply awaited, done once the
// line has settled after it. It neither ends the radio's reports first (it
// may be the frame that does) nor makes the link say it is busy.
void send_test_frame(Link& link, const FrameChannel::FrameBuilder& build, Link::OutcomeHandler done);

}  // namespace tarvex
