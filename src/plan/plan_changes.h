// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the plan tells its views what changed. A table model sits on
// rows_changed; the window's choosers and caption on settings_changed.
//
// Every operation of the plan announces what it touched once, when it ends:
// operations that run others (a refresh inside a model switch, say) gather
// what those touched and announce the whole once. Code that writes a plan's
// fields directly (a codec, a file reader) announces them itself, or ends
// with a refresh, which announces the whole plan.

#include <QObject>

#include <memory>

namespace tarvex {

class PlanChanges : public QObject {
    Q_OBJECT
signals:
    // Something shown in rows first..last: a text, a chooser, the enabled state.
    void rows_changed(int first, int last);
    // The radio-wide settings, the channel count, the step, the caption or the
    // code list on offer.
    void settings_changed();
};

// The notifier of one plan. A copy of a plan is a new plan that nobody
// watches yet: copying or assigning a plan never copies its notifier. It is
// made on first use, so that plans nobody watches (the command-line tool's,
// the codecs' in tests) cost no QObject.
class PlanNotifier {
public:
    PlanNotifier() = default;
    PlanNotifier(const PlanNotifier&) {}
    PlanNotifier& operator=(const PlanNotifier&) { return *this; }
    ~PlanNotifier();

    PlanChanges& changes();

    void rows(int first, int last);
    void settings();

    // While a batch is open, announcements are gathered; the outermost batch
    // announces them when it closes.
    class Batch {
    public:
        explicit Batch(PlanNotifier& notifier) : notifier_(notifier) { ++notifier_.depth_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PlanNotifier& notifier_;
    };

private:
    void flush();

    std::unique_ptr<PlanChanges> changes_;
    int depth_ = 0;
    int first_ = -1;   // pending rows, -1: none
    int last_ = -1;
    bool settings_ = false;
};

}  // namespace tarvex
