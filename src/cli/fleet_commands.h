// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fleet forms of write, read and id write: several radios at once, one
// per port, and radio after radio. The single-radio commands hand over to
// these when their command line asks for more than one radio's work.

#include <QList>
#include <QString>

#include <optional>

#include "cli/command_table.h"
#include "ops/radio_job.h"
#include "cli/plan_file_input.h"

namespace tarvex::cli {

inline const CommandOption kAllOption{QString(), QStringLiteral("--all"), QString(),
                                      QStringLiteral("every port with a USB programming cable, at once")};
inline const CommandOption kRepeatOption{
    QString(), QStringLiteral("--repeat"), QString(),
    QStringLiteral("after each round, wait for the next radios (Enter; q or end of input stops)")};
inline const CommandOption kLogOption{QString(), QStringLiteral("--log"), QStringLiteral("FILE"),
                                      QStringLiteral("add one CSV line per radio to FILE")};

// Whether the command line asks for the fleet form: several ports, --all,
// --repeat or --log.
bool wants_fleet(const CommandArguments& arguments);

// The tasks of one round: one radio per port, in port order.
QList<RadioTask> radio_tasks(const QList<FleetPort>& ports, FleetOperation operation, const ChannelPlan& plan,
                             RecordKeeper* records);

// `verify`: each radio is read back after its write and compared with the plan.
// Each ends the command with `done`.
void run_fleet_write(const CommandArguments& arguments, IncompleteFile incomplete, bool verify,
                     const CommandDone& done);
// `output`: the -o option, which names the folder for one file per port.
void run_fleet_read(const CommandArguments& arguments, const QString& output, const CommandDone& done);
// `count`: how many IDs to write; nothing: one for each port.
void run_fleet_id_write(const CommandArguments& arguments, quint32 first_id, std::optional<int> count,
                        const CommandDone& done);

}  // namespace tarvex::cli
