// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the link runs: an operation on its frame channel. The link calls
// start() once the channel is the operation's (the radio's live reports
// ended first where they ran), stop() when nothing will answer any more,
// and hears the end as exactly one finished(Outcome). Cancelling goes
// through the channel (FrameChannel::cancel), so an operation needs no verb
// of its own for it.

#include <QObject>

#include "plan/outcome.h"

namespace tarvex {

class FrameChannel;

class LinkOperation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(FrameChannel& channel) = 0;
    // Nothing will answer any more (the user closed the progress window).
    virtual void stop() {}

signals:
    void progress(int value, int full_scale);
    void finished(const tarvex::Outcome& outcome);
};

}  // namespace tarvex
