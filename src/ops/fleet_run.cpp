// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/fleet_run.h"

#include <QTimer>

namespace tarvex {

FleetRun::FleetRun() = default;

// The radios let go of their ports before the stop they listened to goes.
FleetRun::~FleetRun()
{
    jobs_.clear();
}

void FleetRun::run(const QList<RadioTask>& tasks)
{
    // The last round's radios go first, then the stop they listened to.
    jobs_.clear();
    stop_ = std::make_unique<FleetStop>();
    running_ = tasks.size();
    for (const RadioTask& task : tasks) {
        jobs_.push_back(std::make_unique<RadioJob>(task, *stop_));
        RadioJob* job = jobs_.back().get();
        connect(job, &RadioJob::status, this, &FleetRun::status);
        connect(job, &RadioJob::progress, this, &FleetRun::progress);
        connect(job, &RadioJob::identified, this, &FleetRun::radio_identified);
        // Queued behind the radio's last status, so the line shows it first.
        connect(job, &RadioJob::done, this, [this, job] { radio_done(*job); }, Qt::QueuedConnection);
    }
    // Every radio starts from the event loop, one after the other, and then
    // they all run side by side on this thread.
    for (const auto& job : jobs_)
        QTimer::singleShot(0, job.get(), &RadioJob::start);
    if (running_ == 0)
        end_round();
}

void FleetRun::stop()
{
    if (stop_)
        stop_->request();
}

void FleetRun::radio_done(RadioJob& job)
{
    emit radio_finished(job.task(), job.outcome());
    if (--running_ == 0)
        end_round();
}

void FleetRun::end_round()
{
    QTimer::singleShot(0, this, &FleetRun::round_finished);
}

}  // namespace tarvex
