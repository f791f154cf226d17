#pragma once
// What the link benchmarks share: a quiet window side for the operations,
// the simulated radio as a child process, diagnostics and the process clock.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "line_rate_port.h"
#include "link/host.h"
#include "link/link.h"
#include "plan/channel_plan.h"

namespace tarvex::bench {

// Diagnostics go to stderr; the figures are the last lines on stdout.
void diagnostic(const QString& line);

// The window's side of the operations, with nobody watching: it keeps the
// state the link asks back for and reports only what went wrong.
class QuietHost : public Host {
public:
    void set_status_text(const QString&) override {}
    MessageAnswer show_message(const QString& text, const QString&, MessageIcon icon, MessageButtons,
                               const QString& detail) override;
    void set_main_buttons_enabled(bool enabled) override { buttons_enabled_ = enabled; }
    bool main_buttons_enabled() const override { return buttons_enabled_; }
    void set_timer_enabled(HostTimer, bool) override {}
    void set_timer_interval(HostTimer, int) override {}
    void show_progress_window(const QString&, int) override {}
    void hide_progress_window() override {}
    void set_progress(int, bool) override {}
    void plan_changed() override {}
private:
    bool buttons_enabled_ = true;
};

// Processor time this process has used so far, in seconds.
double process_cpu_seconds();

// Starts tarvex-radio-sim with `arguments` and gives the device it names on
// its first line.
std::optional<QString> start_radio(QProcess& radio, const QString& program, const QStringList& arguments);

// A link to one simulated radio, with the default plan (all 25 channels in
// use) and a counting port that keeps 9600-baud time on the way out when
// `pace` is on.
struct RadioLink {
    ChannelPlan plan;
    QuietHost host;
    LineRateSerialPort* port = nullptr;   // owned by the link
    std::unique_ptr<Link> link;
};

// Opens the link on `device`; says why and gives nothing when it cannot.
std::unique_ptr<RadioLink> open_radio_link(const QString& device, bool pace);

}  // namespace tarvex::bench
