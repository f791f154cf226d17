// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write that first keeps what it replaces. Every front goes through here
// (the window's "Write", the tool's write, each radio of a fleet write and of
// every --repeat round): the radio is read into a plan of its own, that plan
// is saved in the backups folder (named with the radio's ID, which the radio
// is asked for after its plan), and only then is the plan in hand written.
//
// A plan the write would refuse reads nothing: the write refuses it with its
// own words. A read that fails writes nothing unless the caller's question is
// answered yes; a backup that cannot be saved writes nothing at all. The read
// shows its progress and status texts as any read does, but its message
// boxes are kept back: the write follows it without a box between them.

#include <QString>

#include <functional>
#include <optional>

#include "plan/outcome.h"

namespace tarvex {

class ChannelPlan;
class PlanOperations;

struct BackupSettings {
    bool enabled = true;
    QString folder;       // the backups folder
    QString port_stem;    // the port as a part of the file name ("COM1", "pts-4")
    // Told the new backup's path, and the ID the radio told (nothing: none),
    // once it is saved, before the write begins.
    std::function<void(const QString& path, const std::optional<quint32>& radio_id)> saved;
};

struct BackedUpWrite {
    // Nothing was written: the read before the write failed (and the question
    // was answered no) or the backup could not be saved.
    enum class Stop { None, ReadFailed, SaveFailed };
    Stop stopped = Stop::None;
    // The write's outcome; when stopped, the read's (ReadFailed) or FileFailed
    // with the reason (SaveFailed).
    Outcome outcome;
    QString backup_path;  // the backup made; empty: none
    // The radio's ID, asked once its plan was read for the backup; nothing
    // when it did not tell it, or no backup was read.
    std::optional<quint32> radio_id;
};

// Asked when the radio could not be read for its backup, with the reason;
// the write waits for the answer: true writes all the same, without a
// backup. Nobody to ask (empty): no.
using BackupAnswer = std::function<void(bool write_anyway)>;
using WriteWithoutBackup = std::function<void(const QString& reason, BackupAnswer answer)>;

// The question's words, the same for the window and the tool.
QString read_failed_question();

// Hears how a backed-up write (or the backup before it) ended, from the event loop.
using BackedUpWriteHandler = std::function<void(const BackedUpWrite&)>;

// The read, the save and then the write, each started when the one before
// has ended (the tool's write).
void write_with_backup(PlanOperations& link, const BackupSettings& settings, const WriteWithoutBackup& ask,
                       BackedUpWriteHandler then);

// The read and the save alone; `then` starts the write when nothing stopped
// it (the window and the fleet, whose writes run on by themselves).
void back_up_before_write(PlanOperations& link, const BackupSettings& settings, const WriteWithoutBackup& ask,
                          BackedUpWriteHandler then);

}  // namespace tarvex
