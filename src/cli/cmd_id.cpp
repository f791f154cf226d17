// SPDX-License-Identifier: GPL-3.0-or-later
// id: the radio ID, read, or written into a series of radios as the Write ID
// window writes it.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/fleet_commands.h"
#include "ops/plain_id_view.h"
#include "cli/input_lines.h"
#include "cli/link_session.h"
#include "cli/service_arguments.h"
#include "cli/tool_records.h"

namespace tarvex::cli {
namespace {

// Reads one radio's ID or writes rising IDs into one radio after another, driven by callbacks.
// run_id checks the command line, passes the form for several ports to run_fleet_id_write, and
// otherwise opens a LinkSession for a read or an IdSeries. The series goes round write_next,
// written and next_radio until the count is reached, a write fails or the technician stops it. Its
// view holds the ID to write next and its record belongs to the current radio; each path ends by
// handing an exit status to done.
const QString kCountOption = QStringLiteral("--count");

// The longest series one command line can ask for.
constexpr int kMaxCount = 1000000;

void read_the_id(const std::shared_ptr<LinkSession>& session, const CommandDone& done)
{
    // read_id takes the view by reference and answers through a callback, so the lambda shares
    // ownership of the view and the session and keeps both alive after this function has returned.
    auto view = std::make_shared<PlainIdView>();
    read_id(session->link(), *view, [session, view, done](const Outcome& result) {
        session->host().tell(result);
        if (result)
            session->record().set_radio_id(parse_id_text(view->id_text()));
        // The record is finished before the outcome is sorted, so a cancelled or failed read is
        // recorded too. The radio's ID has to be set before that, and is set on success alone, as
        // a failed read has no ID to give.
        session->record().finish(result);
        if (result == OutcomeKind::Cancelled)
            return done(session->report_interrupt(Tool::tr("the ID was not read.")));
        if (result)
            print_line(stdout, view->id_text());
        done(exit_status_for(result));
    });
}

// One radio after the other; between two, the technician connects the next
// radio and says so with Enter (any line on a pipe).
class IdSeries : public std::enable_shared_from_this<IdSeries> {
public:
    IdSeries(std::shared_ptr<LinkSession> session, const QString& first_id, int count, RecordKeeper* records,
             CommandDone done)
        : session_(std::move(session)), view_(first_id), count_(count), records_(records), done_(std::move(done)) {}

    void write_next()
    {
        ++radio_;
        // Copied before the write, because the view has moved on to the following ID once a write
        // succeeds, as the "next" line in written() shows. Starting from 1000, the callback
        // records and prints 1000 while the view already says 1001.
        const QString id = view_.id_text();
        // One record per radio of the series; the radio is known by the ID it was given.
        record_ = radio_ == 1 ? std::move(session_->record()) : session_->begin_record(records_, record_operation::kIdWrite);
        // run_id drops its pointer to the series at once, so the callback holding self is what
        // keeps the object alive between steps. For shared_from_this() to work, the series must be
        // owned by a shared_ptr, and write_next cannot be called from the constructor.
        write_id(session_->link(), view_, [self = shared_from_this(), id](const Outcome& result) {
            self->session_->host().tell(result);
            if (result)
                self->record_.set_radio_id(parse_id_text(id));
            // Finished before written() runs, since that leads on to the next radio, where record_
            // is replaced by a new record.
            self->record_.finish(result);
            self->written(id, result);
        });
    }

private:
    QString tally() const
    {
        return Tool::tr("%1 of %2 radios written").arg(view_.success_count()).arg(count_);
    }

    void written(const QString& id, const Outcome& result)
    {
        // An interrupt can come while the write is under way, so the message leaves open whether
        // the radio took the ID; the failure below is stated outright.
        if (result == OutcomeKind::Cancelled)
            return done_(session_->report_interrupt(
                Tool::tr("ID %1 may not have been written (%2).").arg(id, tally())));
        if (!result) {
            print_error(Tool::tr("ID %1 was not written (%2).").arg(id, tally()));
            return done_(exit_status_for(result));
        }
        print_line(stdout, QStringLiteral("written %1").arg(id));
        print_line(stdout, QStringLiteral("next %1").arg(view_.id_text()));
        // After the last radio the series ends without a prompt, though the next ID has been
        // printed. With a count of 1 the input is not read at all.
        if (radio_ == count_)
            return done_(kExitOk);
        print_line(stderr,
                   Tool::tr("Connect the next radio and press Enter to write ID %1.").arg(view_.id_text()));
        input_.next_line(session_->interrupts(),
                         [self = shared_from_this()](InputLines::Outcome line) { self->next_radio(line); });
    }

    void next_radio(InputLines::Outcome line)
    {
        switch (line) {
        case InputLines::Outcome::Line:
            // "q" stops the series, as it does between the rounds of several ports.
            if (input_.last_line().trimmed().toLower() == "q")
                return stop(Tool::tr("Stopped"));
            return write_next();
        case InputLines::Outcome::Ended:
            // The end of the input stops it as "q" does, as in the fleet form.
            return stop(Tool::tr("Stopped at the end of the input"));
        // The series is waiting and no write is under way, so unlike in written() the ID shown is
        // certain not to have been written.
        case InputLines::Outcome::Interrupted:
            return done_(session_->report_interrupt(
                Tool::tr("%1; ID %2 was not written.").arg(tally(), view_.id_text())));
        }
    }

