#include "cli/input_lines.h"

#include <QEventLoop>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_WIN

// Windows cannot wait for standard input inside an event loop (neither a
// console nor a pipe says "readable"), so the wait blocks in ReadFile. Ctrl+C
// ends a console read at once; the console handler has noted it by then,
// or notes it while the next read waits, which the next Enter then shows.
InputLines::Outcome InputLines::wait_for_line(const InterruptSignals& interrupts)
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    for (;;) {
        if (interrupts.received())
            return Outcome::Interrupted;
        if (take_line())
            return Outcome::Line;
        if (ended_ || input == nullptr || input == INVALID_HANDLE_VALUE)
            return Outcome::Ended;
        char chunk[256];
        DWORD count = 0;
        ::SetLastError(ERROR_SUCCESS);
        const bool read = ::ReadFile(input, chunk, sizeof chunk, &count, nullptr);
        if (count > 0)
            pending_.append(chunk, static_cast<qsizetype>(count));
        else if (read || ::GetLastError() != ERROR_OPERATION_ABORTED)
            ended_ = true;
    }
}

#else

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

#endif

}  // namespace tarvex::cli
