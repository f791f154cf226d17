// SPDX-License-Identifier: GPL-3.0-or-later
// monitor: the radio's live register or battery reports, as the test window
// shows them.

#include <QCoreApplication>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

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

// The reports run until the time is up, a signal comes (Ctrl+C is the
// ordinary way to end them) or the port goes away. Any of these may come
// while the start frame is still going out, before the time has begun.
class MonitorRun : public QObject {
public:
    MonitorRun(std::shared_ptr<LinkSession> session, bool registers, std::optional<int> duration_ms,
               CommandDone done)
        : session_(std::move(session)), registers_(registers), duration_ms_(duration_ms), done_(std::move(done))
    {
        Link& link = session_->link();
        connect(&link, &Link::report_received, this, [this](const ReplyPayload& payload) {
            if (!stopping_)
                show_report(payload, view_);
        });
        connect(&session_->interrupts(), &InterruptSignals::interrupted, this, &MonitorRun::stop);
        connect(&link, &Link::port_lost, this, [this](const QString& reason) {
            print_error(Tool::tr("The port went away: %1").arg(reason));
            port_lost_ = true;
            stop();
        });
        time_up_.setSingleShot(true);
        connect(&time_up_, &QTimer::timeout, this, &MonitorRun::stop);
    }

    void start(const std::shared_ptr<MonitorRun>& self)
    {
        self_ = self;
        start_monitor(session_->link(), registers_ ? MonitorMode::Registers : MonitorMode::Battery,
                      [this](const Outcome& started) { this->started(started); });
    }

private:
    void started(const Outcome& started)
    {
        session_->host().tell(started);
        starting_ = false;
        if (!started) {
            session_->link().hand_over_reports(false);
            return end(exit_status_for(started));
        }
        if (stopping_)
            return stop_reports();
        // The time counts from the start frame on the line.
        if (duration_ms_)
            time_up_.start(*duration_ms_);
    }

    void stop()
    {
        if (std::exchange(stopping_, true) || starting_)
            return;
        stop_reports();
    }

    void stop_reports()
    {
        time_up_.stop();
        Link& link = session_->link();
        if (port_lost_) {
            link.hand_over_reports(false);
            return end(kExitRadioFailed);
        }
        // The register monitor's Stop also forgets the last report, the battery's does not.
        stop_monitor(link, registers_, [this](const Outcome& stopped) {
            session_->host().tell(stopped);
            if (!stopped)
                return end(exit_status_for(stopped));
            if (view_.reports() == 0) {
                print_error(Tool::tr("No report came from the radio."));
                return end(kExitRadioFailed);
            }
            end(kExitOk);
        });
    }

    void end(int status)
    {
        done_(status);
        // Let go of the run from the event loop, not from inside its own handlers.
        QTimer::singleShot(0, QCoreApplication::instance(), [keep = std::exchange(self_, {})] {});
    }

    std::shared_ptr<LinkSession> session_;
    bool registers_;
    std::optional<int> duration_ms_;
    CommandDone done_;
    MonitorConsole view_;
    QTimer time_up_;
    bool starting_ = true;
    bool stopping_ = false;
    bool port_lost_ = false;
    std::shared_ptr<MonitorRun> self_;   // the run keeps itself until it has ended
};

void run_monitor(const CommandArguments& arguments, const CommandDone& done)
{
    const QString which = arguments.positionals.first();
    const bool registers = which == QStringLiteral("registers");
    if (!registers && which != QStringLiteral("battery"))
        return done(
            bad_input(subcommand_error(QStringLiteral("monitor"), Tool::tr("'registers' or 'battery'"))));
    std::optional<int> duration_ms;
    if (arguments.has(kSecondsOption)) {
        duration_ms = monitor_duration_ms(arguments);
        if (!duration_ms)
            return done(bad_input(Tool::tr("--seconds must be a number above 0 and at most %1, not '%2'.")
                                      .arg(kMaxSeconds)
                                      .arg(arguments.value(kSecondsOption))));
    }

    int status = kExitOk;
    std::shared_ptr<LinkSession> session = LinkSession::open(arguments.port, ChannelPlan(), &status);
    if (!session)
        return done(status);
    auto run = std::make_shared<MonitorRun>(std::move(session), registers, duration_ms, done);
    run->start(run);
}

const CommandRegistration monitor_command{
    {.name = QStringLiteral("monitor"),
     .synopsis = QStringLiteral("registers | battery [--seconds S]"),
     .summary = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "show the radio's live register or battery reports"),
     .help = QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", 
         "Asks the radio to report and prints one line per report:\n"
         "  registers: rssi R snr S afc A audio L\n"
         "  battery:   charging yes|no ad N\n"
         "Two-byte values are shown unsigned (0 to 65535). The radio is told to stop\n"
         "after S seconds, or on Ctrl+C; without --seconds it reports until Ctrl+C.\n"
         "Exit status 1 when no report came at all."),
     .options = {{QString(), kSecondsOption, QStringLiteral("S"),
                  QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "stop after S seconds (\".\" as decimal point)")}},
     .min_arguments = 1,
     .max_arguments = 1,
     .uses_port = true,
     .run = run_monitor},
};

}  // namespace
}  // namespace tarvex::cli