    void stop(const QString& why)
    {
        print_line(stderr, Tool::tr("%1: %2; ID %3 was not written.").arg(why, tally(), view_.id_text()));
        done_(kExitOk);
    }

    std::shared_ptr<LinkSession> session_;
    PlainIdView view_;
    InputLines input_;
    int count_;
    int radio_ = 0;
    RecordKeeper* records_;
    OperationRecord record_;
    CommandDone done_;
};

// The command line checked before any radio is asked: kExitOk with the
// series' length in *count, or the status of a refusal (said why).
int id_command_refused(const CommandArguments& arguments, int* count)
{
    const bool read = is_subcommand(arguments, "read", 0);
    const bool write = is_subcommand(arguments, "write", 1);
    if (!read && !write)
        return bad_input(subcommand_error(QStringLiteral("id"), Tool::tr("'read' or 'write ID'")));
    if (read && arguments.has(kCountOption))
        return bad_input(Tool::tr("--count goes with 'id write' only."));
    if (read && wants_fleet(arguments))
        return bad_input(Tool::tr("'id read' reads one radio: several ports, --all and --log go with 'id write'."));

    // The second positional belongs to 'write ID' alone, so it is touched only after that form has
    // been recognised; for 'read' the optional stays empty.
    const std::optional<quint32> first_id = write ? parse_id_text(arguments.positionals[1]) : std::nullopt;
    if (write) {
        if (!first_id)
            return number_argument_refused(QStringLiteral("ID"), arguments.positionals[1], 0, kIdMax);
        if (arguments.has(kCountOption)) {
            bool ok = false;
            *count = arguments.value(kCountOption).toInt(&ok);
            // toInt() clears ok both for text that is no number and for a value too large for an
            // int, so "ten", 0, -1 and 1000001 are all refused. Without --count, *count keeps what
            // the caller put there, which is why run_id starts it at 1.
            if (!ok || *count < 1 || *count > kMaxCount)
                return number_argument_refused(kCountOption, arguments.value(kCountOption), 1, kMaxCount);
        }
        // The fleet form knows its count only once it knows its ports.
        if (!wants_fleet(arguments) && id_series_runs_past_the_largest(*first_id, *count))
            return kExitBadInput;
    }
    return kExitOk;
}

void run_id(const CommandArguments& arguments, const CommandDone& done)
{
    int count = 1;
    if (const int refused = id_command_refused(arguments, &count); refused != kExitOk)
        return done(refused);
    const bool read = is_subcommand(arguments, "read", 0);
    if (!read && wants_fleet(arguments)) {
        // The ID can be dereferenced because id_command_refused has already parsed it with
        // success. A missing --count is passed on as an empty optional, since a plain 1 would mean
        // one ID in all instead of one per port.
        return run_fleet_id_write(arguments, *parse_id_text(arguments.positionals[1]),
                                  arguments.has(kCountOption) ? std::optional<int>(count) : std::nullopt, done);
    }
    int status = kExitOk;
    // The session's record is the read's, or the first radio's of a series.
    RecordKeeper* records = tool_records(arguments);
    const std::shared_ptr<LinkSession> session =
        LinkSession::open(arguments.port, ChannelPlan(), &status,
                          {records, read ? record_operation::kIdRead : record_operation::kIdWrite, {}});
    if (!session)
        return done(status);
    if (read)
        return read_the_id(session, done);
    // A single write is a series of one, so it shares the record keeping and messages of the
    // longer form.
    std::make_shared<IdSeries>(session, arguments.positionals[1], count, records, done)->write_next();
}

const CommandRegistration id_command{
    {.name = QStringLiteral("id"),
     .synopsis = QStringLiteral("read | write ID [--count K] [--all] [--log FILE]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "read the radio ID, or write IDs into a series of radios"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "read: prints the radio's ID.\n"
         "write ID: writes ID (0 to 4294967295) and prints\n"
         "  written ID\n"
         "  next ID+1\n"
         "With --count K above 1 it writes K radios one after the other with the IDs\n"
         "ID, ID+1, ...: after each success it waits for the next radio (Enter on a\n"
         "terminal, a line on standard input otherwise; q or the end of the input\n"
         "stops the series, exit status 0). It stops\n"
         "at the first radio that fails, with exit status 1, and says which ID was not\n"
         "written. A series that would run past 4294967295 is refused before any\n"
         "radio is asked.\n"
         "\n"
         "With --port given more than once, or --all, the IDs go to the ports in port\n"
         "order, one radio after the other, ID, ID+1, ...: K IDs in all (default one per\n"
         "port), round after round, waiting for the next radios between rounds (q or the\n"
         "end of input stops). An ID counts as used only once the radio gives it back:\n"
         "a radio that fails leaves its ID to the next one. The note under the ports\n"
         "shows the next free ID; each ID written is printed as 'written ID PORT', and\n"
         "'next ID' at the end. --log FILE adds one CSV line per radio to FILE."),
     .options = {{QString(), kCountOption, QStringLiteral("K"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "the number of radios to write (default 1; with several ports, one per port)")},
                 kAllOption, kLogOption, kRegisterOption},
     .min_arguments = 1,
     .max_arguments = 2,
     .uses_port = true,
     .many_ports = true,
     .run = run_id},
};

}  // namespace
}  // namespace tarvex::cli
