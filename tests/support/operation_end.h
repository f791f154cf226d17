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
inline Outcome finished_operation(Link& link, const std::function<bool()>& start)
{
    const Outcome outcome =
        ended([&link, &start](Link::OutcomeHandler done) { link.start_then(start, std::move(done)); });
    link.host().tell(outcome);
    return outcome;
}

inline Outcome written(Link& link)
{
    return finished_operation(link, [&link] { return link.start_write(); });
}

inline Outcome read_back(Link& link, ReadOkBox box = ReadOkBox::Show)
{
    return finished_operation(link, [&link, box] { return link.start_read(link.plan(), box); });
}

inline Outcome read_into(Link& link, ChannelPlan& target, ReadOkBox box = ReadOkBox::Show)
{
    return finished_operation(link, [&link, &target, box] { return link.start_read(target, box); });
}

inline Outcome exchanged(Link& link, const Link::FrameBuilder& builder)
{
    return finished_operation(link, [&link, &builder] { return link.start_exchange(builder); });
}

inline Outcome exchanged(Link& link, const Link::Lease& lease, const Link::FrameBuilder& builder)
{
    return finished_operation(link, [&link, &lease, &builder] { return link.start_exchange(lease, builder); });
}

inline Outcome frame_sent(Link& link, const Link::FrameBuilder& builder)
{
    return finished_operation(link, [&link, &builder] { return link.start_frame(builder); });
}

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
