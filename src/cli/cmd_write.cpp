// SPDX-License-Identifier: GPL-3.0-or-later
// write: a channel file into the radio.

#include <QDir>

#include "cli/backup_options.h"
#include "cli/command_table.h"
#include "cli/link_session.h"
#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/plan_file_input.h"
#include "cli/plan_findings.h"
#include "cli/port_argument.h"
#include "cli/radio_comparison.h"
#include "cli/tool_records.h"
#include "ops/write_leaves.h"

namespace tarvex::cli {
namespace {

// Carries a channel file into a radio in a chain of callbacks. The file is loaded and, on request,
// checked before a session is opened; then write_with_backup saves what the radio held and writes
// the plan. Its result reaches `written`, which reports how far the write got and either ends the
// command or goes on to `verify`, which reads the radio back and compares. The session is shared
// along the chain and carries the plan and the operation record, and `done` receives the exit
// status at whichever step is the last.
const QString kVerifyOption = QStringLiteral("--verify");

// Reads the radio back and compares it with the plan as written (the write
// has refreshed the session's plan).
void verify(const std::shared_ptr<LinkSession>& session, const CommandDone& done)
{
    // A copy, because the session's plan can change during the read back; the comparison needs the
    // values as they were written.
    const ChannelPlan written = session->plan();
    compare_with_radio(
        session, written, QStringLiteral("verify after write"), CheckPurpose::Verify,
        Tool::tr("the plan was written, but the read back was stopped: it is not verified."),
        [done](const ConsoleCheck& check) {
            // `failed` carries an exit status when there is nothing to compare. This must be
            // tested first, or an empty list of differences would pass for a match.
            if (check.failed) {
                print_error(
                    Tool::tr("The plan was written, but the radio could not be read back: it is not verified."));
                return done(*check.failed);
            }
            // The verdicts go to standard error, which leaves standard output to the differences
            // alone.
            if (check.differences.isEmpty()) {
                print_line(stderr, Tool::tr("Verify OK"));
                return done(kExitOk);
            }
            print_error(
                Tool::tr("Verify failed: the radio holds something else than was written (written -> radio):"));
            // print_differences both prints the list and gives the exit status for it.
            done(print_differences(check.differences));
        });
}

// How the write ended: its status, or the verify that follows it. A write
// that stopped part-way says what the radio holds now and how it goes back.
void written(const std::shared_ptr<LinkSession>& session, const BackedUpWrite& write, const QString& port,
             bool verifying, const CommandDone& done)
{
    // The backup path and the radio ID are put in before finish is called, so they belong to the
    // record on every path, a failed write included.
    OperationRecord& record = session->record();
    record.set_backup_file(write.backup_path);
    record.set_radio_id(write.radio_id);
    // A good write with a verify still to come is not finished here, because the operation goes
    // on. The test matches the one that leads to `verify` below; change both together, or a record
    // could be finished too early or left open by this function.
    if (write.outcome != OutcomeKind::Ok || !verifying)
        record.finish(write.outcome);
    // Stopped before the write itself began, so there is no write reach to look at. These paths
    // must return here, ahead of the code that says what the write left in the radio.
    if (write.stopped != BackedUpWrite::Stop::None) {
        session->host().tell(write.outcome);
        if (write.outcome == OutcomeKind::Cancelled)
            return done(session->report_interrupt(
                Tool::tr("the radio was being read for its backup; nothing was written.")));
        print_error(stopped_write_words(write));
        return done(exit_status_for(write.outcome));
    }
    // How far the write got decides what is said: the reach, the backup path and the port together
    // give the words on what the radio holds and how to restore it.
    const WriteReach& reach = session->operations().last_write_reach();
    const RestoreWay way{RestoreWay::Front::Tool, port};
    const Outcome result = tell_what_write_left(write.outcome, reach, write.backup_path, way);
    session->host().tell(result);
    // An interrupt needs its own words, since report_interrupt prints them and supplies the exit
    // status. An empty list means that no frame had gone out, so the radio is unchanged; otherwise
    // the lines are joined into one sentence run.
    if (result == OutcomeKind::Cancelled) {
        const QStringList left = what_write_left(result, reach, write.backup_path, way);
        return done(session->report_interrupt(
            left.isEmpty() ? Tool::tr("the write was stopped before it sent anything; nothing was written.")
                           : left.join(QLatin1Char(' '))));
    }
    // Without --verify a good write ends here with its own status; with it, the status of the
    // comparison takes its place.
    if (result != OutcomeKind::Ok || !verifying)
        return done(exit_status_for(result));
    verify(session, done);
}

// Everything that can be refused from the command line and the file alone is refused before the
// port is opened. After that the result arrives through callbacks, possibly once this function has
// returned.
void run_write(const CommandArguments& arguments, const CommandDone& done)
{
    // The fleet loads the file by itself, so it gets the rule for incomplete files and the verify
    // choice instead of a loaded plan.
    if (wants_fleet(arguments))
        return run_fleet_write(arguments, incomplete_file_rule(arguments), arguments.has(kVerifyOption), done);
    const std::optional<ChannelPlan> plan = load_plan(arguments.positionals.first(), incomplete_file_rule(arguments));
    // The order matters: the plan is dereferenced only after it is known to exist, and the checks
    // run only with --check.
    if (!plan || (arguments.has(kCheckOption) && !plan_passes_checks(arguments, *plan)))
        return done(kExitBadInput);

    int status = kExitOk;
    const QString& path = arguments.positionals.first();
    // The session starts out with the plan to be written, unlike a read, which starts from a
    // default one. The record is told which file the plan came from.
    const std::shared_ptr<LinkSession> session = LinkSession::open(
        arguments.port, *plan, &status, {tool_records(arguments), record_operation::kWrite, recorded_plan_of(path)});
    if (!session)
        return done(status);
    BackupSettings backup = backup_settings(arguments, *parse_port_argument(arguments.port));
    // Prints where the old contents went and which radio it was, on standard error. The path is
    // shown in the platform's own notation.
    backup.saved = [](const QString& backup_path, const std::optional<quint32>& radio_id) {
        print_line(stderr, Tool::tr("Backup: %1").arg(QDir::toNativeSeparators(backup_path)));
        print_line(stderr, radio_id_line(radio_id));
    };
    // Read into a plain value, because the callback must not reach back into `arguments`; the port
    // is copied into it for the same reason.
    const bool verifying = arguments.has(kVerifyOption);
    // Nobody is there to answer the question of a radio that cannot be read: no.
    write_with_backup(session->operations(), backup, {},
                      [session, port = arguments.port, verifying, done](const BackedUpWrite& write) {
                          written(session, write, port, verifying, done);
                      });
}

// One FILE is required even with several ports: they all receive the same plan. The options listed
// here are those that run_write and its helpers look up, so a new one needs an entry here as well
// as code that reads it.
const CommandRegistration write_command{
    {.name = QStringLiteral("write"),
     .synopsis = QStringLiteral("[--force] [--verify] [--check [--profile NAME]] [--no-backup] [--backup-dir DIR] [--all] [--repeat] [--log FILE] FILE"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "write a channel file into the radio"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Opens the channel file FILE as the window's Open command does and writes the\n"
         "plan into the radio: the settings, the 25 channels, then the end frame. A plan\n"
         "that breaks a write-time rule (a frequency, a code or bandwidth the radio cannot\n"
         "hold, the region, the number of channels) is refused before anything is sent.\n"
         "So is a file with fewer than 132 lines or with NUL bytes, which is no complete\n"
         "channel file and would bring lines of the default plan, unless --force is given.\n"
         "\n"
         "Before the write the radio is read and what it held is saved as a channel\n"
         "file in the backups folder (~/.local/share/Tarvex/backups, or --backup-dir),\n"
         "named by the local time and the port: 2026-12-16_21-04-33_COM1.txt. A radio\n"
         "that cannot be read is not written (exit status 1; --no-backup writes without\n"
         "a backup), nor is one whose backup cannot be saved (exit status 2). The\n"
         "folder keeps the newest 10 backups of every radio and all of the last 30\n"
         "days; 'tarvex-cli backups' lists them.\n"
         "\n"
         "With --check the plan checks run first (see 'check'; --profile picks the\n"
         "region profile): their findings go to standard error, and a plan with an\n"
         "error is not written (exit status 2).\n"
         "\n"
         "With --verify the radio is read back after \"Write OK\" and compared with what\n"
         "was written: \"Verify OK\", or the differences on standard output as \"diff\"\n"
         "prints them (written -> radio) and exit status 1.\n"
         "\n"
         "With --port given more than once, or --all, the plan goes into every radio at\n"
         "once, one line per port showing how far each has got, then a table of the\n"
         "results; a radio that fails (or a port that cannot be opened, or with --verify\n"
         "a radio that holds something else) fails its own line only, and the exit\n"
         "status is 1 when any radio failed. With --repeat the tool then waits for the\n"
         "next radios (Enter; a line on standard input; q or the end of input stops)\n"
         "and at the end says how many were written, verified and failed. --log FILE\n"
         "adds one CSV line per radio to FILE: time, port, device, operation, plan\n"
         "file, its SHA-256, ID, result, milliseconds, detail."),
     .options = {{QString(), kForceOption, QString(),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "write a file that is no complete channel file all the same")},
                 {QString(), kVerifyOption, QString(),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "read the radio back after the write and compare")},
                 check_option(), profile_option(),
                 kNoBackupOption, kBackupDirOption, kAllOption, kRepeatOption, kLogOption, kRegisterOption},
     .min_arguments = 1,
     .max_arguments = 1,
     .uses_port = true,
     .many_ports = true,
     .run = run_write},
};

}  // namespace
}  // namespace tarvex::cli
