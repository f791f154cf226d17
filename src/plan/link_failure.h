// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why an operation on the radio link did not go through, as data rather than
// words: what kind of failure, which request it met (its command byte, its
// channel, how often it went out), the port's own words, and for a write how
// far down the plan it got. The operations fill it in; whoever tells the user
// or writes a report line reads it from here, never from a box's text.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tarvex {

// How far a write got before it ended: what the radio may now hold of the
// plan sent. Frames of a write are acknowledged in order (the settings, then
// channel 1 to 25), so the count of acknowledged channels says it all.
struct WriteReach {
    bool sent = false;            // a frame of the write went out
    bool settings_taken = false;  // the radio acknowledged the settings
    int channels_taken = 0;       // channels 1 to this were acknowledged

    bool operator==(const WriteReach&) const = default;
};

struct LinkFailure {
    enum class Kind {
        TimedOut,       // the attempts ran out with no reply
        PortLost,       // the port vanished under the operation
        Stopped,        // given up from outside: the user closed the progress window
        Cancelled,      // cancelled: nothing more was sent
        FrameRefused,   // a frame could not be built from the plan or the entry; nothing of it sent
        PortFailed,     // the port failed under a frame, or stopped sending
        PortClosed,     // the port was not open: nothing was sent
        Busy,           // another operation owns the link: nothing was done
        BadReply,       // a reply came that could not be taken (a decoder refused it)
        PlanRefused,    // the write-time rules refused the plan: nothing was sent
    };
    Kind kind = Kind::TimedOut;
    // The request it met: its command byte ('X', 'W', 'S', 'R', ...; 0: none),
    // the channel of "W" and "R" (row index 0..24, frame byte 2) and how often
    // it went out.
    quint8 command = 0;
    int channel = 0;
    int attempt = 0;
    // The port's, the frame builder's or the decoder's own words; for a
    // plan refused, the rule's message.
    QString port_detail;
    // A write's: how far it got before it ended.
    std::optional<WriteReach> reach;

    // A failure that met no request: the port closed, the link busy, a plan refused.
    static LinkFailure of(Kind kind, QString detail = {})
    {
        LinkFailure failure;
        failure.kind = kind;
        failure.port_detail = std::move(detail);
        return failure;
    }

    // The radio left a request unanswered (a time-out or a lost port).
    bool unanswered() const { return kind == Kind::TimedOut || kind == Kind::PortLost; }
};

}  // namespace tarvex
