// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a radio command works with: a plan, the console host and the link over
// the port named on the command line, opened through open_port as the window
// opens its port.
//
// While the session holds the port, SIGINT, SIGTERM and SIGHUP do not end the
// tool on the spot: the running operation is cancelled (nothing more is sent),
// the command says what the radio was left with, and the port is closed when
// the session goes, so that the next run finds it free.
//
// Hidden for tests: the environment variable TARVEX_TIME_SCALE (a number
// above 0, e.g. 0.02) scales the link's reply intervals (5000 and 1000 ms),
// so that a silent radio is given up on in a fraction of a second. Only this
// tool reads it; the window always runs the real intervals.

#include <memory>
#include <optional>

#include "cli/console_host.h"
#include "cli/interrupt_signals.h"
#include "link/link.h"
#include "ops/plan_operations.h"
#include "link/link_log_lines.h"
#include "ops/operation_record.h"
#include "plan/channel_plan.h"

namespace tarvex::cli {

// The register's record of the session's operation: begun before the port
// is opened (a port that cannot be opened is recorded "not-opened").
struct SessionRecord {
    RecordKeeper* keeper = nullptr;   // nothing: no record
    QString operation;
    RecordedPlan plan{};
};

class LinkSession {
public:
    // Opens the port named by `port_argument`, with `plan` as the plan the
    // operations work on. When the port cannot be opened, prints why (with
    // the port's error number and detail), sets *exit_status and gives nothing.
    static std::unique_ptr<LinkSession> open(const QString& port_argument, const ChannelPlan& plan,
                                             int* exit_status, const SessionRecord& record = {});
    ~LinkSession();

    ChannelPlan& plan() { return plan_; }
    ConsoleHost& host() { return host_; }
    Link& link() { return *link_; }
    // The write and read of the session's plan over the link.
    PlanOperations& operations() { return *operations_; }
    // The record of the session's operation (none without a keeper); the
    // command finishes it. A session that goes unfinished leaves it "interrupted".
    OperationRecord& record() { return record_; }
    // A further record on the same port (the next radio of an ID series).
    OperationRecord begin_record(RecordKeeper* keeper, const QString& operation) const;

    // The signals that interrupt the session; each one cancels the link's
    // running operation.
    InterruptSignals& interrupts() { return interrupts_; }
    bool interrupted() const { return interrupts_.received(); }
    // Says that the command was interrupted and what that left behind
    // ("Interrupted by SIGINT: <consequence>"); gives the exit status.
    int report_interrupt(const QString& consequence) const;

private:
    explicit LinkSession(const ChannelPlan& plan);

    InterruptSignals interrupts_;   // first in, last out: it outlives the open port
    ChannelPlan plan_;
    ConsoleHost host_;
    std::unique_ptr<LinkLogLines> link_log_;   // --log-link; outlives the link that tells it
    std::unique_ptr<Link> link_;
    std::unique_ptr<PlanOperations> operations_;
    QString port_label_;
    QString device_;
    OperationRecord record_;
};

// The tool's exit status after an operation: 2 for input that cannot be
// used (a plan, an entry, a file), 1 for a radio or a port that failed.
int exit_status_for(const Outcome& outcome);

// The scale TARVEX_TIME_SCALE asks for; nothing without it. A value that is
// no number above 0 is reported on stderr and the real intervals are used.
std::optional<double> time_scale_from_environment();

}  // namespace tarvex::cli
