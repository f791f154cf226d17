// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli: the radio operations on the console. The tool only takes the
// command line apart (command_line.h) and hosts the operations; the commands
// themselves live in the cmd_*.cpp files and register in the command table.

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <exception>
#include <memory>
#include <utility>

#include "cli/command_help.h"
#include "cli/command_line.h"
#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_log_file.h"
#include "cli/sheet_painter.h"
#include "cli/tool_records.h"

namespace tarvex::cli {
namespace {

int usage_error(const QString& sentence, const QString& help_hint)
{
    print_error(sentence);
    print_line(stderr, QStringLiteral("Try '%1 --help'.").arg(help_hint));
    return kExitBadInput;
}

// Starts the command once the event loop is up (the link and its port are
// driven by the loop's events) and ends the loop with the status the command
// finishes with.
int run_in_event_loop(QCoreApplication& app, const Command& command, const CommandArguments& arguments)
{
    QTimer::singleShot(0, &app, [&command, &arguments] {
        auto finished = std::make_shared<bool>(false);
        const CommandDone done = [finished](int status) {
            if (!std::exchange(*finished, true))
                QCoreApplication::exit(status);
        };
        try {
            command.run(arguments, done);
        } catch (const std::exception& error) {
            print_error(QStringLiteral("'%1' failed: %2").arg(command.name, QString::fromUtf8(error.what())));
            done(kExitRadioFailed);
        }
    });
    const int status = app.exec();
    // What the command recorded is in the register; the shared server gets
    // a last chance at what waits.
    close_tool_records();
    return status;
}

int run_tool(QCoreApplication& app)
{
    const auto tool_line = parse_tool_options(app.arguments().mid(1));
    if (const QString* error = std::get_if<QString>(&tool_line))
        return usage_error(*error, "tarvex-cli");
    const ToolRequest& request = std::get<ToolRequest>(tool_line);
    switch (request.action) {
    case ToolRequest::Action::ToolHelp:
        print_text(stdout, tool_help());
        return kExitOk;
    case ToolRequest::Action::Version:
        print_line(stdout, QStringLiteral("tarvex-cli %1").arg(QCoreApplication::applicationVersion()));
        return kExitOk;
    case ToolRequest::Action::Command:
        break;
    }

    const Command* command = find_command(request.command);
    if (!command)
        return usage_error(QStringLiteral("Unknown command '%1'.").arg(request.command), "tarvex-cli");
    const QString command_hint = QStringLiteral("tarvex-cli ") + command->name;
    QStringList command_arguments = request.arguments;
    if (!request.ports.isEmpty() && !command->uses_port) {
        // A command with a --port of its own (the filter of "backups") takes
        // the one before the command as its own, as the README promises.
        const QString port_option = QStringLiteral("--port");
        const bool own_port =
            std::any_of(command->options.cbegin(), command->options.cend(),
                        [&port_option](const CommandOption& option) { return option.long_name == port_option; });
        if (!own_port)
            return usage_error(QStringLiteral("'%1' does not use a port.").arg(command->name), command_hint);
        QStringList given;
        for (const QString& port : request.ports)
            given << port_option << port;
        command_arguments = given + command_arguments;
    }

    const auto parsed = parse_command_arguments(*command, command_arguments, request.ports);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        print_text(stdout, command_help(*command));
        return kExitOk;
    }
    if (const QString* error = std::get_if<QString>(&parsed))
        return usage_error(*error, command_hint);
    const CommandArguments& arguments = std::get<CommandArguments>(parsed);
    if (arguments.has(kLinkLogOption.long_name) && !open_link_log(arguments.value(kLinkLogOption.long_name)))
        return kExitBadInput;
    return run_in_event_loop(app, *command, arguments);
}

// A command that printed its result into a full disk or a closed pipe has
// not done its job, whatever it says.
int checked_output(int status)
{
    QString reason;
    if (status != kExitOk || standard_output_intact(&reason))
        return status;
    print_error(QStringLiteral("Standard output could not be written: %1.").arg(reason));
    return kExitBadInput;
}

// Whether the command line names a command that lays out pages.
bool command_paints(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto tool_line = parse_tool_options(arguments);
    const ToolRequest* request = std::get_if<ToolRequest>(&tool_line);
    if (!request || request->action != ToolRequest::Action::Command)
        return false;
    const Command* command = find_command(request->command);
    return command && command->paints;
}

}  // namespace

std::unique_ptr<QCoreApplication> make_application(int& argc, char** argv)
{
    // Laying out pages takes fonts, and fonts take Qt's GUI side. Only such a
    // command loads the painter, which makes its own application; every other
    // command stays a bare core application. Nothing when the painter is
    // missing (said why).
    if (command_paints(argc, argv)) {
        QString error;
        const SheetPainterEntry* painter = load_sheet_painter(&error);
        if (!painter) {
            print_error(error);
            return nullptr;
        }
        return std::unique_ptr<QCoreApplication>(painter->make_application(argc, argv));
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace tarvex::cli

int main(int argc, char** argv)
{
    // A reader that goes away (`tarvex-cli read | head`) is a write error to
    // report, not a signal that kills the tool in the middle of an operation.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    tarvex::cli::prepare_console();
    const std::unique_ptr<QCoreApplication> app = tarvex::cli::make_application(argc, argv);
    if (!app)
        return tarvex::cli::kExitRadioFailed;  // an incomplete installation: no input of the user's is at fault
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));
    return tarvex::cli::checked_output(tarvex::cli::run_tool(*app));
}
