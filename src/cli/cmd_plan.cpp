// The plan commands: read the radio into a channel file, write a channel file
// into the radio, show a channel file as a table.

#include <QDir>
#include <QFileInfo>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/plan_table.h"
#include "file/channel_file.h"

namespace tarvex::cli {
namespace {

const QString kOutputOption = QStringLiteral("--output");

// Where the progress bar of a complete operation ends: a write adds 6 for each
// of its 26 acknowledged frames, a read 3 for each of its 25 channels.
constexpr int kWriteProgressEnd = 26 * 6;
constexpr int kReadProgressEnd = 25 * 3;

// A channel file loaded onto the default plan, as the window's open command
// loads it onto the plan in hand at start. Nothing on failure, said why.
std::optional<ChannelPlan> load_plan(const QString& path)
{
    ChannelPlan plan;
    const FileResult loaded = load_channel_file(path, plan);
    if (!loaded.ok) {
        print_error(loaded.error);
        return std::nullopt;
    }
    return plan;
}

// Refuses an output path that cannot take a file before the radio is asked
// for anything, so that nobody waits for a read whose result cannot be kept.
bool output_path_usable(const QString& path)
{
    const QFileInfo file(path);
    QString problem;
    if (path.isEmpty())
        problem = QStringLiteral("no file name was given");
    else if (file.isDir())
        problem = QStringLiteral("a folder of that name exists");
    else if (!file.absoluteDir().exists())
        problem = QStringLiteral("its folder does not exist");
    if (problem.isEmpty())
        return true;
    print_error(QStringLiteral("The channel file \"%1\" cannot be written: %2.")
                    .arg(QDir::toNativeSeparators(path), problem));
    return false;
}

int run_read(const CommandArguments& arguments)
{
    const QString output = arguments.value(kOutputOption);
    const bool to_stdout = !arguments.has(kOutputOption) || output == QStringLiteral("-");
    if (!to_stdout && !output_path_usable(output))
        return kExitBadInput;

    int status = kExitOk;
    const std::unique_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return status;
    session->host().set_progress_full_scale(kReadProgressEnd);
    const OperationResult result = session->link().read_radio();
    if (result == OperationResult::Cancelled)
        return session->report_interrupt(to_stdout ? QStringLiteral("the read was stopped; no plan was printed.")
                                                   : QStringLiteral("the read was stopped; \"%1\" was not written.")
                                                         .arg(QDir::toNativeSeparators(output)));
    if (result != OperationResult::Ok)
        return exit_status_for(result);   // nothing is written

    if (to_stdout) {
        if (!write_bytes(stdout, channel_file_bytes(session->plan()))) {
            print_error(QStringLiteral("The plan could not be written to standard output."));
            return kExitBadInput;
        }
        return kExitOk;
    }
    // Through a temporary file: an existing file is replaced only by a complete one.
    const FileResult saved = save_channel_file(output, session->plan());
    if (!saved.ok) {
        print_error(saved.error);
        return kExitBadInput;
    }
    return kExitOk;
}

int run_write(const CommandArguments& arguments)
{
    const std::optional<ChannelPlan> plan = load_plan(arguments.positionals.first());
    if (!plan)
        return kExitBadInput;

    int status = kExitOk;
    const std::unique_ptr<LinkSession> session = LinkSession::open(arguments.port, *plan, &status);
    if (!session)
        return status;
    session->host().set_progress_full_scale(kWriteProgressEnd);
    const OperationResult result = session->link().write_radio();
    // A write is cancelled only in a wait, so its settings frame has gone out.
    if (result == OperationResult::Cancelled)
        return session->report_interrupt(QStringLiteral(
            "the write was stopped part-way; the radio now holds a partial plan and must be written again."));
    return exit_status_for(result);
}

int run_show(const CommandArguments& arguments)
{
    const std::optional<ChannelPlan> plan = load_plan(arguments.positionals.first());
    if (!plan)
        return kExitBadInput;
    print_text(stdout, plan_table(*plan));
    return kExitOk;
}

const CommandRegistration plan_commands{
    {.name = QStringLiteral("read"),
     .synopsis = QStringLiteral("[-o FILE]"),
     .summary = QStringLiteral("read the radio's plan into a channel file"),
     .help = QStringLiteral(
         "Reads the settings and the 25 channels from the radio and writes them as a\n"
         "channel file to FILE, or to standard output without -o. Nothing is written\n"
         "when the read fails: an existing FILE is replaced only by a complete read."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("FILE"),
                  QStringLiteral("the channel file to write (\"-\": standard output)")}},
     .min_arguments = 0,
     .max_arguments = 0,
     .uses_port = true,
     .run = run_read},
    {.name = QStringLiteral("write"),
     .synopsis = QStringLiteral("FILE"),
     .summary = QStringLiteral("write a channel file into the radio"),
     .help = QStringLiteral(
         "Opens the channel file FILE as the window's Open command does and writes the\n"
         "plan into the radio: the settings, the 25 channels, then the end frame. A plan\n"
         "that breaks a write-time rule is refused before anything is sent."),
     .min_arguments = 1,
     .max_arguments = 1,
     .uses_port = true,
     .run = run_write},
    {.name = QStringLiteral("show"),
     .synopsis = QStringLiteral("FILE"),
     .summary = QStringLiteral("print a channel file as a table"),
     .help = QStringLiteral(
         "Opens the channel file FILE as the window's Open command does and prints the\n"
         "channels (Rx and Tx frequency, codes, bandwidth, in use or not) and the\n"
         "radio-wide settings."),
     .min_arguments = 1,
     .max_arguments = 1,
     .run = run_show},
};

}  // namespace
}  // namespace tarvex::cli
