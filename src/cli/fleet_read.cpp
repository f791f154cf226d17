// SPDX-License-Identifier: GPL-3.0-or-later
// read with several ports or --all: every radio at once, each plan into a
// channel file of its own in the -o folder, beside any file already there.

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <optional>

#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/fleet_console.h"
#include "cli/tool_records.h"
#include "cli/service_arguments.h"
#include "file/backup_folder.h"
#include "file/channel_file.h"
#include "file/free_file_name.h"
#include "file/safe_save.h"

namespace tarvex::cli {
namespace {

// The file that stands where the folder or one of the folders above it
// would have to be; nothing when there is none.
std::optional<QString> file_in_the_way(const QString& folder)
{
    for (QFileInfo at(QDir::cleanPath(folder)); !at.filePath().isEmpty(); at.setFile(at.path())) {
        if (at.exists())
            return at.isDir() ? std::nullopt : std::optional<QString>(at.filePath());
        if (at.path() == at.filePath())
            break;
    }
    return std::nullopt;
}

// The ports and the file for each, every file's way checked before any radio
// is asked: kExitOk, or the status of a command line refused (said why).
int fleet_read_refused(const CommandArguments& arguments, const QString& output, QList<FleetPort>& fleet,
                       QStringList& paths)
{
    const auto ports = fleet_ports(arguments, arguments.has(kAllOption.long_name));
    if (const QString* error = std::get_if<QString>(&ports))
        return bad_input(*error);
    fleet = std::get<QList<FleetPort>>(ports);
    if (fleet.size() < 2 && !arguments.has(kAllOption.long_name))
        return bad_input(Tool::tr("--log goes with 'read' from several ports (--port P1 --port P2 ... -o FOLDER)."));
    if (output.isEmpty() || output == QStringLiteral("-"))
        return bad_input(Tool::tr("Reading several radios needs -o FOLDER: each port's plan goes into a file there."));

    if (const std::optional<QString> file = file_in_the_way(output)) {
        return bad_input(Tool::tr("The folder \"%1\" cannot be made: \"%2\" is a file, not a folder.")
                             .arg(QDir::toNativeSeparators(output), QDir::toNativeSeparators(*file)));
    }
    if (!QDir().mkpath(output))
        return bad_input(Tool::tr("The folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(output)));
    QHash<QString, QString> port_of_file;
    for (const FleetPort& port : fleet) {
        const QString name = read_file_name(port);
        if (port_of_file.contains(name)) {
            return bad_input(Tool::tr("'%1' and '%2' would both be saved as \"%3\".")
                                 .arg(port_of_file.value(name), port.label, name));
        }
        port_of_file.insert(name, port.label);
        paths.append(free_file_path(output, port_file_stem(port.label)));
        if (const std::optional<QString> problem = save_path_problem(paths.last())) {
            return bad_input(Tool::tr("The channel file \"%1\" cannot be written: %2.")
                                 .arg(QDir::toNativeSeparators(paths.last()), *problem));
        }
    }

    return kExitOk;
}

}  // namespace

void run_fleet_read(const CommandArguments& arguments, const QString& output, const CommandDone& done)
{
    QList<FleetPort> fleet;
    QStringList paths;
    if (const int refused = fleet_read_refused(arguments, output, fleet, paths); refused != kExitOk)
        return done(refused);
    auto run = std::make_shared<FleetConsole>(QStringLiteral("read"));
    if (arguments.has(kLogOption.long_name) && !run->open_log(arguments.value(kLogOption.long_name)))
        return done(kExitBadInput);

    // A radio's file is saved the moment its read ends; a failed read or
    // save leaves any earlier file of that name as it was.
    const auto finish = [paths](const RadioTask& task, RadioOutcome& outcome, LogEntry& entry) {
        QString path = paths.at(task.row);
        entry.plan_file = path;
        if (outcome.result != RadioResult::Ok)
            return;
        // A file that came to stand there meanwhile stays too.
        if (QFileInfo::exists(path))
            entry.plan_file = path = free_file_path(QFileInfo(path).path(), port_file_stem(task.port.label));
        const Outcome saved = save_channel_file(path, outcome.plan);
        if (!saved) {
            outcome.result = RadioResult::Failed;
            outcome.detail = saved.detail();
            return;
        }
        entry.plan_sha256 = sha256_hex(channel_file_bytes(outcome.plan));
        outcome.detail = Tool::tr("Read OK, saved as \"%1\"").arg(QDir::toNativeSeparators(path));
    };
    run->board().begin(fleet);
    QList<RadioTask> tasks = radio_tasks(fleet, FleetOperation::Read, ChannelPlan(), tool_records(arguments));
    for (RadioTask& task : tasks)
        task.recorded_plan.file_name = QFileInfo(paths.at(task.row)).fileName();
    run->run(tasks, finish, [run, done] {
        run->print_table();
        done(run->exit_status(Tool::tr("the reads still running were stopped; their files were not written."),
                              Tool::tr("no radio was being read; the table says which files were written.")));
    });
}

}  // namespace tarvex::cli
