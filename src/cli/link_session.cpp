// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/link_session.h"

#include <QtGlobal>

#include <cmath>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_log_file.h"
#include "cli/port_argument.h"
#include "link/port_access.h"
#include "link/port_map.h"

namespace tarvex::cli {
namespace {

// Brings up everything a radio command needs around one port, and turns what came of it into exit
// statuses. open() parses the port argument, begins the record if there is a keeper, builds the
// link with its operations, log and signal watch, applies the time scale, and opens the port last.
// A caller therefore gets a session only with its port open; on failure it gets null, with the
// exit status set and the reason printed.
constexpr char kTimeScaleVariable[] = "TARVEX_TIME_SCALE";

}  // namespace

// The session keeps its own copy of the plan: changes made through plan() do not reach the
// caller's object.
LinkSession::LinkSession(const ChannelPlan& plan) : plan_(plan) {}

// Members go in reverse order of declaration: the operations before the link they use, the link
// before its log, the signal watch last. Moving a field in the class changes what outlives what.
LinkSession::~LinkSession() = default;

std::unique_ptr<LinkSession> LinkSession::open(const QString& port_argument, const ChannelPlan& plan,
                                               int* exit_status, const SessionRecord& record)
{
    const std::optional<PortChoice> choice = parse_port_argument(port_argument);
    if (!choice) {
        print_error(port_argument_error(port_argument));
        *exit_status = kExitBadInput;
        return nullptr;
    }

    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    std::unique_ptr<LinkSession> session(new LinkSession(plan));
    session->port_label_ = port_argument;
    if (record.keeper) {
        // A device path from the command line is recorded as it was parsed; a port given by number
        // is looked up with device_for_port().
        session->device_ = choice->device.isEmpty() ? device_for_port(choice->number) : choice->device;
        session->record_ = session->begin_record(record.keeper, record.operation);
        session->record_.set_plan(record.plan);
    }
    session->link_ = std::make_unique<Link>(make_serial_port(*choice));
    Link* link = session->link_.get();
    session->operations_ = std::make_unique<PlanOperations>(*link, session->plan_, session->host_);
    session->link_log_ = link_log_for(port_argument);
    link->set_log(session->link_log_.get());
    // Connected before the port opens, so no signal falls between the two. With the link as
    // receiver, Qt drops the connection when the link is destroyed.
    QObject::connect(&session->interrupts_, &InterruptSignals::interrupted, link, &Link::cancel);
    if (const std::optional<double> scale = time_scale_from_environment())
        link->set_time_scale(*scale);
    try {
        // For a device path the number is just kFirstPortNumber, set by parse_port_argument(); the
        // path itself went into make_serial_port().
        link->open_port(qint16(choice->number));
    } catch (const PortError& error) {
        // The detail starts with the port as the user named it and says why in words.
        print_error(cannot_open_sentence(error));
        // Finished here because the session is dropped on return, and a record left unfinished
        // would read "interrupted".
        session->record_.finish(RecordResult::NotOpened, cannot_open_sentence(error));
        *exit_status = kExitBadInput;
        return nullptr;
    }
    *exit_status = kExitOk;
    return session;
}

OperationRecord LinkSession::begin_record(RecordKeeper* keeper, const QString& operation) const
{
    return OperationRecord({keeper, port_label_, device_}, operation);
}

// Meant for when interrupted() is true: with no signal received the number is 0, and the status
// would come out as 128.
int LinkSession::report_interrupt(const QString& consequence) const
{
    const int number = interrupts_.signal_number();
    print_error(Tool::tr("Interrupted by %1: %2").arg(InterruptSignals::signal_name(number), consequence));
    return InterruptSignals::exit_status(number);
}

std::optional<double> time_scale_from_environment()
{
    if (!qEnvironmentVariableIsSet(kTimeScaleVariable))
        return std::nullopt;
    const QString text = qEnvironmentVariable(kTimeScaleVariable);
    bool ok = false;
    const double scale = text.toDouble(&ok);   // "." whatever the locale
    if (!ok || !std::isfinite(scale) || scale <= 0) {
        print_error(Tool::tr("%1 must be a number above 0, not '%2'; the real intervals are used.")
                        .arg(QLatin1String(kTimeScaleVariable), text));
        return std::nullopt;
    }
    return scale;
}

int exit_status_for(const Outcome& outcome)
{
    switch (outcome.kind()) {
    case OutcomeKind::Ok:
        return kExitOk;
    case OutcomeKind::BadInput:
    case OutcomeKind::FileFailed:
        return kExitBadInput;
    case OutcomeKind::PortClosed:         // the port was open at the start: it went away
    case OutcomeKind::Refused:
    case OutcomeKind::TimedOut:
    case OutcomeKind::BadReply:
    case OutcomeKind::TransmissionError:
    case OutcomeKind::Cancelled:          // the command reports its interruption itself
        return kExitRadioFailed;
    }
    // Reached only by a value none of the cases names. Without a default label, compilers can warn
    // when a new OutcomeKind is not handled above.
    return kExitRadioFailed;
}

}  // namespace tarvex::cli
