// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_help.h"

#include <QCoreApplication>
#include <QStringList>

#include "cli/console_text.h"
#include "cli/link_log_file.h"
#include "cli/text_columns.h"

namespace tarvex::cli {
namespace {

// A text of the command table in the language of the locale.
QString help_words(const QString& source)
{
    return QCoreApplication::translate("tarvex::cli::CommandHelp", source.toUtf8().constData());
}

QString option_label(const CommandOption& option)
{
    // Short name "-o", long name "--output" and value name "FILE" give "-o, --output FILE"; a
    // switch without a short name gives its long name alone.
    QString label = option.short_name.isEmpty() ? option.long_name
                                                : option.short_name + QStringLiteral(", ") + option.long_name;
    if (!option.value_name.isEmpty())
        label += QLatin1Char(' ') + option.value_name;
    return label;
}

}  // namespace

QString option_help(const CommandOption& option)
{
    QString help = help_words(option.help);
    for (const QString& value : option.help_values)
        help = help.arg(value);
    return help;
}

QString tool_help()
{
    QList<QStringList> command_rows;
    for (const Command* command : registered_commands())
        command_rows.append({command->name, help_words(command->summary)});
    const QList<QStringList> option_rows{
        {QStringLiteral("--port PORT"),
         Tool::tr("COM1 to COM16 (any letter case) or a device path; default COM1")},
        {QStringLiteral("-h, --help"), Tool::tr("show this help")},
        {QStringLiteral("--version"), Tool::tr("show the version")},
    };
    return Tool::tr(
               "Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]\n"
               "\n"
               "Reads and writes the channel plan of the hand-held UHF radio through its\n"
               "programming cable (9600,n,8,1) and shows channel files.\n"
               "\n"
               "Commands:\n%1\n"
               "Options:\n%2\n"
               "Run 'tarvex-cli COMMAND --help' for the arguments of a command.\n"
               "\n"
               "Exit status: 0 done; 1 the radio did not answer or the transmission failed\n"
               "(and for diff and write --verify: the plans differ); 2 bad input (arguments,\n"
               "a file that cannot be read, a plan rule that fails, a port that cannot be\n"
               "opened, an output that cannot be written); 130, 143, 129 interrupted by\n"
               "SIGINT (Ctrl+C), SIGTERM or SIGHUP: the operation stops, nothing more is sent\n"
               "and the port is closed (an interrupted write leaves the radio with a partial\n"
               "plan: write it again).\n")
        .arg(aligned_columns(command_rows, QStringLiteral("  ")),
             aligned_columns(option_rows, QStringLiteral("  ")));
}

QString usage_line(const Command& command)
{
    QString line = QStringLiteral("tarvex-cli ");
    // many_ports counts only together with uses_port.
    if (command.uses_port)
        line += command.many_ports ? QStringLiteral("[--port PORT ...] ") : QStringLiteral("[--port PORT] ");
    line += command.name;
    if (!command.synopsis.isEmpty())
        line += QLatin1Char(' ') + command.synopsis;
    return line;
}

QString command_help(const Command& command)
{
    QString text = Tool::tr("Usage: %1\n\n%2\n").arg(usage_line(command), help_words(command.help));
    QList<QStringList> rows;
    if (command.uses_port) {
        rows.append({QStringLiteral("--port PORT"),
                     Tool::tr("COM1 to COM16 (any letter case) or a device path such as "
                                    "/dev/ttyUSB0; default COM1")
                         + (command.many_ports ? Tool::tr("; more than once for several radios at once")
                                               : QString())});
    }
    for (const CommandOption& option : command.options)
        rows.append({option_label(option), option_help(option)});
    if (command.uses_port)
        rows.append({option_label(kLinkLogOption), option_help(kLinkLogOption)});
    rows.append({QStringLiteral("-h, --help"), Tool::tr("show this help")});

    text += Tool::tr("\nOptions:\n") + aligned_columns(rows, QStringLiteral("  "));
    return text;
}

}  // namespace tarvex::cli
