// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link benchmarks share: a quiet window side for the operations,
// the simulated radio in a process of its own, diagnostics and the process clock.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "line_rate_port.h"
#include "ops/host.h"
#include "link/link.h"
#include "ops/plan_operations.h"
#include "plan/channel_plan.h"

namespace tarvex::bench {

// Diagnostics go to stderr; the figures are the last lines on stdout.
void diagnostic(const QString& line);

// The window's side of the operations, with nobody watching: it keeps the
// state the link asks back for and reports only what went wrong.
class QuietHost : public WindowlessHost {
public:
    void set_status_text(const QString&) override {}
    MessageAnswer show_message(const QString& text, const QString&, MessageIcon icon, MessageButtons,
                               const QString& detail) override;
    void set_progress(int, bool) override {}
};

// The protocol's own time for an exchange of frames at 9600 baud (see
// bench_link.cpp): the line time of every byte, plus per request answered
// max(20 ms settle, the radio's latency), plus 20 ms per request not
// answered (the "E" that ends a write).
struct LineCounts {
    int frames_sent = 0;
    int frames_received = 0;
    int bytes_sent = 0;
    int bytes_received = 0;
};
LineCounts line_counts(const LineRateSerialPort& port);
double protocol_floor(const LineCounts& counts, int latency_ms);

// Processor time this process has used so far, in seconds.
double process_cpu_seconds();

// The machine's processor time so far, all processors together, and the part
// of it the host of a virtual machine took for others ("steal"), in seconds.
struct MachineTime {
    double total = 0;
    double steal = 0;
};
MachineTime machine_time();

// A tarvex-radio-sim running apart from the benchmark's event loop. The
// tool has no child processes: a radio started as a QProcess would add its
// output pipe and its process watch to the descriptors the loop polls on
// every wake-up, a cost of the benchmark, not of the links it measures. So
// the radio is started detached, names its device through a file, and is
// stopped by its process ID.
class SimulatedRadio {
public:
    // Started with `arguments`; nothing (with a diagnostic) when it did not
    // start or named no device within five seconds.
    static std::unique_ptr<SimulatedRadio> start(const QString& program, const QStringList& arguments);
    // Stops the radio (SIGTERM).
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    const QString& device() const { return device_; }

private:
    SimulatedRadio(qint64 pid, QString device) : pid_(pid), device_(std::move(device)) {}
    qint64 pid_;
    QString device_;
};

// A link to one simulated radio, with the default plan (all 25 channels in
// use) and a counting port that keeps 9600-baud time on the way out when
// `pace` is on.
struct RadioLink {
    ChannelPlan plan;
    QuietHost host;
    LineRateSerialPort* port = nullptr;   // owned by the link
    std::unique_ptr<Link> link;
    std::unique_ptr<PlanOperations> operations;   // the write and read of `plan` on `link`
};

// Starts an operation that hands its end to the handler it is given and
// handles events until that end has come: a benchmark measures one
// operation at a time. The second form starts one of the link's start_ verbs.
Outcome run_to_end(const std::function<void(Link::OutcomeHandler)>& start);
Outcome run_to_end(PlanOperations& link, const std::function<bool()>& start);

// Opens the link on `device`; says why and gives nothing when it cannot.
// A port just opened may still get the answer to whatever its last holder
// asked, and the link lets its first request wait for that (once per opening,
// not per operation): the figures start after it, wait_out_opening() below.
std::unique_ptr<RadioLink> open_radio_link(const QString& device, bool pace);
void wait_out_opening();

}  // namespace tarvex::bench
