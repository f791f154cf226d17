// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/notices.h"

#include "ops/link_texts.h"
#include "ops/write_refusal.h"

namespace tarvex::notices {

// Each function builds the notices for one way an operation can end and returns them for the
// caller to tell; nothing is shown from here and no state is kept. Where a status text and a box
// go together, the status comes first. An outcome's detail travels as the last argument of a box,
// apart from the fixed wording.
Notice port_closed_at_send()
{
    return Notice::box(link_text::kCheckComPort, link_text::kNote, MessageIcon::Warning);
}

QList<Notice> write_ok()
{
    return {Notice::status(link_text::kWriteOk), Notice::box(link_text::kWriteOk, link_text::kWriteOk)};
}

QList<Notice> read_ok(bool box, bool too_many_channels)
{
    QList<Notice> told{Notice::status(link_text::kReadOk)};
    if (box)
        told.append(Notice::box(link_text::kReadOk, link_text::kReadOk));
    if (too_many_channels)
        told.append(Notice::box(link_text::kReadFinished, link_text::kChannelNumberError));
    return told;
}

QList<Notice> given_up(bool write, const Outcome& end)
{
    QList<Notice> told;
    // Both marks are needed, and PlanTransfer::given_up sets them together. A cancel with no link
    // failure takes the time-out branch below. The failure is tested before it is dereferenced.
    const bool stopped = end.link_failure() && end.link_failure()->kind == LinkFailure::Kind::Stopped
        && end == OutcomeKind::Cancelled;
    if (stopped) {
        // The user stopped it: say so, and what the radio or the window holds now.
        told.append(Notice::status(write ? link_text::kWriteCancelled : link_text::kReadCancelled));
        told.append(Notice::box(write ? link_text::kWriteCancelledMessage : link_text::kReadCancelledMessage,
                                link_text::kNote, MessageIcon::Information));
    } else {
        told.append(Notice::status(link_text::kTimeoutStatus));
        told.append(Notice::box(link_text::kTimeoutMessage, link_text::kNote, MessageIcon::Warning, end.detail()));
    }
    told.append(Notice::port_placeholder(link_text::kPortStatusPlaceholder));
    return told;
}

QList<Notice> transmission_error(const Outcome& failure)
{
    return {Notice::status(link_text::kTransmissionError),
            Notice::box(link_text::kTransmissionError, link_text::kProgramTitle, MessageIcon::None, failure.detail())};
}

QList<Notice> read_error(const Outcome& result)
{
    // PlanTransfer::ended appends this list to the one from given_up, so for a read the user
    // stopped the empty list adds no second message.
    if (result == OutcomeKind::Cancelled)
        return {};
    // A time-out has said what went unanswered in its own message already.
    return {Notice::status(link_text::kReadError),
            Notice::box(link_text::kReadError, link_text::kReadError, MessageIcon::None,
                        result == OutcomeKind::TimedOut ? QString() : result.detail())};
}

QList<Notice> write_refused(const WriteRefusal& refusal)
{
    // The detail goes into the box for a Rules refusal; for any other reason the message stands
    // alone.
    if (refusal.reason == WriteRefusal::Reason::Rules)
        return {Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning, refusal.detail)};
    return {Notice::box(refusal.message, link_text::kNote, MessageIcon::Warning)};
}

QList<Notice> read_port_closed()
{
    return {Notice::box(link_text::kReadPortClosed, link_text::kProgramTitle)};
}

}  // namespace tarvex::notices
