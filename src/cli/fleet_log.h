// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop's log of a fleet run (--log FILE): one CSV line per radio, added
// to the end of the file as each radio finishes and handed to the system at
// once, so that a crash or a kill loses at most the line being written. A new
// (empty) file starts with a header line:
//
//   time,port,device,operation,plan,plan_sha256,id,result,duration_ms,detail
//
// time: local time with its offset and milliseconds; plan: the channel file
// as named on the command line (a read: the file it was saved as);
// plan_sha256: that file's SHA-256 in hex; id: the ID an id write wrote, else the radio's ID as it told it;
// result: ok, verified, failed, not-opened or interrupted; detail: the
// radio's last words. Fields that hold a comma, a quote or a line end are
// quoted, quotes doubled.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include "file/file_digest.h"   // sha256_hex, for the plan_sha256 field

namespace tarvex::cli {

struct LogEntry {
    QString port;
    QString device;
    QString operation;     // "write", "read", "id write"
    QString plan_file;
    QString plan_sha256;
    QString id;
    QString result;
    qint64 duration_ms = 0;
    QString detail;
};

class FleetLog {
public:
    // Opens `path` for appending; nothing, with *error, when it cannot.
    static std::unique_ptr<FleetLog> open(const QString& path, QString* error);

    // Adds one line. False (and the system's reason in error()) when it did
    // not reach the file.
    bool add(const LogEntry& entry);
    QString error() const { return file_.errorString(); }
    QString path() const { return file_.fileName(); }

private:
    explicit FleetLog(const QString& path) : file_(path) {}
    bool write_line(const QStringList& fields);

    QFile file_;
};

}  // namespace tarvex::cli
