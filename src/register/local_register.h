// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register on the bench itself: every record lands here first, in one
// transaction each, so that a process that dies leaves either no record or
// a whole one. A record is stored once when its operation begins (as
// "interrupted", with the process's id) and again when it ends; a record
// whose process is gone stays "interrupted". Records that have reached the
// shop's shared server are marked so.

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

#include "register/register_database.h"

namespace tarvex {

class LocalRegister {
public:
    // Opens (and makes, or upgrades) the register at `path`; problem() says
    // why it could not.
    explicit LocalRegister(const QString& path);

    bool is_open() const { return connection_.is_open(); }
    const QString& problem() const { return problem_; }
    const QString& shown() const { return connection_.shown(); }

    // Stores `record`: still running (its process's id kept beside it) or ended.
    std::optional<QString> store(const RegisterRecord& record, bool running);
    // Records of processes that have gone without ending them are ended as
    // they stand (interrupted), so that they are sent on.
    void end_records_of_gone_processes();

    // Ended records not yet on the shared server, oldest first.
    QList<RegisterRecord> unsent(int limit);
    std::optional<QString> mark_sent(const QList<QUuid>& ids);
    int unsent_count();

    struct Entry {
        RegisterRecord record;
        bool on_server = false;
    };
    QList<Entry> select(const RegisterQuery& filter, QString* problem);

private:
    RegisterConnection connection_;
    QString problem_;
};

}  // namespace tarvex
