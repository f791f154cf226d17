// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One radio's job in a run of several (the tool's fleet, a bench window).
// Every radio's link runs on the main thread, side by side with the others:
// an operation is driven by its port's events and its timers and ends by
// signal, so no radio waits for another. Nothing of a radio is shared with
// another: each has its own copy of the plan, its own port, link and host,
// and it tells whoever shows it its status and progress by signal.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "ops/host.h"
#include "ops/backed_up_write.h"
#include "ops/operation_record.h"
#include "ops/radio_port.h"
#include "plan/channel_plan.h"

namespace tarvex {

class Link;
class PlanOperations;
class LinkLog;
class Outcome;
class PlainIdView;
struct RadioCheck;
struct RadioReading;

enum class FleetOperation { Write, Read, WriteId };

struct RadioTask {
    int row = 0;                        // the radio's line on the board
    FleetPort port;
    FleetOperation operation = FleetOperation::Write;
    ChannelPlan plan;                   // write: the plan to write
    quint32 id = 0;                     // id write: the ID to write
    bool verify = false;                // write: read back and compared once the write went through
    std::optional<double> time_scale;   // the link's interval scale; nothing: the real intervals
    BackupSettings backup;              // write: the backup before it
    // The link log of the radio's port (its label given); empty or nothing: none.
    std::function<std::unique_ptr<LinkLog>(const QString& port_label)> link_log;
    // How a write that stopped before it began (the backup's read or save
    // failed) is told on the radio's line; empty: the stop's own detail.
    std::function<QString(const BackedUpWrite&)> stopped_words;
    // The register that keeps the radio's record (one record per radio and
    // operation: see OperationRecord); nothing: no record. It must outlive
    // the run.
    RecordKeeper* records = nullptr;
    // The plan as the record names it: write, the file written; read, the
    // file the radio's plan goes into (its SHA-256 is that of the plan read).
    RecordedPlan recorded_plan{};
};

enum class RadioResult { Ok, Failed, NotOpened, Interrupted };

// How far a radio's job had got when it ended, which says what the radio
// holds after a stop or a failure: its own plan before the write began, part
// of the new plan during it, the whole new plan (not yet checked) during the
// read-back.
enum class RadioStage { NotStarted, BackingUp, Operating, Verifying };

struct RadioOutcome {
    RadioResult result = RadioResult::Failed;
    bool verified = false;     // the verify step found the radio equal to the plan
    QString detail;            // the line's last words: "Write OK", the radio's error, why the port did not open
    ChannelPlan plan;          // read: the radio's plan
    qint64 duration_ms = 0;
    // The radio's ID, as it told it after its plan was read (the backup's
    // read, the verify's read-back, a read) or as an ID write read it back;
    // nothing when it told none (or a write without backup nor verify asked none).
    std::optional<quint32> radio_id;
    QString backup_path;       // write: the backup saved before it; empty: none
    RadioStage stage = RadioStage::NotStarted;
};

// The record's result of a radio's outcome.
RecordResult record_result(const RadioOutcome& outcome);

// Stops every radio of a run at once (the tool was interrupted): each running
// operation is cancelled, and a radio not started yet is not started.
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
    bool requested_ = false;
};

class FleetHost;

class RadioJob : public QObject {
    Q_OBJECT
public:
    RadioJob(RadioTask task, const FleetStop& stop);
    ~RadioJob() override;

    const RadioTask& task() const { return task_; }
    // Once done.
    const RadioOutcome& outcome() const { return outcome_; }

    // Opens the radio's port and starts its operation. done follows once it
    // has ended (at once when the port cannot be opened).
    void start();

signals:
    // The radio's status text, its progress in percent.
    void status(int row, const QString& text);
    void progress(int row, int percent);
    // The radio told its ID (before done; at most once).
    void identified(int row, quint32 id);
    void done();

private:
    void start_operation();
    void back_up_then_write();
    void start_write();
    void stopped_for_backup(const BackedUpWrite& stopped);
    void written(const Outcome& result);
    void read_ended(const RadioReading& reading);
    bool ended_well(const Outcome& result, const QString& words = {});
    void failed(RadioResult result, const QString& words);
    void verify_read_back(const RadioCheck& check);
    void write_id_and_read_back();
    void id_read_back(const Outcome& read);
    void identify(std::optional<quint32> id);
    void end();

    RadioTask task_;
    const FleetStop& stop_;
    RadioOutcome outcome_;
    OperationRecord record_;
    QElapsedTimer clock_;
    ChannelPlan plan_;
    std::unique_ptr<PlainIdView> written_id_;     // id write: the ID box of the write
    std::unique_ptr<PlainIdView> read_back_id_;   // and of the read back
    std::unique_ptr<LinkLog> link_log_;
    std::unique_ptr<FleetHost> host_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<PlanOperations> operations_;
};

}  // namespace tarvex
