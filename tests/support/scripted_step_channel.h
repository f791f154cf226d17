// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step channel whose replies are scripted, for running step tables as
// tables: replies in, an Outcome out, with no port, receiver or timer behind
// them. Each exchange takes the next scripted answer: a reply's payload, or
// silence, in which case every attempt the rule allows goes out unanswered
// and the step times out. A reply the rule does not accept is silence too,
// as the real channel lets it pass. Once the script is spent the radio is
// silent. Every step ends from the event loop, as on the real line.

#include <QByteArray>
#include <QList>
#include <QMetaObject>

#include <deque>
#include <optional>

#include "link/frames.h"
#include "link/step_channel.h"

namespace tarvex::test {

class ScriptedStepChannel : public StepChannel {
public:
    // The answers, one per exchange; nothing: silence.
    std::deque<std::optional<QByteArray>> replies;
    // Every frame that went out, one per attempt, as its bytes.
    QList<QByteArray> frames_sent;

    QByteArray commands_sent() const
    {
        QByteArray commands;
        for (const QByteArray& frame : frames_sent)
            commands.append(frame.at(0));
        return commands;
    }

    void send(const FrameBuilder& build) override
    {
        if (!built(build))
            return;
        frames_sent.append(frame_bytes(state_));
        end_later([this] { emit sent(); });
    }

    void exchange(const FrameBuilder& build, const ReplyRule& rule) override
    {
        if (!built(build))
            return;
        std::optional<QByteArray> reply;
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        const quint8 command = quint8(state_.tx_frame[0]);
        if (reply && rule.accepts(command, int(reply->size()))) {
            frames_sent.append(frame_bytes(state_));
            for (int i = 0; i < reply->size() && i < kRxPayloadSize; ++i)
                state_.rx_payload[std::size_t(i)] = qint16(quint8(reply->at(i)));
            state_.rx_count = qint16(reply->size());
            return end_later([this] { emit replied(); });
        }
        for (int attempt = 0; attempt < rule.attempts; ++attempt)
            frames_sent.append(frame_bytes(state_));
        end_later([this, attempts = rule.attempts] { fail(ChannelFailure::Kind::TimedOut, {}, attempts); });
    }

    void cancel() override { cancelled_ = true; }
    void stop() override { stopped_ = true; }
    LinkState& frames() override { return state_; }

private:
    // False when nothing goes out: the frame cannot be built, or the
    // channel was cancelled or stopped before it.
    bool built(const FrameBuilder& build)
    {
        if (cancelled_ || stopped_) {
            end_later([] {});
            return false;
        }
        try {
            build(state_);
            if (!frame_fits_wire(state_))
                throw CodecError("The frame does not fit the wire.");
        } catch (const CodecError& error) {
            const QString detail = QString::fromUtf8(error.what());
            end_later([this, detail] { fail(ChannelFailure::Kind::FrameRefused, detail, 0); });
            return false;
        }
        return true;
    }

    // The step's end, once the event loop runs: a cancel or a stop that came
    // meanwhile ends it their way.
    template <typename End>
    void end_later(End end)
    {
        QMetaObject::invokeMethod(
            this,
            [this, end] {
                if (cancelled_)
                    return fail(ChannelFailure::Kind::Cancelled, {}, 1);
                if (stopped_)
                    return fail(ChannelFailure::Kind::Stopped, {}, 1);
                end();
            },
            Qt::QueuedConnection);
    }

    void fail(ChannelFailure::Kind kind, const QString& detail, int attempt)
    {
        emit failed(ChannelFailure::of(kind, state_, attempt, detail));
    }

    LinkState state_;
    bool cancelled_ = false;
    bool stopped_ = false;
};

}  // namespace tarvex::test
