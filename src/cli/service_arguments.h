// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the service commands (rssi, monitor, id) share: their sub-command
// word ("read", "write" ...) and whole-number arguments refused in one
// wording. (The exit status after an operation: exit_status_for in link_session.h.)

#include <QString>
#include <optional>

#include "cli/command_table.h"
#include "ops/service_operations.h"

namespace tarvex::cli {

// Prints the sentence; gives the bad-input exit status.
int bad_input(const QString& sentence);

// Whether the arguments are the sub-command `name` with `argument_count`
// arguments after it.
bool is_subcommand(const CommandArguments& arguments, const char* name, int argument_count);
// "'rssi' takes 'read' or 'write NARROW WIDE'."
QString subcommand_error(const QString& command, const QString& usage);

// A whole-number argument that was refused: a number outside its range says
// so, anything else is no whole number at all. Prints it; gives the bad-input
// exit status. `out_of_range`: whether the text is a number out of range, as
// its parser read it; by default only digits (with a minus) are.
int number_argument_refused(const QString& name, const QString& text, qulonglong min, qulonglong max,
                            std::optional<bool> out_of_range = std::nullopt);

// Whether a series of `count` IDs from `first_id` runs past the largest ID
// (the radio's ID is four bytes). When it does, says so; the caller then
// gives the bad-input exit status before any radio is asked.
bool id_series_runs_past_the_largest(quint32 first_id, int count);

}  // namespace tarvex::cli
