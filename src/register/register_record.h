// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One record of the register: what was done to which radio, where, by whom,
// with which plan, and how it ended. A record carries an id of its own, made
// where the operation ran, so that sending it to the shared server a second
// time (after a lost answer, a restart) adds nothing.

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tarvex {

enum class RecordResult {
    Ok,           // done
    Verified,     // written and read back the same
    Failed,       // the radio did not answer or answered wrongly
    NotOpened,    // the port could not be opened
    Interrupted,  // stopped by the user, or the process ended before the operation did
};

QString result_name(RecordResult result);   // "ok", "verified", "failed", "not-opened", "interrupted"
std::optional<RecordResult> result_from_name(const QString& name);

struct RegisterRecord {
    QUuid id;
    QDateTime time;               // when the operation began, in UTC
    QString bench;                // the host's name
    QString user;                 // the login
    QString port;                 // "COM1", "/dev/ttyUSB0"
    QString device;               // the device behind the port
    std::optional<quint32> radio_id;
    QString operation;            // "write", "read", "verify", "compare", "id write", ...
    QString plan_file;            // the plan's file name, without its folder
    QString plan_sha256;          // of the plan file's bytes
    QString backup_file;          // the backup read before a write, as a path
    RecordResult result = RecordResult::Interrupted;
    QString last_words;           // what the radio or the link said last
    qint64 milliseconds = 0;
};

// A record of an operation beginning now on this bench, by this user.
RegisterRecord new_record(const QString& operation, const QString& port, const QString& device);

// The plan's file name and the SHA-256 of its bytes, for a record.
void set_record_plan(RegisterRecord& record, const QString& file_path, const QByteArray& file_bytes);

// This machine's name and the user's login, as records name them.
QString this_bench();
QString this_user();

// Times in the database: ISO 8601 in UTC with milliseconds, which sorts as text.
QString record_time_text(const QDateTime& time);
QDateTime record_time_from_text(const QString& text);

}  // namespace tarvex
