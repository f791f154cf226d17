// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan_history.h"

#include <QUndoStack>

namespace tarvex {
namespace {

// Undo by whole copies of the plan. PlanHistory::edit copies the plan, runs the change on the live
// one and, if they differ, pushes a step that takes its second copy then. The push calls redo at
// once, which done_ turns into a no-op. The plan is held by reference and must outlive the stack.
class PlanStep : public QUndoCommand {
public:
    PlanStep(ChannelPlan& plan, const QString& what, ChannelPlan before, int typing_key)
        : QUndoCommand(what), plan_(plan), before_(std::move(before)), after_(plan),
          typing_key_(typing_key)
    {
    }

    void undo() override { plan_.replace_with(before_); }
    void redo() override
    {
        // The change itself already ran when the step was pushed.
        if (done_)
            plan_.replace_with(after_);
        done_ = true;
    }
    // Qt offers a step for merging only when both ids match and are not -1, so edits without a
    // typing key stay apart.
    int id() const override { return typing_key_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const PlanStep*>(other);
        if (next->typing_key_ != typing_key_)
            return false;
        // before_ stays: typing 1, 14, 145 under one key undoes to the plan before the 1.
        after_ = next->after_;
        return true;
    }

private:
    ChannelPlan& plan_;
    ChannelPlan before_;
    ChannelPlan after_;
    int typing_key_;
    bool done_ = false;
};

}  // namespace

PlanHistory::PlanHistory(ChannelPlan& plan, QObject* parent)
    : QObject(parent), plan_(plan), stack_(new QUndoStack(this))
{
}

void PlanHistory::edit(const QString& what, const std::function<void()>& change, int typing_key)
{
    if (locked_) {
        emit edit_refused();
        return;
    }
    ChannelPlan before = plan_;
    change();
    // A change that alters nothing must not push, since a push would drop the steps waiting for
    // redo.
    if (plan_ == before)
        return;
    stack_->push(new PlanStep(plan_, what, std::move(before), typing_key));
}

void PlanHistory::undo()
{
    if (!locked_)
        stack_->undo();
}

void PlanHistory::redo()
{
    if (!locked_)
        stack_->redo();
}

void PlanHistory::clear()
{
    stack_->clear();
}

bool PlanHistory::unsaved() const
{
    return !stack_->isClean();
}

void PlanHistory::mark_saved()
{
    // Qt does not merge into a step marked clean, so typing on after a save starts a new step.
    stack_->setClean();
}

void PlanHistory::set_locked(bool locked)
{
    locked_ = locked;
}

}  // namespace tarvex
