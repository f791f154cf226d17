// id write with several ports, --all or --log: consecutive IDs handed out
// across the ports in port order, round after round.
//
// The radios of a round are written one after the other, not at once: the ID
// a radio gets depends on whether the radio before it took its ID. An ID
// counts as used only once the radio has given it back, so a radio that fails
// leaves its ID to the next one, and no ID is lost or used twice. The note
// under the ports always shows the next free ID, from which an interrupted
// series can be started again.

#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/fleet_run.h"
#include "cli/service_arguments.h"
#include "service_ops/service_ops.h"

namespace tarvex::cli {

int run_fleet_id_write(const CommandArguments& arguments, quint32 first_id, std::optional<int> count)
{
    const auto ports = fleet_ports(arguments, arguments.has(kAllOption.long_name));
    if (const QString* error = std::get_if<QString>(&ports))
        return bad_input(*error);
    const QList<FleetPort>& fleet = std::get<QList<FleetPort>>(ports);
    const int wanted = count.value_or(int(fleet.size()));
    if (id_series_runs_past_the_largest(first_id, wanted))
        return kExitBadInput;

    FleetRun run(QStringLiteral("id write"));
    if (arguments.has(kLogOption.long_name) && !run.open_log(arguments.value(kLogOption.long_name)))
        return kExitBadInput;

    quint32 next = first_id;
    const auto show_next = [&run, &next] { run.board().set_note(QStringLiteral("Next free ID: %1").arg(next)); };
    const auto finish = [&next](const RadioTask& task, RadioOutcome& outcome, LogEntry& entry) {
        entry.id = QString::number(task.id);
        if (outcome.result != RadioResult::Ok)
            return;
        print_line(stdout, QStringLiteral("written %1 %2").arg(task.id).arg(task.port.label));
        next = next_id(task.id);
    };

    const QList<RadioTask> tasks = radio_tasks(fleet, FleetOperation::WriteId, ChannelPlan());
    for (;;) {
        run.board().begin(fleet);
        show_next();
        for (RadioTask task : tasks) {
            if (run.succeeded() == wanted || run.interrupted())
                break;
            task.id = next;
            run.run({task}, finish);
            show_next();
        }
        run.print_table();
        if (run.succeeded() == wanted || run.interrupted())
            break;
        const QString prompt = QStringLiteral("Connect the next radios and press Enter to write from ID %1 "
                                              "(%2 of %3 written; q to stop).")
                                   .arg(next)
                                   .arg(run.succeeded())
                                   .arg(wanted);
        if (!run.wait_for_next(prompt))
            break;
    }
    print_line(stdout, QStringLiteral("next %1").arg(next));
    // Each radio counted as written has given its ID back when read: a
    // figure of radios verified beside it would say 0, as if none had been.
    print_line(stderr, QStringLiteral("Radios written: %1 (each ID read back), failed: %2.")
                           .arg(run.succeeded())
                           .arg(run.failed()));
    return run.exit_status(
        QStringLiteral("a radio being written may hold ID %1 all the same; the next free ID is %1.").arg(next),
        QStringLiteral("no radio was being written; the next free ID is %1.").arg(next));
}

}  // namespace tarvex::cli
