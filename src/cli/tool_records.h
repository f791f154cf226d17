// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The register of one run of the tool: every command that works on a radio
// (write, read, diff, id) leaves a record of each operation in it, the
// bench's own SQLite register and, with --register or the server the
// window's settings name, the shop's shared server. It is opened when a
// command first needs it and closed once the command has finished, after a
// last chance to pass on what waits. Its troubles go to standard error, each
// once; they never stop a radio being programmed.

#include "cli/command_table.h"
#include "ops/operation_record.h"

namespace tarvex::cli {

// --register URL, for every command that keeps or reads records.
inline const CommandOption kRegisterOption{
    QString(), QStringLiteral("--register"), QStringLiteral("URL"),
    QStringLiteral("the shop's shared register, postgresql://[USER@]HOST[:PORT]/DATABASE")};

// The keeper of this run's records; nothing in a build without the register.
RecordKeeper* tool_records(const CommandArguments& arguments);
// Closes the register (the event loop has ended): records begun and not
// finished stay "interrupted".
void close_tool_records();

// A plan file given on the command line as a record names it (nothing when
// it cannot be read again).
RecordedPlan recorded_plan_of(const QString& path);

// What a radio's ID looks like on the tool's standard error: "Radio ID: 1042",
// "Radio ID: none (the radio did not tell it)".
QString radio_id_line(const std::optional<quint32>& id);

}  // namespace tarvex::cli
