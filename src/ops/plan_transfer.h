// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's write and read of a plan as operations of the link: a
// table of steps (link/operation_steps.h) with what comes before it (the plan
// refreshed and checked, the progress window up) and after it (the plan
// refreshed, the words of the end). What they do to the window comes as
// signals, which the starter (PlanOperations) turns into the host's calls;
// what the user is told of the end comes in the Outcome's notices.

#include <QString>

#include <optional>

#include "link/step_operation.h"
#include "plan/channel_plan.h"
#include "plan/link_failure.h"

namespace tarvex {

struct WriteRefusal;

// Whether a read that went through ends with the "Read OK" box: a check
// that reads the radio on the way to its own report leaves it out.
enum class ReadOkBox { Show, Skip };

class PlanTransfer : public StepOperation {
    Q_OBJECT
public:
    using StepOperation::StepOperation;

    // The user closed the progress window: the end says the operation was
    // stopped, and nothing more is sent (the link stops the channel).
    void stop() override;
    // After a read gave up on its settings, the reply timer ticks once more.
    bool ticks_once_more() const { return tick_once_more_; }
    // A write's: how far it got (all of it when it went through).
    const std::optional<WriteReach>& reach() const { return reach_; }

signals:
    // The progress window goes up with a bar of `full_scale` (the status
    // says the operation runs); the window's "Write" and "Read" are disabled.
    void window_up(int full_scale);
    // The operation no longer runs for the window: "Write" and "Read" again.
    void window_released();
    // The progress window and its bar are put away.
    void window_down();
    // The plan was refreshed, or rows decoded into it.
    void plan_changed();

protected:
    virtual bool is_write() const = 0;
    // The steps went through.
    virtual void went_through() = 0;
    void ended(const Outcome& outcome) override;
    // The end of the operation, with what it tells the user.
    void end(Outcome outcome, const QList<Notice>& told = {});
    // Broken down on the way: the window back and the failure said plainly.
    void transmission_failed(Outcome failure);
    // The window back after the operation.
    void put_window_back();
    void raise_window(int full_scale);

private:
    // The wait ended with no answer (time-out, lost port, closed progress window).
    Outcome given_up(const ChannelFailure& failure);

    bool window_up_ = false;
    bool stopped_ = false;
    bool tick_once_more_ = false;

protected:
    std::optional<WriteReach> reach_;
};

// The write of the window's plan: refreshed and checked whole, then copied,
// so that edits made while the write runs are for the next one.
class WriteOperation : public PlanTransfer {
    Q_OBJECT
public:
    explicit WriteOperation(ChannelPlan& plan, QObject* parent = nullptr);
    void start(FrameChannel& channel) override;

protected:
    bool is_write() const override { return true; }
    void went_through() override;
    void ended(const Outcome& outcome) override;

private:
    void refused(const WriteRefusal& refusal);

    ChannelPlan& plan_;
    ChannelPlan sent_;   // what the write puts into the radio
};

// The read into `target`: the window's plan, or a plan to compare the radio with.
class ReadOperation : public PlanTransfer {
    Q_OBJECT
public:
    ReadOperation(ChannelPlan& target, ReadOkBox box, QObject* parent = nullptr);
    void start(FrameChannel& channel) override;

protected:
    bool is_write() const override { return false; }
    void went_through() override;

private:
    ChannelPlan& target_;
    ReadOkBox box_;
};

}  // namespace tarvex
