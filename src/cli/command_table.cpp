#include "cli/command_table.h"

#include <QMap>

#include "cli/text_columns.h"

#include <algorithm>

namespace tarvex::cli {
namespace {

const QString kPortOption = QStringLiteral("--port");

QMap<QString, Command>& table()
{
    // Function-local, so that registrations in other files' static objects
    // find it built whatever the order of their initialisation.
    static QMap<QString, Command> commands;
    return commands;
}

const CommandOption* find_option(const Command& command, const QString& name)
{
    for (const CommandOption& option : command.options) {
        if (name == option.long_name || (!option.short_name.isEmpty() && name == option.short_name))
            return &option;
    }
    return nullptr;
}

QString option_label(const CommandOption& option)
{
    QString label = option.short_name.isEmpty() ? option.long_name
                                                : option.short_name + QStringLiteral(", ") + option.long_name;
    if (!option.value_name.isEmpty())
        label += QLatin1Char(' ') + option.value_name;
    return label;
}

// Splits "--name=value"; the value is null when there is no "=".
std::pair<QString, QString> split_long_option(const QString& argument)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {argument, QString()};
    return {argument.left(equals), argument.mid(equals + 1)};
}

}  // namespace

CommandRegistration::CommandRegistration(std::initializer_list<Command> commands)
{
    for (const Command& command : commands)
        table().insert(command.name, command);
}

const Command* find_command(const QString& name)
{
    const auto found = table().constFind(name);
    return found == table().constEnd() ? nullptr : &found.value();
}

QList<const Command*> registered_commands()
{
    QList<const Command*> commands;
    for (const Command& command : table())
        commands.append(&command);
    return commands;
}

QString usage_line(const Command& command)
{
    QString line = QStringLiteral("tarvex-cli ");
    if (command.uses_port)
        line += QStringLiteral("[--port PORT] ");
    line += command.name;
    if (!command.synopsis.isEmpty())
        line += QLatin1Char(' ') + command.synopsis;
    return line;
}

QString command_help(const Command& command)
{
    QString text = QStringLiteral("Usage: %1\n\n%2\n").arg(usage_line(command), command.help);
    QList<QStringList> rows;
    if (command.uses_port) {
        rows.append({QStringLiteral("--port PORT"),
                     QStringLiteral("COM1 to COM16 (any letter case) or a device path such as "
                                    "/dev/ttyUSB0; default COM1")});
    }
    for (const CommandOption& option : command.options)
        rows.append({option_label(option), option.help});
    rows.append({QStringLiteral("-h, --help"), QStringLiteral("show this help")});

    text += QStringLiteral("\nOptions:\n") + aligned_columns(rows, QStringLiteral("  "));
    return text;
}

std::variant<CommandArguments, HelpRequested, QString>
parse_command_arguments(const Command& command, const QStringList& arguments, const QString& port)
{
    CommandArguments parsed;
    parsed.port = port.isNull() ? kDefaultPort : port;
    bool options_ended = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // "-" alone names standard input or output; "-1" is a number, to be
        // judged by the command (no option name starts with a digit).
        const bool negative_number = argument.size() > 1 && argument[1].isDigit();
        if (options_ended || !argument.startsWith(QLatin1Char('-')) || argument == QStringLiteral("-")
            || negative_number) {
            parsed.positionals.append(argument);
            continue;
        }
        if (argument == QStringLiteral("--")) {
            options_ended = true;
            continue;
        }
        if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help"))
            return HelpRequested{};

        // A long option may carry its value after "=", a short one right after
        // its letter ("-ofile"); otherwise the value is the next argument.
        QString name;
        QString attached;
        if (argument.startsWith(QStringLiteral("--"))) {
            std::tie(name, attached) = split_long_option(argument);
        } else {
            name = argument.left(2);
            if (argument.size() > 2)
                attached = argument.mid(2);
        }

        const bool is_port = command.uses_port && name == kPortOption;
        const CommandOption* option = is_port ? nullptr : find_option(command, name);
        if (!is_port && !option)
            return QStringLiteral("'%1' does not know the option '%2'.")
                .arg(command.name, argument.startsWith(QStringLiteral("--")) ? name : argument);

        const bool takes_value = is_port || !option->value_name.isEmpty();
        const QString key = is_port ? kPortOption : option->long_name;
        if (!takes_value) {
            if (!attached.isNull())
                return QStringLiteral("The option '%1' takes no value.").arg(name);
            parsed.options.insert(key, QString());
            continue;
        }
        QString value = attached;
        if (value.isNull()) {
            if (i + 1 >= arguments.size()) {
                return QStringLiteral("The option '%1' needs a value (%2).")
                    .arg(name, is_port ? QStringLiteral("PORT") : option->value_name);
            }
            value = arguments[++i];
        }
        if (is_port)
            parsed.port = value;
        else
            parsed.options.insert(key, value);
    }

    if (parsed.positionals.size() < command.min_arguments)
        return QStringLiteral("'%1' needs %2.").arg(command.name, command.synopsis);
    if (parsed.positionals.size() > command.max_arguments) {
        return QStringLiteral("'%1' does not take the argument '%2'.")
            .arg(command.name, parsed.positionals.at(command.max_arguments));
    }
    return parsed;
}

}  // namespace tarvex::cli
