// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's write and read over one link, told through one host: the
// starter of the plan's operations for a front (the main window, the
// console tool, a radio of the fleet or the bench, the tests). It turns what
// an operation does to the window (progress window, bar, plan changes) into
// the host's calls and says "Please check COM Port" for a frame that found
// the port closed; the end's words come in the Outcome's notices, for the
// starter to tell (Host::tell) once the link is free.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "link/link.h"
#include "ops/host.h"
#include "ops/plan_transfer.h"
#include "plan/channel_plan.h"

namespace tarvex {

class PlanOperations : public QObject {
    Q_OBJECT
public:
    // `link`, `plan` and `host` must outlive this.
    PlanOperations(Link& link, ChannelPlan& plan, Host& host, QObject* parent = nullptr);

    Link& link() { return link_; }
    ChannelPlan& plan() { return plan_; }
    Host& host() { return host_; }
    // The link's, for the composed operations (backup, verify, fleet).
    bool busy() const { return link_.busy(); }
    void start_then(const std::function<bool()>& start, Link::OutcomeHandler then)
    {
        link_.start_then(start, std::move(then));
    }
    LinkLog* log() const { return link_.log(); }
    void name_next_operation(const QString& purpose) { link_.name_next_operation(purpose); }

    // Starting returns at once; the link's finished(Outcome) tells the end.
    // False, with no finished, while another operation owns the link. The
    // write writes the plan as it stands when its first frame is made; a
    // frequency text that is no number ends it as BadInput before anything
    // is sent. The read goes into `target`: the plan for the window's
    // "Read", another plan to compare the radio with one that stays.
    bool start_write();
    bool start_read(ChannelPlan& target, ReadOkBox box = ReadOkBox::Show);
    // The last write's reach, as it stood when it ended.
    const WriteReach& last_write_reach() const { return write_reach_; }

    // The close box of the progress window: the write or read counts as no
    // longer running, the bar to 0, and a write or read waiting meanwhile
    // ends at once as stopped by the user.
    void progress_window_closed();

signals:
    // A write or read of the window runs: "Write" and "Read" stay disabled
    // meanwhile. False again when it ends, gives up, or the user closes its
    // progress window.
    void write_or_read_running(bool running);

private:
    bool start(std::unique_ptr<PlanTransfer> transfer, const QString& name, bool write);
    void set_running(bool running);
    void hide_progress();

    Link& link_;
    ChannelPlan& plan_;
    Host& host_;
    QPointer<PlanTransfer> transfer_;   // the running write or read
    bool running_ = false;
    // After a read gave up on its settings, the reply timer ticks once more
    // and puts the progress window away again.
    QTimer give_up_tick_;
    WriteReach write_reach_;
};

}  // namespace tarvex
