// tarvex-cli: the radio operations on the console. The tool only takes the
// command line apart and hosts the operations; the commands themselves live
// in the cmd_*.cpp files and register in the command table.

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <exception>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/text_columns.h"

namespace tarvex::cli {
namespace {

const QString kPortOption = QStringLiteral("--port");

QString tool_help()
{
    QList<QStringList> command_rows;
    for (const Command* command : registered_commands())
        command_rows.append({command->name, command->summary});
    const QList<QStringList> option_rows{
        {QStringLiteral("--port PORT"),
         QStringLiteral("COM1 to COM16 (any letter case) or a device path; default COM1")},
        {QStringLiteral("-h, --help"), QStringLiteral("show this help")},
        {QStringLiteral("--version"), QStringLiteral("show the version")},
    };
    return QStringLiteral(
               "Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]\n"
               "\n"
               "Reads and writes the channel plan of the hand-held UHF radio through its\n"
               "programming cable (9600,n,8,1) and shows channel files.\n"
               "\n"
               "Commands:\n%1\n"
               "Options:\n%2\n"
               "Run 'tarvex-cli COMMAND --help' for the arguments of a command.\n"
               "\n"
               "Exit status: 0 done; 1 the radio did not answer or the transmission failed;\n"
               "2 bad input (arguments, a file that cannot be read, a plan rule that fails,\n"
               "a port that cannot be opened, an output that cannot be written); 130, 143,\n"
               "129 interrupted by SIGINT (Ctrl+C), SIGTERM or SIGHUP: the operation stops,\n"
               "nothing more is sent and the port is closed (an interrupted write leaves the\n"
               "radio with a partial plan: write it again).\n")
        .arg(aligned_columns(command_rows, QStringLiteral("  ")),
             aligned_columns(option_rows, QStringLiteral("  ")));
}

int usage_error(const QString& sentence, const QString& help_hint)
{
    print_error(sentence);
    print_line(stderr, QStringLiteral("Try '%1 --help'.").arg(help_hint));
    return kExitBadInput;
}

// Runs the command once the event loop is up (the link waits in local event
// loops and its port talks through the loop) and ends the loop with its status.
int run_in_event_loop(QCoreApplication& app, const Command& command, const CommandArguments& arguments)
{
    QTimer::singleShot(0, &app, [&command, &arguments] {
        int status = kExitRadioFailed;
        try {
            status = command.run(arguments);
        } catch (const std::exception& error) {
            print_error(QStringLiteral("'%1' failed: %2").arg(command.name, QString::fromUtf8(error.what())));
        }
        QCoreApplication::exit(status);
    });
    return app.exec();
}

int run_tool(QCoreApplication& app)
{
    const QStringList arguments = app.arguments().mid(1);
    QString port;
    qsizetype next = 0;
    // Options before the command name.
    for (; next < arguments.size(); ++next) {
        const QString& argument = arguments[next];
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help")) {
            print_text(stdout, tool_help());
            return kExitOk;
        }
        if (argument == QStringLiteral("--version")) {
            print_line(stdout, QStringLiteral("tarvex-cli %1").arg(QCoreApplication::applicationVersion()));
            return kExitOk;
        }
        if (argument == kPortOption) {
            if (++next >= arguments.size())
                return usage_error(QStringLiteral("The option '--port' needs a value (PORT)."), "tarvex-cli");
            port = arguments[next];
            continue;
        }
        if (argument.startsWith(kPortOption + QLatin1Char('='))) {
            port = argument.mid(kPortOption.size() + 1);
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            return usage_error(QStringLiteral("Unknown option '%1'.").arg(argument), "tarvex-cli");
        break;
    }

    if (next >= arguments.size())
        return usage_error(QStringLiteral("No command given."), "tarvex-cli");
    const Command* command = find_command(arguments[next]);
    if (!command)
        return usage_error(QStringLiteral("Unknown command '%1'.").arg(arguments[next]), "tarvex-cli");
    const QString command_hint = QStringLiteral("tarvex-cli ") + command->name;
    if (!port.isNull() && !command->uses_port)
        return usage_error(QStringLiteral("'%1' does not use a port.").arg(command->name), command_hint);

    const auto parsed = parse_command_arguments(*command, arguments.mid(next + 1), port);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        print_text(stdout, command_help(*command));
        return kExitOk;
    }
    if (const QString* error = std::get_if<QString>(&parsed))
        return usage_error(*error, command_hint);
    return run_in_event_loop(app, *command, std::get<CommandArguments>(parsed));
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

}  // namespace
}  // namespace tarvex::cli

int main(int argc, char** argv)
{
    // A reader that goes away (`tarvex-cli read | head`) is a write error to
    // report, not a signal that kills the tool in the middle of an operation.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));
    return tarvex::cli::checked_output(tarvex::cli::run_tool(app));
}
