// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/command_help.h"

#include "cli/console_text.h"
#include "cli/link_log_file.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <optional>

namespace tarvex::cli {
namespace {

const CommandOption kPortOption{QString(), QStringLiteral("--port"), QStringLiteral("PORT"), QString()};
const CommandOption kHelpOption{QStringLiteral("-h"), QStringLiteral("--help"), QString(), QString()};
const CommandOption kVersionOption{QString(), QStringLiteral("--version"), QString(), QString()};

const QString kEndOfOptions = QStringLiteral("--");

// No argument of a process holds a NUL, so one in front marks an argument
// that the parser must take as positional; it comes off again afterwards.
const QChar kPositionalMark(u'\0');

// "-1", "-5x": a number with a minus sign (no option name starts with a digit).
bool is_negative_number(const QString& argument)
{
    return argument.size() > 1 && argument[0] == u'-' && argument[1].isDigit();
}

QString unmarked(const QString& argument)
{
    return argument.startsWith(kPositionalMark) ? argument.mid(1) : argument;
}

QString undashed(const QString& name)
{
    qsizetype dashes = 0;
    while (dashes < name.size() && name[dashes] == u'-')
        ++dashes;
    return name.mid(dashes);
}

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

bool has_name(const CommandOption& option, const QString& name)
{
    return name == undashed(option.long_name) || (!option.short_name.isEmpty() && name == undashed(option.short_name));
}

bool takes_value(const CommandOption& option)
{
    return !option.value_name.isEmpty();
}

QCommandLineOption parser_option(const CommandOption& option)
{
    QStringList names;
    if (!option.short_name.isEmpty())
        names.append(undashed(option.short_name));
    names.append(undashed(option.long_name));
    return QCommandLineOption(names, option_help(option), option.value_name);
}

// Why the parser refused a line, with the arguments as they were typed.
struct Refusal {
    enum class Kind { UnknownOption, MissingValue, UnexpectedValue };
    Kind kind;
    QString argument;      // the whole argument: "-xyz", "--baud=3", "--force=yes"
    QString option;        // the option with its dashes: "--baud", "-o", "--force"
    QString value_name;    // MissingValue: what the option wanted
};

// One run of QCommandLineParser over a line against a set of options.
class OptionParse {
public:
    OptionParse(const QList<CommandOption>& options, const QStringList& arguments,
                QCommandLineParser::OptionsAfterPositionalArgumentsMode after_positionals)
        : options_(options), arguments_(arguments)
    {
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
        parser_.setOptionsAfterPositionalArgumentsMode(after_positionals);
        for (const CommandOption& option : options)
            parser_.addOption(parser_option(option));
        // The parser skips the first argument as the program's name.
        parsed_ = parser_.parse(QStringList{QStringLiteral("tarvex-cli")} + marked(arguments));
    }

    std::optional<Refusal> refusal() const
    {
        if (parsed_)
            return std::nullopt;
        if (!parser_.unknownOptionNames().isEmpty())
            return unknown_option(parser_.unknownOptionNames().first());
        // A value can be missing only at the end of the line, after the
        // last option named.
        const QStringList named = parser_.optionNames();
        if (const CommandOption* last = named.isEmpty() ? nullptr : find(named.last()); last && takes_value(*last)) {
            const auto times_named = std::count_if(named.cbegin(), named.cend(),
                                                   [last](const QString& name) { return has_name(*last, name); });
            if (parser_.values(undashed(last->long_name)).size() < times_named)
                return Refusal{Refusal::Kind::MissingValue, arguments_.last(), dashed(named.last()), last->value_name};
        }
        return unexpected_value();
    }

    bool has(const CommandOption& option) const { return parser_.isSet(undashed(option.long_name)); }
    // The last value given.
    QString value(const CommandOption& option) const { return unmarked(parser_.value(undashed(option.long_name))); }
    // Every value given, in order.
    QStringList values(const CommandOption& option) const
    {
        QStringList found;
        for (const QString& value : parser_.values(undashed(option.long_name)))
            found.append(unmarked(value));
        return found;
    }
    // Which of the options came first on the line; null when none did.
    const CommandOption* first_of(const QList<const CommandOption*>& candidates) const
    {
        for (const QString& name : parser_.optionNames()) {
            for (const CommandOption* option : candidates) {
                if (has_name(*option, name))
                    return option;
            }
        }
        return nullptr;
    }
    QStringList positionals() const
    {
        QStringList found;
        for (const QString& argument : parser_.positionalArguments())
            found.append(unmarked(argument));
        return found;
    }

private:
    static QStringList marked(const QStringList& arguments)
    {
        QStringList result;
        for (const QString& argument : arguments)
            result.append(is_negative_number(argument) ? kPositionalMark + argument : argument);
        return result;
    }

    const CommandOption* find(const QString& name) const
    {
        for (const CommandOption& option : options_) {
            if (has_name(option, name))
                return &option;
        }
        return nullptr;
    }

