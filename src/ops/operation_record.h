// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One operation's record in the register, as the operation goes: begun the
// moment it starts (kept as "interrupted" until it ends, so that a program
// that dies mid-write leaves that said), given the radio's ID and the backup
// as they become known, and finished once with the result, the radio's last
// words and the milliseconds. Every front's operations are recorded through
// this: the window's, the tool's, each radio of a fleet and of the bench.
//
// With no keeper nothing is recorded, and nothing here ever waits: the
// keeper takes a record in a few milliseconds, whatever its server does.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <optional>

#include "ops/end_words.h"
#include "register/record_keeper.h"
#include "register/register_record.h"

namespace tarvex {

class Outcome;

// Where a front's operations run: who keeps their records, and the port
// they run on as the front names it and the device behind it.
struct RecordPlace {
    RecordKeeper* keeper = nullptr;   // nothing: no records
    QString port;                     // "COM1", "/dev/pts/4"
    QString device;                   // "/dev/ttyUSB0"
};

// The plan an operation wrote, compared with or read into, as its record
// names it: the file's name and the SHA-256 of the file's bytes.
struct RecordedPlan {
    QString file_name;
    QString sha256;
};
// A plan file as a record names it (its bytes hashed as they stand).
RecordedPlan recorded_plan_file(const QString& path, const QByteArray& bytes);

// The operations as records name them.
namespace record_operation {
inline const QString kWrite = QStringLiteral("write");
inline const QString kRead = QStringLiteral("read");
inline const QString kCompare = QStringLiteral("compare");
inline const QString kIdWrite = QStringLiteral("id write");
inline const QString kIdRead = QStringLiteral("id read");
}  // namespace record_operation

class OperationRecord {
public:
    // Records nothing.
    OperationRecord() = default;
    // Begins the record of `operation` at `place` now.
    OperationRecord(const RecordPlace& place, const QString& operation, const RecordedPlan& plan = {});
    // A record not finished by its owner ends as interrupted: the operation
    // was dropped before it could say how it ended.
    ~OperationRecord();
    OperationRecord(OperationRecord&& other) noexcept;
    OperationRecord& operator=(OperationRecord&& other) noexcept;
    OperationRecord(const OperationRecord&) = delete;
    OperationRecord& operator=(const OperationRecord&) = delete;

    bool recording() const { return keeper_ != nullptr; }
    void set_radio_id(std::optional<quint32> id) { record_.radio_id = id; }
    const std::optional<quint32>& radio_id() const { return record_.radio_id; }
    void set_backup_file(const QString& path) { record_.backup_file = path; }
    void set_plan(const RecordedPlan& plan);

    // Ends the record; later calls change nothing.
    void finish(RecordResult result, const QString& last_words);
    // Ends it as `outcome` says: ok, failed, interrupted (a stop), not-opened
    // (the port was not open).
    void finish(const Outcome& outcome);

private:
    RecordKeeper* keeper_ = nullptr;
    RegisterRecord record_;
    QElapsedTimer clock_;
};

// How an operation's outcome counts in the register.
RecordResult record_result(const Outcome& outcome);
// What the radio (or the link, for a radio that said nothing) said last:
// the words of the end, and the outcome's own sentence where they leave it out.
QString record_words(EndOf operation, const Outcome& outcome);
// Which end a record of `operation` ("write", "id read", ...) words.
EndOf recorded_end(const QString& operation);

}  // namespace tarvex
