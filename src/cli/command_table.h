// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of tarvex-cli. Each command lives in a file of its own
// (cmd_NAME.cpp) and registers itself at start-up:
//
//     static const CommandRegistration show_command{
//         {.name = "show", .synopsis = "FILE", .summary = "...", .help = "...",
//          .min_arguments = 1, .max_arguments = 1, .run = at_once(run_show)},
//     };
//
// The tool parses the command line against the command's description
// (options, argument count, --help; see command_line.h) and starts the
// handler inside the running event loop; the handler returns at once and
// ends the command by calling `done` with the exit status, once. A command
// that needs no radio finishes on the spot: `.run = at_once(run_show)`.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace tarvex::cli {

// Exit status of the tool.
enum ExitStatus : int {
    kExitOk = 0,
    kExitRadioFailed = 1,  // the radio did not answer or the transmission failed
    kExitBadInput = 2,     // arguments, a file, a plan rule, a port that cannot be opened
};

struct CommandOption {
    QString short_name;   // "-o", or empty
    QString long_name;    // "--output": also the key in CommandArguments
    QString value_name;   // "FILE"; empty for a switch that takes no value
    // The help line, marked for translation in the context "tarvex::cli::CommandHelp"
    // (QT_TRANSLATE_NOOP) and translated where the help is printed; the
    // values fill its places %1, %2 ... then (they are made before the
    // language is known).
    QString help;
    QStringList help_values{};
};

// A command line taken apart for one command.
struct CommandArguments {
    QString port;              // the --port given (the last of several), "COM1" without one
    QStringList ports;         // every --port given, in order; empty without one
    QStringList positionals;
    QHash<QString, QString> options;   // by long name; a switch maps to ""

    bool has(const QString& long_name) const { return options.contains(long_name); }
    QString value(const QString& long_name) const { return options.value(long_name); }
};

// Ends a command with its exit status.
using CommandDone = std::function<void(int status)>;
using CommandHandler = std::function<void(const CommandArguments&, const CommandDone& done)>;
// A command that finishes before it returns: its status is its end.
CommandHandler at_once(std::function<int(const CommandArguments&)> handler);

struct Command {
    QString name;
    QString synopsis{};    // what follows the name in the usage line: "[-o FILE]"
    // The summary and the help are marked for translation in the context
    // "tarvex::cli::CommandHelp" and translated where they are printed.
    QString summary;       // one line in the tool's command list
    QString help;          // the text of `tarvex-cli NAME --help`
    QList<CommandOption> options{};
    int min_arguments = 0;
    int max_arguments = 0;
    bool uses_port = false;  // takes --port and talks to the radio
    bool many_ports = false; // takes --port more than once: several radios at once
    bool paints = false;     // lays out pages: runs with Qt's offscreen display
    CommandHandler run;
};

// Adds commands to the tool's table; construct one as a static object in the
// file that holds their handlers.
class CommandRegistration {
public:
    CommandRegistration(std::initializer_list<Command> commands);
};

const Command* find_command(const QString& name);
// Every registered command, by name.
QList<const Command*> registered_commands();

// The default port of the tool, as the window opens at start.
inline const QString kDefaultPort = QStringLiteral("COM1");

}  // namespace tarvex::cli
