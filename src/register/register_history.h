// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register as history shows it: the records asked for, newest first,
// from the shared server when there is one (every bench's), with this
// bench's records that have not reached it yet marked as such; from the
// local register alone when there is no server or it cannot be reached.

#include <QList>
#include <QStringList>

#include "register/register_database.h"

namespace tarvex {

struct HistoryEntry {
    RegisterRecord record;
    bool waiting = false;   // kept on this bench, not yet on the shared server
};

struct History {
    QList<HistoryEntry> entries;
    QStringList problems;   // what could not be read, as sentences
    bool shared = false;    // a shared server was asked
    bool shared_read = false;   // and answered
};

History read_history(const RegisterSettings& settings, const RegisterQuery& filter);

// A record's columns as history lists them, and their titles.
QStringList history_columns(const HistoryEntry& entry);
QStringList history_column_titles();
// A radio ID as shown: decimal, or "-" without one.
QString radio_id_text(const std::optional<quint32>& id);

}  // namespace tarvex
