// The plan commands: read the radio into a channel file, write a channel file
// into the radio, show a channel file as a table.

#include <QDir>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/plan_table.h"
#include "file/channel_file.h"
#include "file/safe_save.h"

namespace tarvex::cli {
namespace {

const QString kOutputOption = QStringLiteral("--output");
const QString kForceOption = QStringLiteral("--force");

// Where the progress bar of a complete operation ends: a write adds 6 for each
// of its 26 acknowledged frames, a read 3 for each of its 25 channels.
constexpr int kWriteProgressEnd = 26 * 6;
constexpr int kReadProgressEnd = 25 * 3;

// What to do with a file that loaded but is no complete channel file.
enum class IncompleteFile {
    Warn,     // say so on stderr and go on with the plan as loaded
    Refuse,   // say so and give up: such a file never reaches the radio
};

// A channel file loaded onto the default plan, as the window's open command
// loads it onto the plan in hand at start. Nothing on failure, said why.
std::optional<ChannelPlan> load_plan(const QString& path, IncompleteFile incomplete)
{
    ChannelPlan plan;
    const ChannelFileLoad loaded = load_channel_file(path, plan);
    if (!loaded.ok) {
        print_error(loaded.error);
        return std::nullopt;
    }
    if (loaded.incomplete()) {
        const QString warning = incomplete_file_warning(path, loaded);
        if (incomplete == IncompleteFile::Refuse) {
            print_error(warning + QStringLiteral(" Nothing was sent to the radio; --force writes it all the same."));
            return std::nullopt;
        }
        print_error(warning);
    }
    return plan;
}

// Refuses an output path that cannot take a file before the radio is asked
// for anything, so that nobody waits for a read whose result cannot be kept.
bool output_path_usable(const QString& path)
{
    const std::optional<QString> problem = save_path_problem(path);
    if (!problem)
        return true;
    print_error(QStringLiteral("The channel file \"%1\" cannot be written: %2.")
                    .arg(QDir::toNativeSeparators(path), *problem));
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
    const std::optional<ChannelPlan> plan = load_plan(
        arguments.positionals.first(),
        arguments.has(kForceOption) ? IncompleteFile::Warn : IncompleteFile::Refuse);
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
    const std::optional<ChannelPlan> plan = load_plan(arguments.positionals.first(), IncompleteFile::Warn);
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
         "when the read fails: an existing FILE is replaced only by a complete read\n"
         "that reached the disk. FILE must be a regular file in a writable folder, which\n"
         "is checked before the radio is asked; for a device or a pipe use standard\n"
         "output and a redirection."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("FILE"),
                  QStringLiteral("the channel file to write (\"-\": standard output)")}},
     .min_arguments = 0,
     .max_arguments = 0,
     .uses_port = true,
     .run = run_read},
    {.name = QStringLiteral("write"),
     .synopsis = QStringLiteral("[--force] FILE"),
     .summary = QStringLiteral("write a channel file into the radio"),
     .help = QStringLiteral(
         "Opens the channel file FILE as the window's Open command does and writes the\n"
         "plan into the radio: the settings, the 25 channels, then the end frame. A plan\n"
         "that breaks a write-time rule (a frequency, the region, the number of channels)\n"
         "is refused before anything is sent. So is a file with fewer than 132 lines or\n"
         "with NUL bytes, which is no complete channel file and would bring lines of the\n"
         "default plan, unless --force is given."),
     .options = {{QString(), kForceOption, QString(),
                  QStringLiteral("write a file that is no complete channel file all the same")}},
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
         "radio-wide settings. A file with fewer than 132 lines or with NUL bytes is\n"
         "shown as loaded, with a warning on standard error."),
     .min_arguments = 1,
     .max_arguments = 1,
     .run = run_show},
};

}  // namespace
}  // namespace tarvex::cli
