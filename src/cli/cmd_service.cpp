// The service commands: the two RSSI squelch thresholds, the radio's live
// register and battery reports, and the radio ID. They run the very
// operations of the engineering, test and Write ID windows, with the console
// as their view.

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/input_lines.h"
#include "cli/link_session.h"
#include "link/service_ops.h"

namespace tarvex::cli {
namespace {

// Carries the rssi, monitor and id commands from their arguments to an exit status. Each run
// function checks the command line before it opens a LinkSession, so a refused argument costs no
// contact with the radio. The operations then work on a view object: the console classes hand them
// the typed text and print or keep what they report. ServiceResult values become exit statuses at
// the end, while a cancelled rssi or id operation goes to the session's report_interrupt, with a
// sentence on what the radio may now hold. Only monitor waits in an event loop of its own, and
// only id write runs the same operation several times over one session.
const QString kSecondsOption = QStringLiteral("--seconds");
const QString kCountOption = QStringLiteral("--count");

// The longest monitor run and the longest series one command line can ask for.
constexpr double kMaxSeconds = 2000000;
// Also keeps the radio counter of write_id_series far inside the range of int.
constexpr int kMaxCount = 1000000;

// PortClosed shares its status with BadInput; whatever went wrong in the exchange itself counts as
// a radio failure. The switch has no default label, so a compiler that checks enum switches can
// point at a newly added result.
int exit_status_for(ServiceResult result)
{
    switch (result) {
    case ServiceResult::Ok:
        return kExitOk;
    case ServiceResult::BadInput:
    case ServiceResult::PortClosed:
        return kExitBadInput;
    case ServiceResult::Refused:
    case ServiceResult::Failed:
    case ServiceResult::Cancelled:   // the command reports its interruption itself
        return kExitRadioFailed;
    }
    // Reached only by a value that no case names; it must not pass for success.
    return kExitRadioFailed;
}

// Prints and returns the status in one go, so that a caller can refuse with a single return
// statement.
int bad_input(const QString& sentence)
{
    print_error(sentence);
    return kExitBadInput;
}

// "read" or "write" and the number of arguments that goes with it.
bool is_subcommand(const CommandArguments& arguments, const char* name, int argument_count)
{
    // The subcommand is itself a positional, hence the + 1: "write 40 50" has three positionals
    // and an argument_count of 2. first() needs a positional to be there; the commands that come
    // here register min_arguments as 1.
    return arguments.positionals.first() == QLatin1String(name)
        && arguments.positionals.size() == argument_count + 1;
}

// Only builds the sentence; the caller prints it through bad_input. Both texts go into one arg()
// call, so a marker inside one is not filled by the other.
QString subcommand_error(const QString& command, const QString& usage)
{
    return QStringLiteral("'%1' takes %2.").arg(command, usage);
}

// A whole-number argument that was refused: a number outside its range says
// so, anything else is no whole number at all.
int number_argument_refused(const QString& name, const QString& text, qulonglong min, qulonglong max)
{
    // Sign and outer blanks are let through, so "300" or "-5" is reported as out of range, while
    // "12a" or an empty text falls to the second message.
    static const QRegularExpression whole_number(QStringLiteral("^\\s*[-+]?[0-9]+\\s*$"));
    if (whole_number.match(text).hasMatch())
        return bad_input(QStringLiteral("%1 %2 is out of range: give a whole number from %3 to %4.")
                             .arg(name, text.trimmed())
                             .arg(min)
                             .arg(max));
    // The typed text is filled in last: a "%3" inside it would otherwise be taken for a marker by
    // a later arg().
    return bad_input(QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'.")
                         .arg(name)
                         .arg(min)
                         .arg(max)
                         .arg(text));
}

// --- rssi --------------------------------------------------------------------

// The engineering window's text boxes, on the command line.
class ThresholdConsole : public ThresholdView {
public:
    // The defaults serve a command that has no text to offer; run_rssi passes empty texts for a
    // read.
    ThresholdConsole(QString narrow = {}, QString wide = {})
        : m_narrow(std::move(narrow)), m_wide(std::move(wide)) {}

