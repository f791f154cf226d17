// SPDX-License-Identifier: GPL-3.0-or-later
// read: the radio's plan into a channel file or onto standard output.

#include <QDir>
#include <QFileInfo>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "cli/link_session.h"
#include "cli/output_file.h"
#include "cli/tool_records.h"
#include "file/channel_file.h"
#include "file/file_digest.h"

namespace tarvex::cli {
namespace {

// The read plan onto standard output or into the file.
int put_plan(ChannelPlan& plan, bool to_stdout, const QString& output)
{
    // The returned number is the exit status of the whole command. `output` matters only on the
    // file branch, and a plan that cannot be stored ends as kExitBadInput on both branches, even
    // though the radio was read.
    if (to_stdout) {
        if (!write_bytes(stdout, channel_file_bytes(plan))) {
            print_error(Tool::tr("The plan could not be written to standard output."));
            return kExitBadInput;
        }
        return kExitOk;
    }
    // Through a temporary file: an existing file is replaced only by a complete one.
    const Outcome saved = save_channel_file(output, plan);
    if (!saved) {
        print_error(saved.detail());
        return kExitBadInput;
    }
    return kExitOk;
}

// Starts the read and leaves the rest to the callback, so `done` may be called after this function
// has returned. Each path has to call `done` once: the early exits do it here, the fleet gets it
// handed over, and otherwise the callback ends with it.
void run_read(const CommandArguments& arguments, const CommandDone& done)
{
    if (wants_fleet(arguments))
        return run_fleet_read(arguments, arguments.value(kOutputOption), done);
    // The target is settled before the session is opened, so an unusable output path ends the
    // command before the radio is asked for anything.
    const std::optional<Output> target = output_of(arguments, Tool::tr("The channel file"));
    if (!target)
        return done(kExitBadInput);
    // Plain copies for the callback below, which may run when `target` and `arguments` are gone.
    const bool to_stdout = target->to_stdout;
    const QString output = target->path;

    int status = kExitOk;
    // The plain read keeps its own frames: the radio is not asked for its ID.
    const std::shared_ptr<LinkSession> session = LinkSession::open(
        arguments.port, ChannelPlan(), &status, {tool_records(arguments), record_operation::kRead, {}});
    // When no session comes back, `status` holds the reason as an exit status.
    if (!session)
        return done(status);
    // This reference points into the session. Both lambdas below hold the shared pointer, which
    // keeps the session, and with it the operations and the plan being filled, alive until the
    // read has ended.
    PlanOperations& operations = session->operations();
    operations.start_then([&operations, session] { return operations.start_read(session->plan()); },
                    [session, to_stdout, output, done](const Outcome& result) {
                        session->host().tell(result);
                        // The record names a plan only when the whole plan arrived. Its digest is
                        // taken over the same bytes that put_plan writes out, and the file name
                        // stays empty for standard output.
                        if (result)
                            session->record().set_plan(
                                {to_stdout ? QString() : QFileInfo(output).fileName(),
                                 sha256_hex(channel_file_bytes(session->plan()))});
                        // Comes after set_plan, so that the finished record includes the plan, and
                        // before the branches below, so that a cancelled or failed read is
                        // recorded too. The outcome recorded is that of the radio read.
                        session->record().finish(result);
                        if (result == OutcomeKind::Cancelled)
                            return done(session->report_interrupt(
                                to_stdout ? Tool::tr("the read was stopped; no plan was printed.")
                                          : Tool::tr("the read was stopped; \"%1\" was not written.")
                                                .arg(QDir::toNativeSeparators(output))));
                        // Cancelled has been dealt with above, so this is a read that failed by
                        // itself; tell has already reported it, and only the exit status is left
                        // to give.
                        if (!result)
                            return done(exit_status_for(result));   // nothing is written
                        done(put_plan(session->plan(), to_stdout, output));
                    });
}

// No positional arguments are taken, since the file or folder comes with -o. many_ports goes
// together with the wants_fleet branch in run_read, which must stay its first step.
const CommandRegistration read_command{
    {.name = QStringLiteral("read"),
     .synopsis = QStringLiteral("[-o FILE|FOLDER] [--all] [--log FILE]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "read the radio's plan into a channel file"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Reads the settings and the 25 channels from the radio and writes them as a\n"
         "channel file to FILE, or to standard output without -o. Nothing is written\n"
         "when the read fails: an existing FILE is replaced only by a complete read\n"
         "that reached the disk. FILE must be a regular file in a writable folder, which\n"
         "is checked before the radio is asked; for a device or a pipe use standard\n"
         "output and a redirection.\n"
         "\n"
         "With --port given more than once, or --all, every radio is read at once and\n"
         "each plan saved in the folder FOLDER (made when missing) as the port's name\n"
         "with .txt: COM3.txt, ttyUSB0.txt, pts-4.txt for /dev/pts/4. --log FILE adds\n"
         "one CSV line per radio to FILE."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("FILE"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the channel file to write (\"-\": standard output); the folder with several ports")},
                 kAllOption, kLogOption, kRegisterOption},
     .min_arguments = 0,
     .max_arguments = 0,
     .uses_port = true,
     .many_ports = true,
     .run = run_read},
};

}  // namespace
}  // namespace tarvex::cli
