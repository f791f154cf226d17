// SPDX-License-Identifier: GPL-3.0-or-later
// sheet: a channel sheet as a PDF, from a channel file or from the radio.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/output_file.h"
#include "cli/plan_file_input.h"
#include "cli/sheet_painter.h"
#include "file/channel_file.h"
#include "file/file_digest.h"
#include "link/port_map.h"
#include "sheet/sheet_plan.h"

namespace tarvex::cli {
namespace {

const char* const kSheet = QT_TRANSLATE_NOOP("tarvex::cli::Tool", "The sheet");

// The plan of a channel file, named by the file, its fingerprint from the
// file's own bytes; nothing (said why) when the file cannot make a sheet.
std::optional<SheetPlan> sheet_of_file(const QString& path)
{
    // A file that is no complete plan would show the start-up plan for the
    // lines it lacks: no sheet of it.
    std::optional<ChannelPlan> plan =
        load_plan(path, IncompleteFile::Refuse, PlanFileUse::Sheet);
    if (!plan)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        print_error(Tool::tr("\"%1\" cannot be read: %2.").arg(QDir::toNativeSeparators(path), file.errorString()));
        return std::nullopt;
    }
    return SheetPlan{std::move(*plan), QFileInfo(path).fileName(), plan_fingerprint(file.readAll()), {}};
}

// The port as a technician names it: "COM3" in capitals, a device as given.
QString port_caption(const QString& argument)
{
    const std::optional<int> number = port_number_from_argument(argument);
    return number ? QStringLiteral("COM%1").arg(*number) : argument;
}

using SheetHandler = std::function<void(std::optional<SheetPlan> sheet, int status)>;

// The radio's plan, read as `read` reads it, its fingerprint that of the
// channel file a read would save; `then` hears it once the read has ended.
// Nothing (with the status) when the read failed.
void sheet_of_radio(const CommandArguments& arguments, SheetHandler then)
{
    int status = kExitOk;
    const std::shared_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return then(std::nullopt, status);
    const QString caption = port_caption(arguments.port);
    PlanOperations& operations = session->operations();
    operations.start_then([&operations, session] { return operations.start_read(session->plan()); },
                    [session, caption, then = std::move(then)](const Outcome& result) {
                        session->host().tell(result);
                        if (result == OutcomeKind::Cancelled)
                            return then(std::nullopt, session->report_interrupt(
                                                          Tool::tr("the read was stopped; no sheet was made.")));
                        if (!result)
                            return then(std::nullopt, exit_status_for(result));
                        const ChannelPlan& plan = session->plan();
                        then(SheetPlan{plan, radio_plan_name(caption, QDateTime::currentDateTime()),
                                       plan_fingerprint(channel_file_bytes(plan)), {}},
                             kExitOk);
                    });
}

// The sheet laid out and put where the command line said.
int put_sheet(SheetPlan sheet, const Output& output)
{
    sheet.printed = QDateTime::currentDateTime();
    const QByteArray pdf = loaded_sheet_painter()->sheet_pdf(sheet);
    if (pdf.isEmpty()) {
        print_error(Tool::tr("The sheet could not be laid out."));
        return kExitBadInput;
    }
    return put_output(output, Tool::tr(kSheet), pdf);
}

void run_sheet(const CommandArguments& arguments, const CommandDone& done)
{
    const bool from_file = !arguments.positionals.isEmpty();
    if (from_file && !arguments.ports.isEmpty()) {
        print_error(Tool::tr("'sheet' takes a channel file or --port, not both."));
        return done(kExitBadInput);
    }
    const std::optional<Output> output = output_of(arguments, Tool::tr(kSheet));
    if (!output)
        return done(kExitBadInput);
    if (output->to_stdout && isatty(STDOUT_FILENO)) {
        print_error(Tool::tr("A PDF is no text for the terminal: give -o OUT.pdf or redirect standard output."));
        return done(kExitBadInput);
    }
    const SheetHandler made = [output = *output, done](std::optional<SheetPlan> sheet, int status) {
        done(sheet ? put_sheet(std::move(*sheet), output) : status);
    };
    if (from_file)
        return made(sheet_of_file(arguments.positionals.first()), kExitBadInput);
    sheet_of_radio(arguments, made);
}

const CommandRegistration sheet_command{
    {.name = QStringLiteral("sheet"),
     .synopsis = QStringLiteral("[FILE] [-o OUT.pdf]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "print a channel sheet of a channel file or of the radio as a PDF"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Makes the channel sheet the window prints: the plan's name and the date, the\n"
         "radio-wide settings, the channels in use as a table (Rx and Tx frequency and\n"
         "code, bandwidth, and the Duplex direction and offset of a channel that sends\n"
         "elsewhere than it listens), and under each page the plan's fingerprint (the\n"
         "first 12 digits of the SHA-256 of the channel file) and the page number. A4,\n"
         "or Letter where the locale measures in the US system. Needs no display.\n"
         "\n"
         "Without FILE the radio on --port (COM1 by default) is read first and the sheet\n"
         "is named after the port and the time of the read; its fingerprint is that of\n"
         "the channel file the read would save. A FILE that is no complete channel file\n"
         "makes no sheet. The PDF goes to OUT.pdf, replaced only by a complete sheet,\n"
         "or to standard output when it is no terminal."),
     .options = {{QStringLiteral("-o"), kOutputOption, QStringLiteral("OUT.pdf"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the PDF to write (\"-\": standard output)")}},
     .min_arguments = 0,
     .max_arguments = 1,
     .uses_port = true,
     .paints = true,
     .run = run_sheet},
};

}  // namespace
}  // namespace tarvex::cli
