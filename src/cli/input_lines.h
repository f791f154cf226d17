// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines typed on standard input (Enter on a terminal, lines of a pipe or a
// file), heard inside the tool's event loop, so that a signal that comes
// meanwhile is heard at once instead of after the next Enter.

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QThread;

namespace tarvex::cli {

class InterruptSignals;

class InputLines {
public:
    enum class Outcome { Line, Ended, Interrupted };
    using LineHandler = std::function<void(Outcome)>;

    InputLines();
    ~InputLines();
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;

    // Hands `then`, from the event loop, the next whole line: Line, with its
    // text in last_line(); Ended when standard input has ended (a last line
    // without its line end counts as no line); Interrupted when one of the
    // signals has come, now or earlier. One request at a time.
    void next_line(const InterruptSignals& interrupts, LineHandler then);
    // The text of the line taken last, without its line end.
    QByteArray last_line() const { return last_line_; }

private:
    bool take_line();
    bool input_open() const;
    // Waits for more of standard input without blocking the event loop.
    void watch_input();
    void stop_watching_input();
    // What one read brought: more text, or nothing at the end of the input.
    void take_chunk(QByteArrayView chunk);
    void on_readable();
    void answer(Outcome outcome);

    QObject context_;      // the requests' answers come through the event loop on it
    std::unique_ptr<QSocketNotifier> readable_;  // standard input's readiness (not on Windows)
    std::unique_ptr<QThread> reader_;            // the read that waits (Windows)
    QMetaObject::Connection interrupt_watch_;
    LineHandler waiting_;
    QByteArray pending_;   // read but not yet taken: the next lines may have come in one piece
    QByteArray last_line_;
    bool ended_ = false;
};

}  // namespace tarvex::cli
