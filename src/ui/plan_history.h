#pragma once
// The undo history of the technician's edits of the plan. Each edit is run
// through here and becomes one step: the plan before and after it. Undo and
// redo put the whole plan back, so a step that ran refreshes, a model switch
// or a region preset comes back exactly as it was. Typing into one cell
// keystroke after keystroke is one step.

#include <QObject>
#include <QString>

#include <functional>

#include "plan/channel_plan.h"

class QUndoStack;

namespace tarvex {

class PlanHistory : public QObject {
    Q_OBJECT
public:
    explicit PlanHistory(ChannelPlan& plan, QObject* parent = nullptr);

    QUndoStack* stack() const { return stack_; }

    // Runs the change as one step named `what`; nothing is recorded when the
    // plan did not change. Steps of the same typing_key (>= 0) that follow one
    // another become one.
    void edit(const QString& what, const std::function<void()>& change, int typing_key = -1);
    // Forgets every step (a plan opened from a file or read from the radio).
    void clear();

private:
    ChannelPlan& plan_;
    QUndoStack* stack_;
};

}  // namespace tarvex
