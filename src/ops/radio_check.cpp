// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/radio_check.h"

#include <memory>

namespace tarvex {

void read_radio_plan(Link& link, const ChannelPlan& base, ReadOkBox box,
                     std::function<void(const RadioReading&)> then)
{
    // The plan read into lives until the read has ended.
    auto reading = std::make_shared<RadioReading>(RadioReading{OutcomeKind::Ok, base});
    link.start_then([&link, reading, box] { return link.start_read(reading->plan, box); },
                    [reading, then = std::move(then)](const Outcome& read) {
                        reading->result = read;
                        then(*reading);
                    });
}

void check_radio(Link& link, const ChannelPlan& expected, ReadOkBox box, std::function<void(const RadioCheck&)> then)
{
    read_radio_plan(link, expected, box, [expected, then = std::move(then)](const RadioReading& reading) {
        RadioCheck check{reading.result, {}};
        if (reading.result == OutcomeKind::Ok)
            check.differences = plan_differences(expected, reading.plan);
        then(check);
    });
}

}  // namespace tarvex
