// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help texts of tarvex-cli, built from the command table.

#include <QString>

#include "cli/command_table.h"

namespace tarvex::cli {

// The help line of an option in the language of the locale, its places filled.
QString option_help(const CommandOption& option);

// The text of `tarvex-cli --help`: the commands, the options, the exit status.
QString tool_help();

// The usage line of a command: "tarvex-cli [--port PORT] read [-o FILE]".
QString usage_line(const Command& command);
// The full `--help` text of a command.
QString command_help(const Command& command);

}  // namespace tarvex::cli
