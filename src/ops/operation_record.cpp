// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/operation_record.h"

#include <QFileInfo>

#include <utility>

#include "file/file_digest.h"
#include "plan/outcome.h"

namespace tarvex {

// Keeps one register record in step with a running operation: the constructor hands the keeper a
// first version, and finish hands it the completed one. A set keeper_ also means the record is
// still open; finish and a move both null it, so a later finish returns at once. The free
// functions turn an Outcome into the result and last words that are stored.
RecordedPlan recorded_plan_file(const QString& path, const QByteArray& bytes)
{
    return {QFileInfo(path).fileName(), sha256_hex(bytes)};
}

OperationRecord::OperationRecord(const RecordPlace& place, const QString& operation, const RecordedPlan& plan)
    : keeper_(place.keeper)
{
    if (!keeper_)
        return;
    clock_.start();
    record_ = new_record(operation, place.port, place.device);
    set_plan(plan);
    // Comes last, so that the record the keeper first gets already names the port, the device and
    // the plan.
    keeper_->begin(record_);
}

OperationRecord::~OperationRecord()
{
    finish(RecordResult::Interrupted, record_.last_words);
}

// Taking the keeper leaves the destructor of `other` nothing to finish. The clock is copied
// running, so the time still counts from the first start.
OperationRecord::OperationRecord(OperationRecord&& other) noexcept
    : keeper_(std::exchange(other.keeper_, nullptr)), record_(std::move(other.record_)), clock_(other.clock_)
{
}

OperationRecord& OperationRecord::operator=(OperationRecord&& other) noexcept
{
    if (this != &other) {
        // The record held so far must end before it is overwritten, or its keeper would not hear
        // of its end.
        finish(RecordResult::Interrupted, record_.last_words);
        keeper_ = std::exchange(other.keeper_, nullptr);
        record_ = std::move(other.record_);
        clock_ = other.clock_;
    }
    return *this;
}

void OperationRecord::set_plan(const RecordedPlan& plan)
{
    record_.plan_file = plan.file_name;
    record_.plan_sha256 = plan.sha256;
}

void OperationRecord::finish(RecordResult result, const QString& last_words)
{
    if (!keeper_)
        return;
    record_.result = result;
    record_.last_words = last_words;
    record_.milliseconds = clock_.elapsed();
    // keeper_ is null before the keeper's finish is called, so the record cannot be ended twice.
    std::exchange(keeper_, nullptr)->finish(record_);
}

void OperationRecord::finish(const Outcome& outcome)
{
    finish(record_result(outcome), record_words(recorded_end(record_.operation), outcome));
}

EndOf recorded_end(const QString& operation)
{
    if (operation == record_operation::kWrite)
        return EndOf::Write;
    if (operation == record_operation::kIdWrite)
        return EndOf::IdWrite;
    if (operation == record_operation::kIdRead)
        return EndOf::IdRead;
    // A read, and the read of a compare or a verify.
    return EndOf::Read;
}

RecordResult record_result(const Outcome& outcome)
{
    switch (outcome.kind()) {
    case OutcomeKind::Ok:
        return RecordResult::Ok;
    case OutcomeKind::Cancelled:
        return RecordResult::Interrupted;
    case OutcomeKind::PortClosed:
        return RecordResult::NotOpened;
    default:
        return RecordResult::Failed;
    }
}

QString record_words(EndOf operation, const Outcome& outcome)
{
    const QString words = end_words(operation, outcome);
    if (words.isEmpty())
        return outcome.detail();
    // Words "Timed out" with detail "no reply" give "Timed out (no reply)"; words that already
    // hold the detail stay as they are.
    if (outcome.detail().isEmpty() || words.contains(outcome.detail()))
        return words;
    return words + QStringLiteral(" (") + outcome.detail() + QLatin1Char(')');
}

}  // namespace tarvex
