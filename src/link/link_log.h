// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What crossed the wire, told as it happens to whoever keeps a log of it (the
// window's memory of recent operations, the tool's --log-link file). The link
// calls these at a handful of places and knows nothing of how they are kept.

#include <QByteArray>
#include <QString>

#include "plan/outcome.h"

namespace tarvex {

class LinkLog {
public:
    virtual ~LinkLog() = default;

    // What the next operation is for, beside its name ("backup before write"),
    // said by whoever composes operations.
    virtual void name_next_operation(const QString& purpose) = 0;
    // The link opened port COM`number` on `device`: the blocks name both.
    virtual void port_opened(int number, const QString& device) = 0;
    // An operation took the link: "write", "read", "service exchange", "frame".
    virtual void operation_started(const QString& name) = 0;
    // A frame as it went out on the wire.
    virtual void frame_sent(const QByteArray& bytes) = 0;
    // A frame from the radio with a good checksum, head to checksum: the
    // reply to the last frame sent, or one of the radio's live reports.
    virtual void reply_accepted(const QByteArray& bytes) = 0;
    // Bytes that arrived and were not taken as a reply, and why ("bad
    // checksum", "cut short", "came before the request", ...): a radio whose
    // answers are spoilt on the way shows as such, not as a silent one.
    virtual void bytes_rejected(const QByteArray& bytes, const QString& why) = 0;
    // The wait for a reply ran out; `attempts_left`: how often the frame is
    // still sent again (0: the operation gives up).
    virtual void timed_out(int attempts_left) = 0;
    // The port vanished under the link (a cable pulled).
    virtual void port_lost(const QString& reason) = 0;
    virtual void operation_finished(const Outcome& outcome) = 0;
};

}  // namespace tarvex
