// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/sim_link_fixture.h"

#include <QtGlobal>

#include "link/qt_serial_port.h"

namespace tarvex::test {

namespace {
// Runs a simulated radio and points the process's COM1 variable at its device, so a Link opened on
// port 1 talks to it. start() creates the Link and PlanOperations, so it must come before link()
// or operations(). The query methods read the radio's frame log afresh on each call.
const char* const kCom1Variable = "TARVEX_COM1";
}  // namespace

SimLinkFixture::SimLinkFixture(const SimRadioOptions& options, double time_scale)
    : radio_(options), time_scale_(time_scale)
{
    // Kept apart from the value, so a variable that was unset is removed again instead of being
    // left set to nothing.
    had_com1_ = qEnvironmentVariableIsSet(kCom1Variable);
    saved_com1_ = qgetenv(kCom1Variable);
}

SimLinkFixture::~SimLinkFixture()
{
    // PlanOperations was built on *link_, so it goes before the Link; the radio stops only once
    // both are gone.
    operations_.reset();
    link_.reset();
    radio_.stop_radio();
    if (had_com1_)
        qputenv(kCom1Variable, saved_com1_);
    else
        qunsetenv(kCom1Variable);
}

bool SimLinkFixture::start()
{
    if (!radio_.start_radio()) {
        error_ = QStringLiteral("simulated radio: %1").arg(radio_.error_string());
        return false;
    }
    // Must precede open_port(1), which finds the radio's device through this variable.
    qputenv(kCom1Variable, radio_.device_path().toLocal8Bit());
    link_ = std::make_unique<Link>(std::make_unique<QtSerialPort>());
    operations_ = std::make_unique<PlanOperations>(*link_, plan, host);
    host.follow(*operations_);
    link_->set_time_scale(time_scale_);
    try {
        link_->open_port(1);
    } catch (const PortError& e) {
        error_ = QStringLiteral("open_port(1) on %1: error %2, %3")
                     .arg(radio_.device_path())
                     .arg(e.number())
                     .arg(e.detail());
        return false;
    }
    return true;
}

QList<QByteArray> SimLinkFixture::requests() const
{
    QList<QByteArray> frames;
    for (const SimFrameLogEntry& entry : radio_.radio().frame_log())
        frames.append(entry.bytes);
    return frames;
}

QByteArray SimLinkFixture::commands() const
{
    QByteArray commands;
    for (const QByteArray& frame : requests())
        commands.append(frame.at(0));
    return commands;
}

QList<int> SimLinkFixture::channel_bytes(char command) const
{
    QList<int> channels;
    for (const QByteArray& frame : requests()) {
        // Frames too short for a channel byte are skipped. quint8 keeps high values positive: 0x90
        // gives 144, not -112.
        if (frame.at(0) == command && frame.size() > 2)
            channels.append(quint8(frame.at(2)));
    }
    return channels;
}

void SimLinkFixture::set_radio_options(const SimRadioOptions& options)
{
    radio_.radio().set_options(options);
}

}  // namespace tarvex::test
