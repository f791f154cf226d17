#pragma once
// One radio of a fleet run, on a thread of its own.
//
// The link waits for each reply in a local event loop of the thread that runs
// it, so several links run side by side without a busy wait when each has a
// thread (and so an event loop) of its own: the worker builds its port, its
// link and its host inside its thread, runs the one operation and takes them
// all down again before it ends. Nothing of a worker is shared with another:
// each has its own copy of the plan, its own port and link, and its host
// only emits signals, which reach the board in the main thread one at a time.

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

#include "cli/fleet_ports.h"
#include "link/backed_up_write.h"
#include "plan/channel_plan.h"

namespace tarvex {
class Link;
}

namespace tarvex::cli {

enum class FleetOperation { Write, Read, WriteId };

// The check of a radio against the plan just written into it: ok, or why
// not (the differences in words, or a read back that failed).
struct VerifyOutcome {
    bool ok = false;
    bool interrupted = false;
    QString problem;
};
using VerifyStep = std::function<VerifyOutcome(Link& link, const ChannelPlan& written)>;

// --verify: reads the radio back and compares it with the plan as written.
VerifyOutcome verify_written_plan(Link& link, const ChannelPlan& written);

struct RadioTask {
    int row = 0;                        // the radio's line on the board
    FleetPort port;
    FleetOperation operation = FleetOperation::Write;
    ChannelPlan plan;                   // write: the plan to write
    quint32 id = 0;                     // id write: the ID to write
    VerifyStep verify;                  // write: run once the write went through; empty: none
    std::optional<double> time_scale;   // the link's interval scale; nothing: the real intervals
    BackupSettings backup;              // write: the backup before it
};

enum class RadioResult { Ok, Failed, NotOpened, Interrupted };

struct RadioOutcome {
    RadioResult result = RadioResult::Failed;
    bool verified = false;     // the verify step found the radio equal to the plan
    QString detail;            // the line's last words: "Write OK", the radio's error, why the port did not open
    ChannelPlan plan;          // read: the radio's plan
    qint64 duration_ms = 0;
};

// Stops every radio of a run at once (the tool was interrupted): each running
// operation is cancelled in its own thread, and a radio not started yet is
// not started.
class FleetStop : public QObject {
    Q_OBJECT
public:
    void request()
    {
        requested_ = true;
        emit stop();
    }
    bool requested() const { return requested_; }

signals:
    void stop();

private:
    std::atomic<bool> requested_{false};
};

class RadioWorker : public QThread {
    Q_OBJECT
public:
    RadioWorker(RadioTask task, const FleetStop& stop);

    const RadioTask& task() const { return task_; }
    // Once the thread has finished.
    const RadioOutcome& outcome() const { return outcome_; }

signals:
    // From the worker's thread: the radio's status text, its progress in percent.
    void status(int row, const QString& text);
    void progress(int row, int percent);

protected:
    void run() override;

private:
    RadioTask task_;
    const FleetStop& stop_;
    RadioOutcome outcome_;
};

}  // namespace tarvex::cli
