// SPDX-License-Identifier: GPL-3.0-or-later
// rssi: the two RSSI squelch thresholds, as the engineering window reads and
// writes them.

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/service_arguments.h"

namespace tarvex::cli {
namespace {

// The engineering window's text boxes, on the command line.
class ThresholdConsole : public ThresholdView {
public:
    // Both texts stay empty for a read, which has no use for them; a write passes the two
    // arguments as they were typed.
    ThresholdConsole(QString narrow = {}, QString wide = {})
        : m_narrow(std::move(narrow)), m_wide(std::move(wide)) {}

    QString narrow_text() const override { return m_narrow; }
    QString wide_text() const override { return m_wide; }
    // Two lines of a name and a number, a fixed form that a script can split at the space.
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
    // Only the status is used here. The text itself goes on to the view unchanged.
    const ThresholdText::Status status = parse_threshold_text(text).status;
    if (status == ThresholdText::Status::Ok)
        return true;
    // The last argument tells a number outside 0 to 255 from a text that fails for another reason,
    // so that the message can fit the mistake.
    number_argument_refused(name, text, 0, 255, status == ThresholdText::Status::OutOfByte);
    return false;
}

void run_rssi(const CommandArguments& arguments, const CommandDone& done)
{
    // The last argument is the number of words that follow the subcommand: none for read, two for
    // write.
    const bool read = is_subcommand(arguments, "read", 0);
    const bool write = is_subcommand(arguments, "write", 2);
    if (!read && !write)
        return done(
            bad_input(subcommand_error(QStringLiteral("rssi"), Tool::tr("'read' or 'write NARROW WIDE'"))));

    // For "rssi write 30 40" the positionals are "write", "30" and "40", so the thresholds sit at
    // 1 and 2. A read has no such entries, hence the test before each access.
    const QString narrow = write ? arguments.positionals[1] : QString();
    const QString wide = write ? arguments.positionals[2] : QString();
    // Checked before the port is opened. A bad NARROW ends the test, so one message is printed
    // even when WIDE is bad as well.
    if (write && (!threshold_argument_usable(QStringLiteral("NARROW"), narrow)
                  || !threshold_argument_usable(QStringLiteral("WIDE"), wide)))
        return done(kExitBadInput);

    int status = kExitOk;
    const std::shared_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return done(status);
    // The view is handed on by reference while the exchange may outlast this function, so `ended`
    // captures the shared pointer to keep it alive, as it does for the session.
    auto view = std::make_shared<ThresholdConsole>(narrow, wide);
    const auto ended = [session, view, read, done](const Outcome& result) {
        session->host().tell(result);
        // The two texts differ because a stopped read changes nothing in the radio, while a
        // stopped write may already have got through.
        if (result == OutcomeKind::Cancelled)
            return done(session->report_interrupt(read ? Tool::tr("the thresholds were not read.")
                                                       : Tool::tr("the radio may not have taken the new "
                                                                        "thresholds; write them again.")));
        done(exit_status_for(result));
    };
    if (read)
        return read_thresholds(session->link(), *view, ended);
    write_thresholds(session->link(), *view, ended);
}

// One to three words: "read" alone is one, "write NARROW WIDE" is three. Counts in between pass
// this limit and are left to the subcommand test in run_rssi.
const CommandRegistration rssi_command{
    {.name = QStringLiteral("rssi"),
     .synopsis = QStringLiteral("read | write NARROW WIDE"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "read or write the two RSSI squelch thresholds"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "read: asks the radio for its RSSI squelch thresholds and prints them as\n"
         "  narrow N\n"
         "  wide W\n"
         "write NARROW WIDE: sets both thresholds. The engineering window offers 21 to\n"
         "99; the radio takes any whole number from 0 to 255."),
     .min_arguments = 1,
     .max_arguments = 3,
     .uses_port = true,
     .run = run_rssi},
};

}  // namespace
}  // namespace tarvex::cli
