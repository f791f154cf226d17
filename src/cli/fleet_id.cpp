// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "cli/fleet_console.h"
#include "cli/service_arguments.h"
#include "cli/tool_records.h"
#include "ops/service_operations.h"

namespace tarvex::cli {

namespace {

// The rounds of an ID series across the ports: in each, the radios one
// after the other, each with the next free ID.
class FleetIdRounds : public std::enable_shared_from_this<FleetIdRounds> {
public:
    FleetIdRounds(QList<FleetPort> fleet, quint32 first_id, int wanted, RecordKeeper* records, CommandDone done)
        : fleet_(std::move(fleet)), tasks_(radio_tasks(fleet_, FleetOperation::WriteId, ChannelPlan(), records)),
          next_(first_id), wanted_(wanted), done_(std::move(done)) {}

    FleetConsole& run() { return run_; }

    void round()
    {
        run_.board().begin(fleet_);
        show_next();
        radio_of_round(0);
    }

private:
    void show_next() { run_.board().set_note(QStringLiteral("Next free ID: %1").arg(next_)); }

    bool all_done() const { return run_.succeeded() == wanted_ || run_.interrupted(); }

    void radio_of_round(qsizetype index)
    {
        if (index == tasks_.size() || all_done())
            return round_ended();
        RadioTask task = tasks_[index];
        task.id = next_;
        const auto finish = [self = shared_from_this()](const RadioTask& written, RadioOutcome& outcome,
                                                        LogEntry& entry) {
            entry.id = QString::number(written.id);
            if (outcome.result != RadioResult::Ok)
                return;
            print_line(stdout, QStringLiteral("written %1 %2").arg(written.id).arg(written.port.label));
            self->next_ = next_id(written.id);
        };
        run_.run({task}, finish, [self = shared_from_this(), index] {
            self->show_next();
            self->radio_of_round(index + 1);
        });
    }

    void round_ended()
    {
        run_.print_table();
        if (all_done())
            return end();
        const QString prompt = QStringLiteral("Connect the next radios and press Enter to write from ID %1 "
                                              "(%2 of %3 written; q to stop).")
                                   .arg(next_)
                                   .arg(run_.succeeded())
                                   .arg(wanted_);
        run_.wait_for_next(prompt, [self = shared_from_this()](bool go_on) { go_on ? self->round() : self->end(); });
    }

    void end()
    {
        print_line(stdout, QStringLiteral("next %1").arg(next_));
        // Each radio counted as written has given its ID back when read: a
        // figure of radios verified beside it would say 0, as if none had been.
        print_line(stderr, QStringLiteral("Radios written: %1 (each ID read back), failed: %2.")
                               .arg(run_.succeeded())
                               .arg(run_.failed()));
        done_(run_.exit_status(
            QStringLiteral("a radio being written may hold ID %1 all the same; the next free ID is %1.").arg(next_),
            QStringLiteral("no radio was being written; the next free ID is %1.").arg(next_)));
    }

    FleetConsole run_{QStringLiteral("id write")};
    QList<FleetPort> fleet_;
    QList<RadioTask> tasks_;
    quint32 next_;
    int wanted_;
    CommandDone done_;
};

}  // namespace

void run_fleet_id_write(const CommandArguments& arguments, quint32 first_id, std::optional<int> count,
                        const CommandDone& done)
{
    const auto ports = fleet_ports(arguments, arguments.has(kAllOption.long_name));
    if (const QString* error = std::get_if<QString>(&ports))
        return done(bad_input(*error));
    const QList<FleetPort>& fleet = std::get<QList<FleetPort>>(ports);
    const int wanted = count.value_or(int(fleet.size()));
    if (id_series_runs_past_the_largest(first_id, wanted))
        return done(kExitBadInput);

    auto rounds = std::make_shared<FleetIdRounds>(fleet, first_id, wanted, tool_records(arguments), done);
    if (arguments.has(kLogOption.long_name) && !rounds->run().open_log(arguments.value(kLogOption.long_name)))
        return done(kExitBadInput);
    rounds->round();
}

}  // namespace tarvex::cli
