// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Some cables loop the program's own bytes back to it. An echo that comes in
// while the line settles after a frame is dropped by its time; on a busy
// machine the program may take it in only later, and then it would count as
// the start of the reply: a channel write's frequency digits hold bytes such
// as 0x46 that look like a reply's head, the receiver starts a frame there and
// the real reply is eaten. So the echo is also known by its bytes: input that
// begins with the frame just sent, byte for byte, is the cable's and not the
// radio's.
//
// This drops nothing genuine: the filter only starts on the frame's command
// byte, and every request that starts with a command byte no reply can start
// with ("=" to "F"); for the others (the end of a write, "E") it stays off.
// From there it follows the frame byte by byte, and the radio answers only
// after the whole request has reached it while the cable sends back each byte
// as it goes, so the whole echo comes before the first byte of any reply.

#include <QByteArray>
#include <QtGlobal>

namespace tarvex {

class EchoFilter {
public:
    // `wire` has just gone out: its echo may follow.
    void sent(const QByteArray& wire);
    // Bytes dropped unread while the line settled: an echo's head among them
    // leaves only the rest of the echo to come.
    void dropped(const QByteArray& bytes);
    // Whether `b` is the echo's next byte (then the caller drops it). Only the
    // echo's first byte waits for `between_frames`: the receiver has no frame
    // begun that the byte may belong to.
    bool takes(quint8 b, bool between_frames);

private:
    bool done() const { return next_ >= wire_.size(); }

    QByteArray wire_;   // the frame whose echo may come; empty: none
    qsizetype next_ = 0;   // how much of it has come back
};

}  // namespace tarvex
