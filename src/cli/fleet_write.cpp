// SPDX-License-Identifier: GPL-3.0-or-later
// write with several ports, --all, --repeat or --log: the same plan into
// every radio at once, round after round.

#include <QFile>
#include <QFileInfo>

#include "cli/backup_options.h"
#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/fleet_console.h"
#include "cli/link_log_file.h"
#include "cli/link_session.h"
#include "cli/plan_findings.h"
#include "cli/service_arguments.h"
#include "cli/tool_records.h"
#include "file/backup_folder.h"
#include "ops/write_refusal.h"

namespace tarvex::cli {
namespace {

// The write-time rules, checked once before any radio is asked, so that a
// plan every radio would refuse is said once and sends nothing. Any other
// refusal (a frequency that is no number, or one the frame cannot carry)
// each radio's write says itself.
bool plan_passes_rules(const ChannelPlan& plan)
{
    const std::optional<WriteRefusal> refusal = write_refusal(plan);
    if (refusal && refusal->reason == WriteRefusal::Reason::Rules) {
        print_line(stderr, refusal->message);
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

QList<RadioTask> radio_tasks(const QList<FleetPort>& ports, FleetOperation operation, const ChannelPlan& plan,
                             RecordKeeper* records)
{
    const std::optional<double> scale = time_scale_from_environment();
    QList<RadioTask> tasks;
    for (qsizetype row = 0; row < ports.size(); ++row)
        tasks.append({int(row), ports[row], operation, plan, 0, {}, scale, {}, link_log_for, {}, records, {}});
    return tasks;
}

namespace {

// The rounds of a fleet write: every radio at once, then with --repeat the
// prompt for the next radios, until "q", the end of input or a signal.
class FleetWriteRounds : public std::enable_shared_from_this<FleetWriteRounds> {
public:
    FleetWriteRounds(QList<FleetPort> fleet, QList<RadioTask> tasks, FleetConsole::Finish finish, bool repeat,
                     CommandDone done)
        : fleet_(std::move(fleet)), tasks_(std::move(tasks)), finish_(std::move(finish)), repeat_(repeat),
          done_(std::move(done)) {}

    FleetConsole& run() { return run_; }

    void round()
    {
        run_.board().begin(fleet_);
        run_.run(tasks_, finish_, [self = shared_from_this()] { self->round_ended(); });
    }

private:
    void round_ended()
    {
        run_.print_table();
        if (!repeat_ || run_.interrupted())
            return end();
        run_.wait_for_next(Tool::tr("Connect the next radios and press Enter to write them (q to stop)."),
                           [self = shared_from_this()](bool go_on) { go_on ? self->round() : self->end(); });
    }

    void end()
    {
        if (repeat_)
            run_.print_totals(Tool::tr("written"));
        done_(run_.exit_status(
            Tool::tr("the radios still at work were stopped; the table says what each one holds now."),
            Tool::tr("no radio was being written; each radio in the table holds what its line says.")));
    }

    FleetConsole run_{QStringLiteral("write")};
    QList<FleetPort> fleet_;
    QList<RadioTask> tasks_;
    FleetConsole::Finish finish_;
    bool repeat_;
    CommandDone done_;
};

}  // namespace

void run_fleet_write(const CommandArguments& arguments, IncompleteFile incomplete, bool verify,
                     const CommandDone& done)
{
    const auto ports = fleet_ports(arguments, arguments.has(kAllOption.long_name));
    if (const QString* error = std::get_if<QString>(&ports))
        return done(bad_input(*error));
    const QString path = arguments.positionals.first();
    const std::optional<ChannelPlan> plan = load_plan(path, incomplete);
    if (!plan)
        return done(kExitBadInput);
    if (!plan_passes_rules(*plan) || (arguments.has(kCheckOption) && !plan_passes_checks(arguments, *plan)))
        return done(kExitBadInput);
    // A backups folder that cannot take the backups stops the run before any radio is asked.
    if (!arguments.has(kNoBackupOption.long_name)) {
        if (const std::optional<QString> problem = backup_folder_problem(backup_folder(arguments)))
            return done(bad_input(*problem + Tool::tr(" Nothing was written.")));
    }
    QFile file(path);
    const QString plan_sha256 = file.open(QIODevice::ReadOnly) ? sha256_hex(file.readAll()) : QString();

    const QList<FleetPort>& fleet = std::get<QList<FleetPort>>(ports);
    QList<RadioTask> tasks = radio_tasks(fleet, FleetOperation::Write, *plan, tool_records(arguments));
    for (RadioTask& task : tasks) {
        task.recorded_plan = {QFileInfo(path).fileName(), plan_sha256};
        task.backup = backup_settings(arguments, task.port.choice);
        task.stopped_words = stopped_write_words;
        task.verify = verify;
    }
    // The plan as named on the command line, with the hash of what was read from it.
    const auto finish = [path, plan_sha256](const RadioTask&, RadioOutcome&, LogEntry& entry) {
        entry.plan_file = path;
        entry.plan_sha256 = plan_sha256;
    };
    auto rounds = std::make_shared<FleetWriteRounds>(fleet, tasks, finish, arguments.has(kRepeatOption.long_name), done);
    if (arguments.has(kLogOption.long_name) && !rounds->run().open_log(arguments.value(kLogOption.long_name)))
        return done(kExitBadInput);
    rounds->round();
}

}  // namespace tarvex::cli
