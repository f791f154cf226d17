// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A round of radios at work side by side: one RadioJob per radio, every link
// on this thread, none waiting for another, and a failing radio never stops
// the others. Whoever runs it (the tool's fleet commands, a bench window)
// hears each radio's status and progress as it goes, each radio's result the
// moment it finishes, and the end of the round once the last has finished.

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

#include "ops/radio_job.h"

namespace tarvex {

class FleetRun : public QObject {
    Q_OBJECT
public:
    FleetRun();
    ~FleetRun() override;

    // Runs the radios side by side, each started from the event loop. One
    // round at a time: the last round's radios are let go when the next starts.
    void run(const QList<RadioTask>& tasks);
    // Stops every radio of the round at once: each running operation is
    // cancelled, and a radio not started yet is not started.
    void stop();

signals:
    // A radio's status text, its progress in percent (row: RadioTask::row).
    void status(int row, const QString& text);
    void progress(int row, int percent);
    // A radio told its ID, the moment it did (before its radio_finished).
    void radio_identified(int row, quint32 id);
    // A radio has finished, after its last status.
    void radio_finished(const tarvex::RadioTask& task, const tarvex::RadioOutcome& outcome);
    // The last radio of the round has finished (from the event loop, after its radio_finished).
    void round_finished();

private:
    void radio_done(RadioJob& job);
    void end_round();

    std::unique_ptr<FleetStop> stop_;                 // the round's
    std::vector<std::unique_ptr<RadioJob>> jobs_;     // the round's radios, until the next round
    qsizetype running_ = 0;
};

}  // namespace tarvex
