// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Link over a RecordingSerialPort, with a recording host and a default plan,
// intervals at a twentieth of the product's: for tests of the link's own steps
// and error paths, where every port operation and every answer is scripted.

#include <memory>

#include "link/link.h"
#include "ops/plan_operations.h"
#include "plan/channel_plan.h"
#include "support/recording_host.h"
#include "support/recording_serial_port.h"

namespace tarvex::test {

struct RecordingLink {
    explicit RecordingLink(double time_scale = 0.05)
    {
        auto owned = std::make_unique<RecordingSerialPort>();
        port = owned.get();
        link = std::make_unique<Link>(std::move(owned));
        operations = std::make_unique<PlanOperations>(*link, plan, host);
        host.follow(*operations);
        link->set_time_scale(time_scale);
    }
    // Opens COM1 and forgets the set-up calls.
    void open()
    {
        link->open_port(1);
        port->calls.clear();
    }

    ChannelPlan plan;
    RecordingHost host;
    RecordingSerialPort* port = nullptr;   // owned by the link
    std::unique_ptr<Link> link;
    std::unique_ptr<PlanOperations> operations;   // the write and read of `plan`, told to `host`
};

}  // namespace tarvex::test
