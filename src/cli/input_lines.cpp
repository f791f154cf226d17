#include "cli/input_lines.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "cli/interrupt_signals.h"

namespace tarvex::cli {

InputLines::InputLines() = default;
InputLines::~InputLines() = default;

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
    if (ended_ || ::fcntl(STDIN_FILENO, F_GETFL) < 0)
        return answer(Outcome::Ended);

    if (!readable_) {
        readable_ = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(readable_.get(), &QSocketNotifier::activated, &context_, [this] { on_readable(); });
    }
    readable_->setEnabled(true);
    interrupt_watch_ = QObject::connect(&interrupts, &InterruptSignals::interrupted, &context_,
                                        [this] { answer(Outcome::Interrupted); });
}

void InputLines::on_readable()
{
    // Readable means a read() returns at once: with what has come, or 0 at the end.
    char chunk[256];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (count > 0) {
        pending_.append(chunk, count);
        if (take_line())
            answer(Outcome::Line);
        return;
    }
    ended_ = true;
    answer(Outcome::Ended);
}

void InputLines::answer(Outcome outcome)
{
    if (readable_)
        readable_->setEnabled(false);
    QObject::disconnect(interrupt_watch_);
    // From the event loop: whoever asked may let go of this reader in `then`.
    QTimer::singleShot(0, &context_, [then = std::exchange(waiting_, {}), outcome] {
        if (then)
            then(outcome);
    });
}

}  // namespace tarvex::cli