    QString narrow_text() const override { return m_narrow; }
    QString wide_text() const override { return m_wide; }
    // The two line formats are promised in the help text of rssi, so change both together.
    void show_thresholds(int narrow, int wide) override
    {
        print_line(stdout, QStringLiteral("narrow %1").arg(narrow));
        print_line(stdout, QStringLiteral("wide %1").arg(wide));
    }

private:
    QString m_narrow;
    QString m_wide;
};

// A threshold given on the command line: a whole number the byte can carry.
bool threshold_argument_usable(const QString& name, const QString& text)
{
    // The parser alone decides what is usable; the limits 0 and 255 below serve only the wording
    // of the refusal.
    if (parse_threshold_text(text).status == ThresholdText::Status::Ok)
        return true;
    // Called for its message. The returned status is dropped because run_rssi returns the same
    // kExitBadInput itself.
    number_argument_refused(name, text, 0, 255);
    return false;
}

// A subcommand with the wrong number of arguments makes both flags false, so "write 40" gets the
// usage sentence just as an unknown word does.
int run_rssi(const CommandArguments& arguments)
{
    const bool read = is_subcommand(arguments, "read", 0);
    const bool write = is_subcommand(arguments, "write", 2);
    if (!read && !write)
        return bad_input(subcommand_error(QStringLiteral("rssi"), QStringLiteral("'read' or 'write NARROW WIDE'")));

    // Positionals 1 and 2 exist only for a write, where is_subcommand has counted them; indexing
    // them for a read would run past the end of the list.
    const QString narrow = write ? arguments.positionals[1] : QString();
    const QString wide = write ? arguments.positionals[2] : QString();
    // The || stops at the first refusal: with both arguments bad, only NARROW is reported.
    if (write && (!threshold_argument_usable(QStringLiteral("NARROW"), narrow)
                  || !threshold_argument_usable(QStringLiteral("WIDE"), wide)))
        return kExitBadInput;
    ThresholdConsole view(narrow, wide);

    int status = kExitOk;
    // Thresholds are no part of a channel plan, so the session gets a default one. When no session
    // comes back, the exit status is the one open has left in status.
    const std::unique_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return status;
    const ServiceResult result = read ? read_thresholds(session->link(), view)
                                      : write_thresholds(session->link(), view);
    // Dealt with before the general mapping, because an interrupted write leaves it open which
    // thresholds the radio holds, and the user has to be told.
    if (result == ServiceResult::Cancelled)
        return session->report_interrupt(read ? QStringLiteral("the thresholds were not read.")
                                              : QStringLiteral("the radio may not have taken the new thresholds; "
                                                               "write them again."));
    return exit_status_for(result);
}

// --- monitor -----------------------------------------------------------------

// The test window's fields, one line per report.
class MonitorConsole : public MonitorView {
public:
    // Both kinds of report add to the same counter, which run_monitor reads at the end to tell a
    // silent radio from one that answered.
    void show_registers(const RegisterReport& report) override
    {
        ++m_reports;
        print_line(stdout, QStringLiteral("rssi %1 snr %2 afc %3 audio %4")
                               .arg(report.rssi)
                               .arg(report.snr)
                               .arg(report.afc)
                               .arg(report.audio));
    }
    void show_battery(const BatteryReport& report) override
    {
        ++m_reports;
        print_line(stdout, QStringLiteral("charging %1 ad %2")
                               .arg(report.charging ? QStringLiteral("yes") : QStringLiteral("no"))
                               .arg(report.ad));
    }
    int reports() const { return m_reports; }

private:
    int m_reports = 0;
};

// --seconds: a positive number of seconds, "." as the decimal point.
std::optional<int> monitor_duration_ms(const CommandArguments& arguments)
{
    bool ok = false;
    const double seconds = arguments.value(kSecondsOption).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds)
        return std::nullopt;
    // The upper limit of 2000000 seconds gives 2000000000 ms, which still fits a 32-bit int (at
    // most 2147483647). At the other end 0.0001 s rounds to 0 ms and is raised to 1, so a positive
    // time never becomes a zero one.
    return qMax(1, int(std::lround(seconds * 1000)));
}

// The order matters: display hook and signal handlers first, then the start frame, the timer and
// the wait; afterwards the hook comes off before the stop is sent. Once the hook is set, each way
// out has to clear it.
int run_monitor(const CommandArguments& arguments)
{
    const QString which = arguments.positionals.first();
    // False stands for battery once the next check has passed; the code below relies on there
    // being just these two.
    const bool registers = which == QStringLiteral("registers");
    if (!registers && which != QStringLiteral("battery"))
        return bad_input(subcommand_error(QStringLiteral("monitor"), QStringLiteral("'registers' or 'battery'")));
    std::optional<int> duration_ms;
    if (arguments.has(kSecondsOption)) {
        duration_ms = monitor_duration_ms(arguments);
        if (!duration_ms)
            return bad_input(QStringLiteral("--seconds must be a number above 0 and at most %1, not '%2'.")
                                 .arg(kMaxSeconds)
                                 .arg(arguments.value(kSecondsOption)));
    }

    int status = kExitOk;
    const std::unique_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return status;
    Link& link = session->link();

    MonitorConsole view;
    // Set before the start, so that the first report already finds its view. The lambda refers to
    // the local view, which is destroyed before the session, so the hook must be emptied before
    // this function returns.
    link.set_display_Monit([&link, &view] { display_Monit(link.state(), view); });
    // The reports run until the time is up, a signal comes (Ctrl+C is the
    // ordinary way to end them) or the port goes away. Any of these may come
    // while the start frame is still going out, before the wait has begun.
    QEventLoop wait;
    // Remembers a stop that comes before exec(): quit() on a loop that is not yet running has no
    // lasting effect.
    bool stop = false;
    const auto stop_waiting = [&wait, &stop] {
        stop = true;
        wait.quit();
    };
    // With the loop as context object the connection ends when the loop is destroyed, so the
    // handler cannot be called with its references to locals gone.
    QObject::connect(&session->interrupts(), &InterruptSignals::interrupted, &wait, stop_waiting);
    // Kept apart from stop, because after a lost port there is nobody left to send the stop
    // command to.
    bool port_lost = false;
    QObject::connect(&link.port(), &SerialPort::port_lost, &wait,
                     [&stop_waiting, &port_lost](const QString& reason) {
                         // The reason is known only here, so it is printed at once; the later
                         // return for a lost port adds no message.
                         print_error(QStringLiteral("The port went away: %1").arg(reason));
                         port_lost = true;
                         stop_waiting();
                     });

    const ServiceResult started = start_monitor(link, registers ? MonitorMode::Registers : MonitorMode::Battery);
    if (started != ServiceResult::Ok) {
        // A failed start and a lost port both leave without stop_monitor, so each sets the mode
        // back to 0 itself.
        link.state().monitor_mode = 0;
        link.set_display_Monit({});
        return exit_status_for(started);
    }
    // The time counts from the start frame on the line.
    QTimer time_up;
    time_up.setSingleShot(true);
    QObject::connect(&time_up, &QTimer::timeout, &wait, stop_waiting);
    // Without --seconds the timer is never started, and only a signal or the loss of the port ends
    // the wait.
    if (duration_ms)
        time_up.start(*duration_ms);
    // If the stop has already come, exec() would miss it, and without --seconds nothing might end
    // the loop any more.
    if (!stop)
        wait.exec();
    // Taken off before the stop exchange, so a report that arrives during it is neither printed
    // nor counted.
    link.set_display_Monit({});
    if (port_lost) {
        link.state().monitor_mode = 0;
        return kExitRadioFailed;
    }
    // The register monitor's Stop also forgets the last report, the battery's does not.
    const ServiceResult stopped = stop_monitor(link, registers);
    // A failed stop outranks the count of reports: the radio may still be reporting, even if lines
    // were printed before.
    if (stopped != ServiceResult::Ok)
        return exit_status_for(stopped);
    // A radio that took start and stop but sent nothing is a failure, so a script can tell it from
    // a working one. A very short --seconds can end here too.
    if (view.reports() == 0) {
        print_error(QStringLiteral("No report came from the radio."));
        return kExitRadioFailed;
    }
    // Ending by Ctrl+C leads here as well: with a clean stop and at least one report it counts as
    // success.
    return kExitOk;
}

// --- id ----------------------------------------------------------------------

// The Write ID window's boxes: the ID to write or the ID read, and the count.
class IdConsole : public IdView {
public:
    explicit IdConsole(QString id = {}) : m_id(std::move(id)) {}

