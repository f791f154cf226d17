// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of tarvex-cli, taken apart with QCommandLineParser in two
// steps: the tool's own options up to the command name (--port, --help,
// --version), then the rest against the command's description in the table.
//
// Both steps keep the tool's habits where the parser has others of its own:
//  - an argument that starts with a minus and a digit ("-1") is an argument
//    for the command to judge (an out-of-range threshold), not an option;
//  - options may follow the arguments ("write FILE --force");
//  - a refusal is one sentence in the tool's words that names the argument
//    as typed ("'read' does not know the option '--force'.").

#include <QString>
#include <QStringList>

#include <variant>

#include "cli/command_table.h"

namespace tarvex::cli {

// What the options before the command name ask for.
struct ToolRequest {
    enum class Action { ToolHelp, Version, Command };
    Action action = Action::Command;
    QStringList ports;         // every --port as given, in order; empty when none came
    QString command;           // the command name
    QStringList arguments;     // what follows the command name
};

// `arguments` without the program name. Anything wrong gives one sentence.
std::variant<ToolRequest, QString> parse_tool_options(const QStringList& arguments);

// Parses what follows the command name. `ports` are the --port options given
// before the name (empty: none); ports given after it win. Several ports are
// taken only by a command that drives several radios at once. A help request
// is reported as HelpRequested; anything wrong gives one sentence.
struct HelpRequested {};
std::variant<CommandArguments, HelpRequested, QString>
parse_command_arguments(const Command& command, const QStringList& arguments, const QStringList& ports);

}  // namespace tarvex::cli
