// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a link operation and waiting, in the event loop, for the Outcome
// it finishes with: the tests' way of saying "write, then look at the wire".
// The operations themselves return at once and report their end by signal or
// to a handler; only the tests wait for it.

#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "link/link.h"
#include "ops/plan_operations.h"
#include "ops/service_exchange.h"
#include "ops/service_operations.h"

namespace tarvex::test {

// How long ended() waits for an operation before it fails the test. Longer
// than any wait of the link's at the tests' time scales, so that a test whose
// reply intervals are longer still (kBeyondEndedScale) knows that an end came
// through the event it caused, never through a reply timer.
constexpr int kEndedWaitMs = 60000;
constexpr double kBeyondEndedScale = 100.0;   // the short reply interval: 100 s

// Runs `start`, which hands its end to the handler it is given, and handles
// events until that end has come. An operation that never ends fails the
// test after a minute instead of hanging it.
inline Outcome ended(const std::function<void(Link::OutcomeHandler)>& start)
{
    auto end = std::make_shared<std::optional<Outcome>>();
    start([end](const Outcome& outcome) { *end = outcome; });
    if (!QTest::qWaitFor([&end] { return end->has_value(); }, kEndedWaitMs)) {
        QTest::qFail("the operation never finished", __FILE__, __LINE__);
        return {OutcomeKind::TimedOut, QStringLiteral("the operation never finished")};
    }
    return **end;
}

// The operation's end told through its host as its starter tells it, so
// that the test sees what a user is told.
inline Outcome finished_operation(PlanOperations& operations, const std::function<bool()>& start)
{
    const Outcome outcome = ended(
        [&operations, &start](Link::OutcomeHandler done) { operations.start_then(start, std::move(done)); });
    operations.host().tell(outcome);
    return outcome;
}

inline Outcome written(PlanOperations& operations)
{
    return finished_operation(operations, [&operations] { return operations.start_write(); });
}

inline Outcome read_back(PlanOperations& operations, ReadOkBox box = ReadOkBox::Show)
{
    return finished_operation(operations, [&operations, box] { return operations.start_read(operations.plan(), box); });
}

inline Outcome read_into(PlanOperations& operations, ChannelPlan& target, ReadOkBox box = ReadOkBox::Show)
{
    return finished_operation(operations, [&operations, &target, box] { return operations.start_read(target, box); });
}

// A service exchange (ops/service_exchange.h) of `builder`'s frame; the
// last reply's payload is zeroed first when `clear_reply`.
inline Outcome exchanged(Link& link, const FrameChannel::FrameBuilder& builder, bool clear_reply = false,
                         ServiceExchange::Decoder decode = {})
{
    return ended([&](Link::OutcomeHandler done) {
        run_service_exchange(link, builder, clear_reply, std::move(decode), std::move(done));
    });
}

// A frame of test mode, with no reply awaited.
inline Outcome frame_sent(Link& link, const FrameChannel::FrameBuilder& builder)
{
    return ended([&](Link::OutcomeHandler done) { send_test_frame(link, builder, std::move(done)); });
}

// Holds the link as a running operation would, until the hold goes: every
// other operation meanwhile is refused.
class LinkHold {
public:
    explicit LinkHold(Link& link)
    {
        auto idle = std::make_unique<Idle>();
        idle_ = idle.get();
        held_ = link.run(std::move(idle), QStringLiteral("hold"));
    }
    ~LinkHold()
    {
        if (held_)
            emit idle_->finished(OutcomeKind::Cancelled);
    }
    LinkHold(const LinkHold&) = delete;
    LinkHold& operator=(const LinkHold&) = delete;
    explicit operator bool() const { return held_; }

private:
    struct Idle : LinkOperation {
        void start(FrameChannel&) override {}
    };
    Idle* idle_ = nullptr;
    bool held_ = false;
};

// Whether an end came before a timer of `interval_ms`, started when the
// deadline is made, fired: the order of two events in the loop, for "ends
// at once, not through the reply timer's interval".
class Deadline {
public:
    explicit Deadline(int interval_ms)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { passed_ = true; });
        timer_.start(interval_ms);
    }
    bool passed() const { return passed_; }

private:
    QTimer timer_;
    bool passed_ = false;
};

// A service operation (ops/service_operations.h) started with its arguments, waited for.
template <typename Operation, typename... Arguments>
Outcome service_done(Operation operation, Link& link, Arguments&&... arguments)
{
    return ended([&](Link::OutcomeHandler done) { operation(link, arguments..., std::move(done)); });
}

}  // namespace tarvex::test
