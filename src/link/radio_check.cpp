/*
 * Reads the radio into a copy of the given plan, so the caller's own plan stays unchanged, and
 * compares the two only after an Ok read; otherwise the differences stay empty.
 */
#include "link/radio_check.h"

namespace tarvex {

RadioReading read_radio_plan(Link& link, const ChannelPlan& base, ReadOkBox box)
{
    RadioReading reading{OutcomeKind::Ok, base};
    reading.result = link.read_radio_into(reading.plan, box);
    return reading;
}

RadioCheck check_radio(Link& link, const ChannelPlan& expected, ReadOkBox box)
{
    const RadioReading reading = read_radio_plan(link, expected, box);
    RadioCheck check{reading.result, {}};
    if (reading.result == OutcomeKind::Ok)
        check.differences = plan_differences(expected, reading.plan);
    return check;
}

}  // namespace tarvex
