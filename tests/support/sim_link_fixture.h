// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated radio in its own thread on a pseudo-terminal, COM1 pointed at
// it (TARVEX_COM1), and a Link over the product's QtSerialPort on COM1 with a
// recording host and a default plan: the whole program side of the wire,
// talking to a radio that logs every request frame it receives.
//
//     SimLinkFixture f;                    // a steady radio; or pass SimRadioOptions
//     QVERIFY2(f.start(), qPrintable(f.error()));
//     QVERIFY(written(f.link()).ok());
//     QCOMPARE(f.commands(), QByteArray("X" + QByteArray(25, 'W') + "E"));

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include "link/link.h"
#include "ops/plan_operations.h"
#include "plan/channel_plan.h"
#include "sim/sim_radio_options.h"
#include "sim/sim_radio_thread.h"
#include "support/recording_host.h"

namespace tarvex::test {

// Intervals run at a fifth of the product's: 1000 ms becomes 200 ms, 5000 ms 1 s.
constexpr double kTestTimeScale = 0.2;

// The program lets a sent frame settle for 20 ms and then drops whatever has
// come in, so a reply that starts before that is cut (as with a real radio
// that answered too early). On a busy machine the settle can run well past
// 20 ms: tests that count frames use a radio that answers comfortably later.
constexpr int kSteadyLatencyMs = 80;
inline SimRadioOptions steady_radio_options()
{
    SimRadioOptions options;
    options.latency_ms = kSteadyLatencyMs;
    return options;
}

class SimLinkFixture {
public:
    explicit SimLinkFixture(const SimRadioOptions& options = steady_radio_options(),
                            double time_scale = kTestTimeScale);
    ~SimLinkFixture();
    SimLinkFixture(const SimLinkFixture&) = delete;
    SimLinkFixture& operator=(const SimLinkFixture&) = delete;

    // Starts the radio, sets TARVEX_COM1 to its device, builds the Link and
    // opens COM1 with open_port. False, with error(), when any step fails.
    bool start();
    QString error() const { return error_; }

    Link& link() { return *link_; }
    // The write and read of `plan` over the link, told to `host`.
    PlanOperations& operations() { return *operations_; }
    SimSharedEngine& radio() { return radio_.radio(); }
    SimRadioThread& radio_thread() { return radio_; }
    QString device_path() const { return radio_.device_path(); }

    // The request frames the radio received with a good checksum, in order.
    QList<QByteArray> requests() const;
    // Their command bytes, one character each ("X", "W", ... "E").
    QByteArray commands() const;
    // The channel byte (frame byte 2) of every request with this command.
    QList<int> channel_bytes(char command) const;
    // Changes the radio's faults; also brings a hung radio back.
    void set_radio_options(const SimRadioOptions& options);
    // Pulls the cable: the pseudo-terminal closes for good.
    void hang_up() { radio_.hang_up(); }

    ChannelPlan plan;
    RecordingHost host;

private:
    SimRadioThread radio_;
    double time_scale_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<PlanOperations> operations_;
    QByteArray saved_com1_;
    bool had_com1_ = false;
    QString error_;
};

}  // namespace tarvex::test
