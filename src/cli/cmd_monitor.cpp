// monitor: the radio's live register or battery reports, as the test window
// shows them.

#include <QEventLoop>
#include <QTimer>

#include <cmath>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "cli/link_session.h"
#include "cli/service_arguments.h"

namespace tarvex::cli {
namespace {

const QString kSecondsOption = QStringLiteral("--seconds");

// The longest monitor run one command line can ask for.
constexpr double kMaxSeconds = 2000000;

// The test window's fields, one line per report.
class MonitorConsole : public MonitorView {
public:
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
    return qMax(1, int(std::lround(seconds * 1000)));
}

int run_monitor(const CommandArguments& arguments)
{
    const QString which = arguments.positionals.first();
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
    // The reports run until the time is up, a signal comes (Ctrl+C is the
    // ordinary way to end them) or the port goes away. Any of these may come
    // while the start frame is still going out, before the wait has begun.
    QEventLoop wait;
    QObject::connect(&link, &Link::report_received, &wait,
                     [&view](const ReplyPayload& payload) { show_report(payload, view); });
    bool stop = false;
    const auto stop_waiting = [&wait, &stop] {
        stop = true;
        wait.quit();
    };
    QObject::connect(&session->interrupts(), &InterruptSignals::interrupted, &wait, stop_waiting);
    bool port_lost = false;
    QObject::connect(&link, &Link::port_lost, &wait,
                     [&stop_waiting, &port_lost](const QString& reason) {
                         print_error(QStringLiteral("The port went away: %1").arg(reason));
                         port_lost = true;
                         stop_waiting();
                     });

    const Outcome started = start_monitor(link, registers ? MonitorMode::Registers : MonitorMode::Battery);
    if (!started) {
        link.hand_over_reports(false);
        return exit_status_for(started);
    }
    // The time counts from the start frame on the line.
    QTimer time_up;
    time_up.setSingleShot(true);
    QObject::connect(&time_up, &QTimer::timeout, &wait, stop_waiting);
    if (duration_ms)
        time_up.start(*duration_ms);
    if (!stop)
        wait.exec();
    QObject::disconnect(&link, &Link::report_received, &wait, nullptr);
    if (port_lost) {
        link.hand_over_reports(false);
        return kExitRadioFailed;
    }
    // The register monitor's Stop also forgets the last report, the battery's does not.
    const Outcome stopped = stop_monitor(link, registers);
    if (!stopped)
        return exit_status_for(stopped);
    if (view.reports() == 0) {
        print_error(QStringLiteral("No report came from the radio."));
        return kExitRadioFailed;
    }
    return kExitOk;
}

const CommandRegistration monitor_command{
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
};

}  // namespace
}  // namespace tarvex::cli
