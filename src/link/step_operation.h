// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An operation on the frame channel: a table of steps (operation_steps.h)
// run from the first to the last, each once the one before has been
// answered. start() runs it, cancel() and stop() end it early, progress()
// follows the bar, and it ends with exactly one finished(Outcome). Where it
// stopped, and why, it keeps for whoever words the end (failed_step,
// failure): the operation itself says nothing to the user.

#include <QObject>

#include <optional>

#include "link/frame_channel.h"
#include "link/link_operation.h"
#include "link/step_channel.h"
#include "link/operation_steps.h"
#include "plan/outcome.h"

namespace tarvex {

class StepOperation : public LinkOperation {
    Q_OBJECT
public:
    explicit StepOperation(StepTable steps, QObject* parent = nullptr);
    // Bound to `channel` up front (a scripted one, in the tests): start()
    // runs it there. The channel must be free and outlive the operation.
    StepOperation(StepChannel& channel, StepTable steps, QObject* parent = nullptr);
    ~StepOperation() override;

    // Runs the table on `channel`, which must be free and outlive the operation.
    void start(FrameChannel& channel) override;
    // Runs the table on the channel it was bound to.
    void start();
    // Nothing more is sent; the operation ends as Cancelled.
    void cancel();
    // Nothing will answer any more (the user closed the progress window):
    // the wait under way gives up, and a frame with no reply awaited is not sent.
    void stop() override;

    int full_scale() const { return full_scale_; }
    // The step the operation stopped at, and the channel's word on why
    // (none when a decoder failed or the operation went through).
    const OperationStep* failed_step() const { return failed_step_; }
    // Its row in the table; -1 when none failed.
    int failed_row() const { return failed_step_ ? int(index_) : -1; }
    const std::optional<ChannelFailure>& failure() const { return failure_; }
    // How many rows were done (answered, or sent where none is awaited)
    // before it ended: all of them when it went through.
    std::size_t rows_done() const { return index_; }

signals:
    // A step's answer was taken (a decoder wrote into the plan).
    void answered();

protected:
    // The table, for an operation that makes it only as it starts.
    void set_steps(StepTable steps);
    // How the table ended; raises finished. An operation that words or
    // finishes its end on the way overrides it.
    virtual void ended(const Outcome& outcome);

private:
    void run_step();
    void on_sent_or_replied();
    void on_failed(const ChannelFailure& failure);
    void finish(Outcome outcome);

    StepChannel* channel_ = nullptr;
    StepTable steps_;
    std::size_t index_ = 0;
    int full_scale_ = 0;
    int value_ = 0;
    bool running_ = false;
    bool stopped_ = false;
    const OperationStep* failed_step_ = nullptr;
    std::optional<ChannelFailure> failure_;
    QList<QMetaObject::Connection> connections_;
};

// How the channel's failure ends an operation, as data: its kind (a frame
// that could not be built is BadInput, a port that failed TransmissionError,
// the attempts run out TimedOut) and its LinkFailure, with no sentence: the
// operations above the link word it (src/ops/link_failure_words.h).
Outcome channel_failure_outcome(const ChannelFailure& failure);
// The channel's failure as the Outcome carries it.
LinkFailure link_failure(const ChannelFailure& failure);
// The same for the exception being handled (a decoder, a plan refresh): a
// builder's complaint FrameRefused, anything else PortFailed, each with the
// thrower's own words in port_detail.
Outcome caught_failure_data();

}  // namespace tarvex
