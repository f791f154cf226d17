// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo history of the technician's edits of the plan. Each edit is run
// through here and becomes one step: the plan before and after it. Undo and
// redo put the whole plan back, so a step that ran refreshes, a model switch
// or a region preset comes back exactly as it was. Typing into one cell
// keystroke after keystroke is one step.
//
// The history also knows whether the plan has changes not yet saved (the
// stack's clean state: what was last opened, saved or read), and it holds
// every edit back while the plan is locked (a write or read of the radio
// works on it).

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
    // Forgets every step (a plan opened from a file or read from the radio);
    // the plan counts as saved.
    void clear();

    // The plan holds edits made since it was last opened, saved or read.
    bool unsaved() const;
    // The plan as it stands has been saved.
    void mark_saved();

    // Undo and redo of "Edit(&E)"; nothing while locked.
    void undo();
    void redo();

    // While locked, edit(), undo() and redo() run nothing (edit_refused).
    void set_locked(bool locked);
    bool locked() const { return locked_; }

signals:
    // An edit was held back by the lock: a control that already shows it is to show the plan again.
    void edit_refused();

private:
    ChannelPlan& plan_;
    QUndoStack* stack_;
    bool locked_ = false;
};

}  // namespace tarvex