    QString id_text() const override { return m_id; }
    // The operations answer through the same box they take their input from: read_the_id prints
    // what was put here, and write_id_series finds the next ID here.
    void set_id_text(const QString& text) override { m_id = text; }
    // Colour and button states have no counterpart on a console, so these overrides do nothing.
    void set_id_colour(IdBoxColour) override {}
    int success_count() const override { return m_count; }
    // Nothing in this file calls it; the series only reads the count back for its tally.
    void set_success_count(int count) override { m_count = count; }
    void set_write_enabled(bool) override {}
    void set_read_enabled(bool) override {}

private:
    QString m_id;
    int m_count = 0;
};

// The ID is printed only after Ok, so a failed read puts no empty line on standard output.
int read_the_id(LinkSession& session)
{
    IdConsole view;
    const ServiceResult result = read_id(session.link(), view);
    if (result == ServiceResult::Cancelled)
        return session.report_interrupt(QStringLiteral("the ID was not read."));
    if (result == ServiceResult::Ok)
        print_line(stdout, view.id_text());
    return exit_status_for(result);
}

// One radio after the other; between two, the technician connects the next
// radio and says so with Enter (any line on a pipe).
int write_id_series(LinkSession& session, const QString& first_id, int count)
{
    // One view serves the whole series: it carries the ID and the success count from one radio to
    // the next.
    IdConsole view(first_id);
    InputLines input;
    // Holds the view by reference and so gives the count at the moment of the call, not at its
    // creation.
    const auto tally = [&view, count] {
        return QStringLiteral("%1 of %2 radios written").arg(view.success_count()).arg(count);
    };
    for (int radio = 1; radio <= count; ++radio) {
        // Copied before the write, because a success moves the box on to the next ID. Starting at
        // 41, id stays "41" while the view then holds "42": the lines are "written 41" and "next
        // 42".
        const QString id = view.id_text();
        const ServiceResult result = write_id(session.link(), view);
        if (result == ServiceResult::Cancelled)
            return session.report_interrupt(QStringLiteral("ID %1 may not have been written (%2).").arg(id, tally()));
        // The first failure ends the series, so no later ID is used up. The status is
        // kExitRadioFailed for each kind of failure, also for a closed port, which exit_status_for
        // would map to kExitBadInput.
        if (result != ServiceResult::Ok) {
            print_error(QStringLiteral("ID %1 was not written (%2).").arg(id, tally()));
            return kExitRadioFailed;
        }
        print_line(stdout, QStringLiteral("written %1").arg(id));
        print_line(stdout, QStringLiteral("next %1").arg(view.id_text()));
        // No prompt after the last radio: a series of K needs K - 1 lines of input, and a single
        // write needs none.
        if (radio == count)
            break;
        // The prompt goes to standard error, which leaves standard output with just the "written"
        // and "next" lines for a script.
        print_line(stderr, QStringLiteral("Connect the next radio and press Enter to write ID %1.").arg(view.id_text()));
        switch (input.wait_for_line(session.interrupts())) {
        // Leaves the switch only; the loop goes on with the next radio.
        case InputLines::Outcome::Line:
            break;
        case InputLines::Outcome::Ended:
            // Too few lines on a pipe end here: --count 3 with one line writes two radios and
            // stops before the third.
            print_error(QStringLiteral("Standard input ended: %1; ID %2 was not written.").arg(tally(), view.id_text()));
            return kExitBadInput;
        case InputLines::Outcome::Interrupted:
            return session.report_interrupt(QStringLiteral("%1; ID %2 was not written.").arg(tally(), view.id_text()));
        }
    }
    return kExitOk;
}

int run_id(const CommandArguments& arguments)
{
    const bool read = is_subcommand(arguments, "read", 0);
    const bool write = is_subcommand(arguments, "write", 1);
    if (!read && !write)
        return bad_input(subcommand_error(QStringLiteral("id"), QStringLiteral("'read' or 'write ID'")));
    // Refused rather than ignored, so nobody takes a single read for a series.
    if (read && arguments.has(kCountOption))
        return bad_input(QStringLiteral("--count goes with 'id write' only."));

    int count = 1;
    if (write) {
        // Parsed only as a check; the series starts from the text as it was typed.
        if (!parse_id_text(arguments.positionals[1]))
            return number_argument_refused(QStringLiteral("ID"), arguments.positionals[1], 0, kIdMax);
        if (arguments.has(kCountOption)) {
            bool ok = false;
            count = arguments.value(kCountOption).toInt(&ok);
            // A number too large for int, such as 3000000000, makes ok false, yet it is still
            // reported as out of range because the refusal looks at the text again.
            if (!ok || count < 1 || count > kMaxCount)
                return number_argument_refused(kCountOption, arguments.value(kCountOption), 1, kMaxCount);
        }
    }

    int status = kExitOk;
    const std::unique_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return status;
    // Positional 1 is touched only on the write side, where is_subcommand has made sure of it.
    return read ? read_the_id(*session) : write_id_series(*session, arguments.positionals[1], count);
}

// Built during static initialisation. The option names it uses stand above it in this file and are
// therefore ready first. The argument limits are only the outer bounds over all subcommands: "rssi
// write 40" lies within 1 to 3 and is turned away in run_rssi.
const CommandRegistration service_commands{
    {.name = QStringLiteral("rssi"),
     .synopsis = QStringLiteral("read | write NARROW WIDE"),
     .summary = QStringLiteral("read or write the two RSSI squelch thresholds"),
     .help = QStringLiteral(
         "read: asks the radio for its RSSI squelch thresholds and prints them as\n"
         "  narrow N\n"
         "  wide W\n"
         "write NARROW WIDE: sets both thresholds. The engineering window offers 21 to\n"
         "99; the radio takes any whole number from 0 to 255."),
     .min_arguments = 1,
     .max_arguments = 3,
     .uses_port = true,
     .run = run_rssi},
    {.name = QStringLiteral("monitor"),
     .synopsis = QStringLiteral("registers | battery [--seconds S]"),
     .summary = QStringLiteral("show the radio's live register or battery reports"),
     .help = QStringLiteral(
         "Asks the radio to report and prints one line per report:\n"
         "  registers: rssi R snr S afc A audio L\n"
         "  battery:   charging yes|no ad N\n"
         "Two-byte values are shown unsigned (0 to 65535). The radio is told to stop\n"
         "after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.\n"
         "Exit status 1 when no report came at all."),
     .options = {{QString(), kSecondsOption, QStringLiteral("S"),
                  QStringLiteral("stop after S seconds (\".\" as decimal point)")}},
     .min_arguments = 1,
     .max_arguments = 1,
     .uses_port = true,
     .run = run_monitor},
    {.name = QStringLiteral("id"),
     .synopsis = QStringLiteral("read | write ID [--count K]"),
     .summary = QStringLiteral("read the radio ID, or write IDs into a series of radios"),
     .help = QStringLiteral(
         "read: prints the radio's ID.\n"
         "write ID: writes ID (0 to 4294967295) and prints\n"
         "  written ID\n"
         "  next ID+1\n"
         "With --count K above 1 it writes K radios one after the other with the IDs\n"
         "ID, ID+1, ...: after each success it waits for the next radio (Enter on a\n"
         "terminal, a line on standard input otherwise). It stops at the first radio\n"
         "that fails, with exit status 1, and says which ID was not written."),
     .options = {{QString(), kCountOption, QStringLiteral("K"),
                  QStringLiteral("the number of radios to write (default 1)")}},
     .min_arguments = 1,
     .max_arguments = 2,
     .uses_port = true,
     .run = run_id},
};

}  // namespace
}  // namespace tarvex::cli
