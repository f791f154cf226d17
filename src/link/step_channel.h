// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step operation needs of the line, and no more: send a frame, or
// exchange one under a reply rule, and hear how the step ended (sent(),
// replied() or failed()). The frame channel is the one the product runs on;
// the tests run the step tables on a scripted one (replies in, an outcome
// out), as a driver is tried on a fake serial port.

#include <QObject>
#include <QString>

#include <functional>

#include "link/link_state.h"
#include "link/reply_fit.h"

namespace tarvex {

// Product intervals of the reply timer, in milliseconds (scaled by the
// channel's time scale).
constexpr int kLongReplyInterval = 5000;   // frames of a write, channel requests of a read
constexpr int kShortReplyInterval = 1000;  // settings request of a read, service requests

// How a request is answered.
struct ReplyRule {
    int interval_ms = kLongReplyInterval;   // product milliseconds per attempt
    int attempts = 1;                       // sends before the step fails as TimedOut
    // The line is waited quiet before the first send as well (the first
    // request of an operation), not only while a late reply may still come.
    bool quiet_first = false;
    // Which replies answer the request, by its command and their payload length.
    bool (*accepts)(quint8 request_command, int payload_length) = reply_fits_request;
};

// Why a step ended without its reply.
struct ChannelFailure {
    enum class Kind {
        TimedOut,       // the attempts ran out with no reply
        PortLost,       // the port vanished under the step
        Stopped,        // given up from outside (stop()): nothing will answer any more
        Cancelled,      // cancel(): nothing more is sent
        FrameRefused,   // the frame could not be built (its detail says why); nothing sent
        PortFailed,     // the port failed under the frame, or stopped sending
    };
    Kind kind = Kind::TimedOut;
    quint8 command = 0;   // the request's command byte
    int channel = 0;      // its frame byte 2: the channel of "W" and "R"
    int attempt = 0;      // how often it went out
    QString detail;       // the port's or the frame builder's words

    // A failure of the request last built into `frames`.
    static ChannelFailure of(Kind kind, const LinkState& frames, int attempt, QString detail = {})
    {
        return {kind, quint8(frames.tx_frame[0]), frames.frame_index, attempt, std::move(detail)};
    }
};

class StepChannel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Builds a frame into the channel's link state. Throwing CodecError
    // refuses the frame (FrameRefused, with its words as detail).
    using FrameBuilder = std::function<void(LinkState&)>;
    // A frame with no reply awaited: sent() once it is out and the line settled.
    virtual void send(const FrameBuilder& build) = 0;
    // A request under `rule`: replied() with the first reply that fits, or failed().
    virtual void exchange(const FrameBuilder& build, const ReplyRule& rule) = 0;
    // Nothing more is sent: the step under way fails as Cancelled.
    virtual void cancel() = 0;
    // Nothing will answer any more: the step waiting fails as Stopped.
    virtual void stop() = 0;
    // The frame built last and the reply taken last, where the decoders read it.
    virtual LinkState& frames() = 0;

signals:
    void sent();
    void replied();
    void failed(const tarvex::ChannelFailure& failure);
};

}  // namespace tarvex
