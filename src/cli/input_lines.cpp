// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/input_lines.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

#include "cli/interrupt_signals.h"

namespace tarvex::cli {

InputLines::InputLines() = default;

InputLines::~InputLines()
{
#ifdef Q_OS_WIN
    // A read still waiting for the keyboard cannot be called back; the thread
    // that waits in it ends with the program.
    if (reader_ && reader_->isRunning())
        (void)reader_.release();
#endif
}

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

void InputLines::next_line(const InterruptSignals& interrupts, LineHandler then)
{
    waiting_ = std::move(then);
    if (interrupts.received())
        return answer(Outcome::Interrupted);
    if (take_line())
        return answer(Outcome::Line);
    if (ended_ || !input_open())
        return answer(Outcome::Ended);
    watch_input();
    interrupt_watch_ = QObject::connect(&interrupts, &InterruptSignals::interrupted, &context_,
                                        [this] { answer(Outcome::Interrupted); });
}

void InputLines::take_chunk(QByteArrayView chunk)
{
    if (chunk.isEmpty()) {
        ended_ = true;
        return answer(Outcome::Ended);
    }
    pending_.append(chunk);
    if (take_line())
        answer(Outcome::Line);
    else
        watch_input();
}

#ifdef Q_OS_WIN

bool InputLines::input_open() const
{
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    return input != nullptr && input != INVALID_HANDLE_VALUE;
}

// Windows cannot wait for standard input inside an event loop (neither a
// console nor a pipe says "readable"), so one read at a time waits in ReadFile
// on a thread of its own and hands what came to the event loop. Ctrl+C ends a
// console read at once without data; the signal itself comes as an interrupt.
void InputLines::watch_input()
{
    if (reader_)
        return;  // a read is already waiting
    auto chunk = std::make_shared<QByteArray>();
    auto aborted = std::make_shared<bool>(false);
    reader_.reset(QThread::create([chunk, aborted] {
        char buffer[256];
        DWORD count = 0;
        ::SetLastError(ERROR_SUCCESS);
        const bool read = ::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &count, nullptr);
        chunk->append(buffer, qsizetype(count));
        *aborted = count == 0 && !read && ::GetLastError() == ERROR_OPERATION_ABORTED;
    }));
    QObject::connect(reader_.get(), &QThread::finished, &context_, [this, chunk, aborted] {
        reader_.release()->deleteLater();
        if (*aborted) {
            if (waiting_)
                watch_input();
            return;
        }
        if (waiting_)
            return take_chunk(*chunk);
        // Answered meanwhile (an interrupt): kept for the next request.
        if (chunk->isEmpty())
            ended_ = true;
        pending_.append(*chunk);
    });
    reader_->start();
}

void InputLines::stop_watching_input() {}

#else

bool InputLines::input_open() const
{
    return ::fcntl(STDIN_FILENO, F_GETFL) >= 0;
}

void InputLines::watch_input()
{
    if (!readable_) {
        readable_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(readable_.get(), &QSocketNotifier::activated, &context_, [this] { on_readable(); });
    }
    readable_->setEnabled(true);
}

void InputLines::on_readable()
{
    // Readable means a read() returns at once: with what has come, or 0 at the end.
    char chunk[256];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    readable_->setEnabled(false);
    take_chunk(QByteArrayView(chunk, count > 0 ? qsizetype(count) : 0));
}

void InputLines::stop_watching_input()
{
    if (readable_)
        readable_->setEnabled(false);
}

#endif

void InputLines::answer(Outcome outcome)
{
    stop_watching_input();
    QObject::disconnect(interrupt_watch_);
    // From the event loop: whoever asked may let go of this reader in `then`.
    QTimer::singleShot(0, &context_, [then = std::exchange(waiting_, {}), outcome] {
        if (then)
            then(outcome);
    });
}

}  // namespace tarvex::cli
