// write with several ports, --all, --repeat or --log: the same plan into
// every radio at once, round after round.

#include <QFile>

#include "cli/backup_options.h"
#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/fleet_run.h"
#include "cli/link_session.h"
#include "cli/service_arguments.h"
#include "file/backup_folder.h"

namespace tarvex::cli {
namespace {

// The write-time rules, checked once before any radio is asked, so that a
// plan every radio would refuse is said once and sends nothing.
bool plan_passes_rules(ChannelPlan plan)
{
    // A frequency that is no number stops the refresh; each radio's write says so.
    if (!plan.set_step_flags() || !plan.refresh_and_commit_choosers())
        return true;
    if (const auto violation = plan.check_plan()) {
        print_line(stderr, violation->message);
        return false;
    }
    return true;
}

}  // namespace

bool wants_fleet(const CommandArguments& arguments)
{
    return arguments.ports.size() > 1 || arguments.has(kAllOption.long_name)
           || arguments.has(kRepeatOption.long_name) || arguments.has(kLogOption.long_name);
}

QList<RadioTask> radio_tasks(const QList<FleetPort>& ports, FleetOperation operation, const ChannelPlan& plan)
{
    const std::optional<double> scale = time_scale_from_environment();
    QList<RadioTask> tasks;
    for (qsizetype row = 0; row < ports.size(); ++row)
        tasks.append({int(row), ports[row], operation, plan, 0, {}, scale, {}});
    return tasks;
}

int run_fleet_write(const CommandArguments& arguments, IncompleteFile incomplete, bool verify)
{
    const auto ports = fleet_ports(arguments, arguments.has(kAllOption.long_name));
    if (const QString* error = std::get_if<QString>(&ports))
        return bad_input(*error);
    const QString path = arguments.positionals.first();
    const std::optional<ChannelPlan> plan = load_plan(path, incomplete);
    if (!plan)
        return kExitBadInput;
    if (!plan_passes_rules(*plan))
        return kExitBadInput;
    // A backups folder that cannot take the backups stops the run before any radio is asked.
    if (!arguments.has(kNoBackupOption.long_name)) {
        if (const std::optional<QString> problem = backup_folder_problem(backup_folder(arguments)))
            return bad_input(*problem + QStringLiteral(" Nothing was written."));
    }
    QFile file(path);
    const QString plan_sha256 = file.open(QIODevice::ReadOnly) ? sha256_hex(file.readAll()) : QString();

    FleetRun run(QStringLiteral("write"));
    if (arguments.has(kLogOption.long_name) && !run.open_log(arguments.value(kLogOption.long_name)))
        return kExitBadInput;

    const QList<FleetPort>& fleet = std::get<QList<FleetPort>>(ports);
    QList<RadioTask> tasks = radio_tasks(fleet, FleetOperation::Write, *plan);
    for (RadioTask& task : tasks) {
        task.backup = backup_settings(arguments, task.port.choice);
        task.verify = verify;
    }
    // The plan as named on the command line, with the hash of what was read from it.
    const auto finish = [&](const RadioTask&, RadioOutcome&, LogEntry& entry) {
        entry.plan_file = path;
        entry.plan_sha256 = plan_sha256;
    };
    const bool repeat = arguments.has(kRepeatOption.long_name);
    for (;;) {
        run.board().begin(fleet);
        run.run(tasks, finish);
        run.print_table();
        if (!repeat || run.interrupted()
            || !run.wait_for_next(QStringLiteral("Connect the next radios and press Enter to write them (q to stop).")))
            break;
    }
    if (repeat)
        run.print_totals(QStringLiteral("written"));
    return run.exit_status(
        QStringLiteral("the radios still being written were stopped part-way; they hold a partial plan and must be "
                       "written again."),
        QStringLiteral("no radio was being written; each radio in the table holds what its line says."));
}

}  // namespace tarvex::cli
