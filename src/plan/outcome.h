// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How anything that can fail ended: a kind, which tells the callers what to do
// (the console tool's exit status, whether the window shows a message), and a
// detail, one sentence for the user that says what was wrong and where
// ("Channel 1 Rx frequency \"abc\" is not a number."). Every layer reports
// through this one type, so that a reason found deep down reaches the window
// and the console intact. An operation's end also carries what the user is to
// be told of it (notices), so that nobody has to read it back from a screen.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "plan/link_failure.h"
#include "plan/notice.h"

namespace tarvex {

enum class OutcomeKind {
    Ok,
    BadInput,          // a plan, an entry or a file that cannot be used; nothing was sent
    FileFailed,        // a file could not be opened or saved; the plan and the file are intact
    PortClosed,        // the port was not open; nothing was sent
    Refused,           // another operation owns the link; nothing was done
    TimedOut,          // the radio did not answer
    BadReply,          // the radio answered with something that is not what was asked for
    TransmissionError, // the port or the line broke down on the way
    Cancelled,         // the running operation was stopped on request; nothing was shown
};

class Outcome {
public:
    // Ok, with no detail.
    Outcome() = default;
    Outcome(OutcomeKind kind, QString detail = {}) : kind_(kind), detail_(std::move(detail)) {}

    OutcomeKind kind() const { return kind_; }
    const QString& detail() const { return detail_; }
    bool ok() const { return kind_ == OutcomeKind::Ok; }
    explicit operator bool() const { return ok(); }

    bool operator==(OutcomeKind kind) const { return kind_ == kind; }

    // Why an operation on the link did not go through, as data (none: it
    // went through, or it failed before the link, reading a file say).
    const std::optional<LinkFailure>& link_failure() const { return link_failure_; }
    Outcome& set_link_failure(LinkFailure failure)
    {
        link_failure_ = std::move(failure);
        return *this;
    }

    // What the user is told of this end, in order (see Notice).
    const QList<Notice>& notices() const { return notices_; }
    Outcome& add_notices(const QList<Notice>& notices)
    {
        notices_.append(notices);
        return *this;
    }
    // Lines beneath the detail of the last box (what the end leaves behind,
    // each on a line of its own). False when no box is told to carry them.
    bool add_beneath_last_box(const QStringList& lines)
    {
        if (lines.isEmpty())
            return true;
        for (auto notice = notices_.rbegin(); notice != notices_.rend(); ++notice) {
            if (notice->kind != Notice::Kind::Box)
                continue;
            QStringList detail = lines;
            if (!notice->detail.isEmpty())
                detail.prepend(notice->detail);
            notice->detail = detail.join(QLatin1Char('\n'));
            return true;
        }
        return false;
    }
private:
    OutcomeKind kind_ = OutcomeKind::Ok;
    QString detail_;
    QList<Notice> notices_;
    std::optional<LinkFailure> link_failure_;
};

}  // namespace tarvex
