// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_table.h"

#include <QMap>

namespace tarvex::cli {
namespace {

QMap<QString, Command>& table()
{
    // Function-local, so that registrations in other files' static objects
    // find it built whatever the order of their initialisation.
    static QMap<QString, Command> commands;
    return commands;
}

}  // namespace

CommandHandler at_once(std::function<int(const CommandArguments&)> handler)
{
    return [handler = std::move(handler)](const CommandArguments& arguments, const CommandDone& done) {
        done(handler(arguments));
    };
}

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

}  // namespace tarvex::cli
