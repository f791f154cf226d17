#include "cli/input_lines.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "cli/interrupt_signals.h"

namespace tarvex::cli {

bool InputLines::take_line()
{
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0)
        return false;
    last_line_ = pending_.left(end);
    if (last_line_.endsWith('\r'))
        last_line_.chop(1);
    pending_.remove(0, end + 1);
    return true;
}

InputLines::Outcome InputLines::wait_for_line(const InterruptSignals& interrupts)
{
    if (interrupts.received())
        return Outcome::Interrupted;
    if (take_line())
        return Outcome::Line;
    if (ended_ || ::fcntl(STDIN_FILENO, F_GETFL) < 0)
        return Outcome::Ended;

    QEventLoop loop;
    Outcome outcome = Outcome::Ended;
    QSocketNotifier readable(STDIN_FILENO, QSocketNotifier::Read);
    // Readable means a read() returns at once: with what has come, or 0 at the end.
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [this, &loop, &outcome, &readable] {
        char chunk[256];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (count > 0) {
            pending_.append(chunk, count);
            if (!take_line())
                return;
            outcome = Outcome::Line;
        } else {
            ended_ = true;
        }
        readable.setEnabled(false);
        loop.quit();
    });
    QObject::connect(&interrupts, &InterruptSignals::interrupted, &loop, [&loop, &outcome] {
        outcome = Outcome::Interrupted;
        loop.quit();
    });
    loop.exec();
    return outcome;
}

}  // namespace tarvex::cli
