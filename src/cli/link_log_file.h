// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --log-link FILE (or "-" for standard error), taken by every command that
// talks to a radio: the link log of each of its operations is appended to
// FILE, one block of lines per operation as it ends, and handed to the
// system at once. The radios of a fleet share the one file; their blocks
// never mix. Without the option nothing is logged.

#include <QString>

#include <memory>

#include "cli/command_table.h"
#include "link/link_log_lines.h"

namespace tarvex::cli {

extern const CommandOption kLinkLogOption;

// Opens the log for this run of the tool; false (said why) when it cannot be opened.
bool open_link_log(const QString& target);

// A log for the link of one port, writing into the run's log; nothing when
// no log was asked for.
std::unique_ptr<LinkLogLines> link_log_for(const QString& port);

}  // namespace tarvex::cli
