// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bench_words.h"

#include "ui/notice_words.h"

namespace tarvex {

QString BenchWords::result_word(FleetOperation operation, const RadioOutcome& outcome)
{
    switch (outcome.result) {
    case RadioResult::Ok:
        switch (operation) {
        case FleetOperation::Write: return outcome.verified ? tr("Verified") : tr("Written");
        case FleetOperation::Read: return tr("Read");
        case FleetOperation::WriteId: return tr("ID written");
        }
        break;
    case RadioResult::Failed: return tr("Failed");
    case RadioResult::NotOpened: return tr("Not opened");
    case RadioResult::Interrupted: return tr("Stopped");
    }
    return tr("Failed");
}

QString BenchWords::radio_holds(const RadioTask& task, const RadioOutcome& outcome)
{
    if (outcome.result == RadioResult::Ok || outcome.result == RadioResult::NotOpened)
        return {};
    if (outcome.stage == RadioStage::NotStarted)
        return tr("Nothing was sent: the radio holds what it held.");
    switch (task.operation) {
    case FleetOperation::Read:
        return tr("The radio is unchanged; no file was saved.");
    case FleetOperation::WriteId:
        return tr("The radio holds its old ID or ID %1: read it to be sure.").arg(task.id);
    case FleetOperation::Write:
        break;
    }
    switch (outcome.stage) {
    case RadioStage::NotStarted:
    case RadioStage::BackingUp:
        return tr("Nothing was written: the radio holds its own plan.");
    case RadioStage::Operating:
        return tr("The radio may hold part of the new plan: write it again.");
    case RadioStage::Verifying:
        // A read-back that failed says itself what it found.
        return outcome.result == RadioResult::Interrupted ? tr("The radio holds the new plan, not verified.")
                                                          : QString();
    }
    return {};
}

QString BenchWords::result_text(const RadioTask& task, const RadioOutcome& outcome)
{
    const QString word = result_word(task.operation, outcome);
    // A radio written as meant needs no reason; a read names its file.
    if (outcome.result == RadioResult::Ok && task.operation != FleetOperation::Read)
        return word;
    QString reason = outcome.result == RadioResult::Interrupted ? QString() : notice_words(outcome.detail);
    const QString holds = radio_holds(task, outcome);
    if (!holds.isEmpty())
        reason = reason.isEmpty() ? holds : reason + QLatin1Char(' ') + holds;
    return reason.isEmpty() ? word : tr("%1: %2").arg(word, reason);
}

}  // namespace tarvex
