#pragma once
// Lines typed on standard input (Enter on a terminal, lines of a pipe or a
// file), waited for inside the event loop, so that a signal that comes
// meanwhile is heard at once instead of after the next Enter.

#include <QByteArray>

namespace tarvex::cli {

class InterruptSignals;

class InputLines {
public:
    enum class Outcome { Line, Ended, Interrupted };

    // Takes the next whole line. Ended when standard input has ended (a last
    // line without its line end counts as no line); Interrupted when one of
    // the signals has come, now or earlier.
    Outcome wait_for_line(const InterruptSignals& interrupts);
    // The text of the line taken last, without its line end.
    QByteArray last_line() const { return last_line_; }

private:
    bool take_line();

    QByteArray pending_;   // read but not yet taken: the next lines may have come in one piece
    QByteArray last_line_;
    bool ended_ = false;
};

}  // namespace tarvex::cli
