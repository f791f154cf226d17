// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/radio_check.h"

#include <memory>

#include "ops/operation_record.h"
#include "ops/radio_id_request.h"

namespace tarvex {

// Reads the radio into a copy of a plan, asks for its ID, and compares the copy with what was
// expected. The two steps are chained by callbacks that share one RadioReading; check_radio adds
// the differences, and finish_check_record turns the check into the end of a record.
void read_radio_plan(PlanOperations& link, const ChannelPlan& base, ReadOkBox box,
                     std::function<void(const RadioReading&)> then)
{
    // The plan read into lives until the read has ended.
    auto reading = std::make_shared<RadioReading>(RadioReading{OutcomeKind::Ok, base, std::nullopt});
    link.start_then([&link, reading, box] { return link.start_read(reading->plan, box); },
                    [&link, reading, then = std::move(then)](const Outcome& read) {
                        reading->result = read;
                        // After a failed read the ID is not asked for, and radio_id stays empty.
                        if (!read)
                            return then(*reading);
                        ask_radio_id(link.link(), [reading, then](const RadioIdAnswer& answer) {
                            reading->radio_id = answer.id;
                            // The cancel replaces the read's Ok, so check_radio lists no
                            // differences even though the plan came in. An ID that merely failed
                            // to come leaves the result as it was.
                            if (answer.cancelled)
                                reading->result = Outcome(OutcomeKind::Cancelled);
                            then(*reading);
                        });
                    });
}

void check_radio(PlanOperations& link, const ChannelPlan& expected, ReadOkBox box, std::function<void(const RadioCheck&)> then)
{
    // `expected` is captured by value, so the caller's plan may change while the radio is read.
    read_radio_plan(link, expected, box, [expected, then = std::move(then)](const RadioReading& reading) {
        RadioCheck check{reading.result, {}, reading.radio_id};
        if (reading.result == OutcomeKind::Ok)
            check.differences = plan_differences(expected, reading.plan);
        then(check);
    });
}

void finish_check_record(OperationRecord& record, const RadioCheck& check, CheckPurpose purpose)
{
    // A check that got no ID must not wipe one the record already has.
    record.set_radio_id(check.radio_id ? check.radio_id : record.radio_id());
    // The end of the read decides here: a closed port, for one, is recorded as NotOpened.
    if (check.result != OutcomeKind::Ok)
        return record.finish(check.result);
    const bool verify = purpose == CheckPurpose::Verify;
    if (check.differences.isEmpty())
        return record.finish(RecordResult::Verified, verify ? QStringLiteral("Verify OK")
                                                            : QStringLiteral("The radio holds the plan."));
    record.finish(RecordResult::Failed, (verify ? QStringLiteral("Verify failed (written -> radio): ")
                                                : QStringLiteral("The radio differs (plan -> radio): "))
                                            + difference_lines(check.differences).join(QStringLiteral("; ")));
}

}  // namespace tarvex
