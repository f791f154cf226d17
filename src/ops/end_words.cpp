// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/end_words.h"

#include "link/frames.h"
#include "ops/link_texts.h"
#include "ops/service_operations.h"

namespace tarvex {
namespace {

// A box's text with the sentence beneath it, on one line.
QString with_detail(const QString& text, const QString& detail)
{
    if (detail.isEmpty())
        return text;
    QString line = detail;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text + QLatin1Char(' ') + line;
}

// A write or a read of the whole plan.
QString plan_end_words(bool write, const Outcome& outcome, const LinkFailure& failure)
{
    switch (failure.kind) {
    case LinkFailure::Kind::TimedOut:
    case LinkFailure::Kind::PortLost:
        // A channel of a read that did not come ends the read in "Read Error"
        // (the time-out's own box has said what went unanswered).
        if (!write && failure.command == command::kChannelRead)
            return link_text::kReadError;
        return with_detail(link_text::kTimeoutMessage, outcome.detail());
    case LinkFailure::Kind::Stopped:
        // The progress window was closed.
        return write ? link_text::kWriteCancelledMessage : link_text::kReadCancelledMessage;
    case LinkFailure::Kind::FrameRefused:
    case LinkFailure::Kind::PortFailed:
        return with_detail(link_text::kTransmissionError, outcome.detail());
    case LinkFailure::Kind::BadReply:
        // What came could not be taken: the transmission broke down.
        return with_detail(link_text::kTransmissionError, outcome.detail());
    case LinkFailure::Kind::PortClosed:
        return write ? QString() : link_text::kReadPortClosed;
    case LinkFailure::Kind::PlanRefused:
        // The rule's message (kept in the failure) and what was wrong and
        // where, as the refusal's box says them; a message that says it all
        // is the outcome's detail too.
        if (failure.port_detail == outcome.detail())
            return failure.port_detail;
        return with_detail(failure.port_detail, outcome.detail());
    case LinkFailure::Kind::Cancelled:
    case LinkFailure::Kind::Busy:
        break;
    }
    return {};
}

QString id_end_words(bool write, const Outcome& outcome, const LinkFailure& failure)
{
    using namespace service_text;
    switch (failure.kind) {
    case LinkFailure::Kind::Cancelled:
        return {};
    case LinkFailure::Kind::Busy:
        return kLinkBusy;
    case LinkFailure::Kind::PortClosed:
        return write ? QString() : kOpenCom;
    case LinkFailure::Kind::FrameRefused:
        // An ID refused before any frame was built: the ID box's own word.
        if (write && failure.command == 0)
            return kIdError;
        break;
    default:
        break;
    }
    return with_detail(write ? kWriteIdError : kReadTimeout, outcome.detail());
}

}  // namespace

QString end_words(EndOf operation, const Outcome& outcome)
{
    const bool write = operation == EndOf::Write || operation == EndOf::IdWrite;
    if (outcome.ok()) {
        switch (operation) {
        case EndOf::Write:
            return link_text::kWriteOk;
        case EndOf::Read:
        case EndOf::IdRead:
            return link_text::kReadOk;
        case EndOf::IdWrite:
            return {};
        }
    }
    // A failure before the link (a file, an entry): its sentence says it.
    if (!outcome.link_failure())
        return outcome == OutcomeKind::Cancelled ? QString() : outcome.detail();
    const LinkFailure& failure = *outcome.link_failure();
    if (operation == EndOf::IdWrite || operation == EndOf::IdRead)
        return id_end_words(write, outcome, failure);
    return plan_end_words(write, outcome, failure);
}

}  // namespace tarvex