    // Calls `visit` with each argument that the parser read as options (not
    // a value, not after "--") until it returns true; gives that argument.
    template <typename Visit>
    std::optional<QString> option_argument(Visit visit) const
    {
        for (qsizetype i = 0; i < arguments_.size(); ++i) {
            const QString& argument = arguments_[i];
            if (argument == kEndOfOptions)
                break;
            if (!argument.startsWith(u'-') || argument.size() == 1 || is_negative_number(argument))
                continue;
            if (visit(argument))
                return argument;
            // An option spelled out on its own takes the next argument as its value.
            const CommandOption* option = find(undashed(argument));
            if (option && takes_value(*option) && dashed(undashed(argument)) == argument)
                ++i;
        }
        return std::nullopt;
    }

    Refusal unknown_option(const QString& name) const
    {
        const auto carries_name = [&name](const QString& argument) {
            if (argument.startsWith(QStringLiteral("--")))
                return argument.mid(2).section(u'=', 0, 0) == name;
            return name.size() == 1 && argument.indexOf(name, 1) > 0;
        };
        const QString whole = option_argument(carries_name).value_or(dashed(name));
        const QString option = whole.startsWith(QStringLiteral("--")) ? whole.section(u'=', 0, 0) : whole;
        return Refusal{Refusal::Kind::UnknownOption, whole, option, QString()};
    }

    // "--force=yes": a value for a switch, the one refusal left once no option
    // is unknown and none lacks its value.
    Refusal unexpected_value() const
    {
        const auto switch_named = [this](const QString& argument) {
            if (!argument.contains(u'='))
                return false;
            const CommandOption* option = find(undashed(argument.section(u'=', 0, 0)));
            return option && !takes_value(*option);
        };
        const QString argument = option_argument(switch_named).value_or(parser_.errorText());
        return Refusal{Refusal::Kind::UnexpectedValue, argument, argument.section(u'=', 0, 0), QString()};
    }

    QList<CommandOption> options_;
    QStringList arguments_;
    QCommandLineParser parser_;
    bool parsed_ = false;
};

QString missing_value(const Refusal& refusal)
{
    return Tool::tr("The option '%1' needs a value (%2).").arg(refusal.option, refusal.value_name);
}

}  // namespace

std::variant<ToolRequest, QString> parse_tool_options(const QStringList& arguments)
{
    // Everything from the command name on belongs to the command.
    const OptionParse line({kPortOption, kHelpOption, kVersionOption}, arguments,
                           QCommandLineParser::ParseAsPositionalArguments);
    if (const std::optional<Refusal> refusal = line.refusal()) {
        if (refusal->kind == Refusal::Kind::MissingValue)
            return missing_value(*refusal);
        return Tool::tr("Unknown option '%1'.").arg(refusal->argument);
    }

    ToolRequest request;
    if (const CommandOption* first = line.first_of({&kHelpOption, &kVersionOption})) {
        request.action = first == &kHelpOption ? ToolRequest::Action::ToolHelp : ToolRequest::Action::Version;
        return request;
    }
    request.ports = line.values(kPortOption);
    const QStringList rest = line.positionals();
    if (rest.isEmpty())
        return Tool::tr("No command given.");
    // "-" is no command name, nor anything after "--" that looks like an option.
    if (rest.first().startsWith(u'-'))
        return Tool::tr("Unknown option '%1'.").arg(rest.first());
    request.command = rest.first();
    request.arguments = rest.mid(1);
    return request;
}

std::variant<CommandArguments, HelpRequested, QString>
parse_command_arguments(const Command& command, const QStringList& arguments, const QStringList& ports)
{
    // A command that talks to a radio also keeps a link log when asked.
    QList<CommandOption> own_options = command.options;
    if (command.uses_port)
        own_options.append(kLinkLogOption);
    QList<CommandOption> options = own_options;
    if (command.uses_port)
        options.append(kPortOption);
    options.append(kHelpOption);
    const OptionParse line(options, arguments, QCommandLineParser::ParseAsOptions);
    if (const std::optional<Refusal> refusal = line.refusal()) {
        switch (refusal->kind) {
        case Refusal::Kind::UnknownOption:
            return Tool::tr("'%1' does not know the option '%2'.").arg(command.name, refusal->option);
        case Refusal::Kind::MissingValue:
            return missing_value(*refusal);
        case Refusal::Kind::UnexpectedValue:
            return Tool::tr("The option '%1' takes no value.").arg(refusal->option);
        }
    }
    if (line.has(kHelpOption))
        return HelpRequested{};

    CommandArguments parsed;
    parsed.ports = command.uses_port && line.has(kPortOption) ? line.values(kPortOption) : ports;
    if (parsed.ports.size() > 1 && !command.many_ports)
        return Tool::tr("'%1' takes one port, not %2.").arg(command.name).arg(parsed.ports.size());
    parsed.port = parsed.ports.isEmpty() ? kDefaultPort : parsed.ports.last();
    parsed.positionals = line.positionals();
    for (const CommandOption& option : own_options) {
        if (line.has(option))
            parsed.options.insert(option.long_name, takes_value(option) ? line.value(option) : QString());
    }

    if (parsed.positionals.size() < command.min_arguments)
        return Tool::tr("'%1' needs %2.").arg(command.name, command.synopsis);
    if (parsed.positionals.size() > command.max_arguments) {
        return Tool::tr("'%1' does not take the argument '%2'.")
            .arg(command.name, parsed.positionals.at(command.max_arguments));
    }
    return parsed;
}

}  // namespace tarvex::cli
