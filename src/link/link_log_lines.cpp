// SPDX-License-Identifier: GPL-3.0-or-later
// The link log as text lines.

#include "link/link_log_lines.h"

#include <QDateTime>

#include "link/frame_words.h"

namespace tarvex {
namespace {

// Live reports can run for hours: a block keeps its first lines and counts the rest.
constexpr int kMaxBlockLines = 1000;
// Wide enough for the longest frame of a write ("W", 12 bytes).
constexpr int kHexWidth = 35;
const QString kGap = QStringLiteral("  ");

// Each byte takes two digits and a space except the last, so 3 bytes make 8 characters and get 27
// spaces. Padding never cuts: a longer frame stays whole and only pushes its words to the right.
QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper()).leftJustified(kHexWidth);
}

}  // namespace

QString outcome_words(const Outcome& outcome)
{
    // Picked by the numeric value of the kind, so the order must follow that of Outcome's kinds,
    // and a new kind needs its words here.
    static const char* const kKinds[] = {"ok", "bad input", "file failed", "port closed", "refused",
                                         "timed out", "bad reply", "transmission error", "cancelled"};
    QString words = QLatin1String(kKinds[int(outcome.kind())]);
    if (!outcome.detail().isEmpty())
        words += QStringLiteral(": ") + outcome.detail();
    return words;
}

LinkLogLines::LinkLogLines(QString port, Sink sink) : port_(std::move(port)), sink_(std::move(sink)) {}

LinkLogLines::~LinkLogLines()
{
    // The sink is called from here, so whatever it refers to must outlive this object.
    if (open_)
        close(QStringLiteral("=  end of the log"));
}

void LinkLogLines::open(const QString& name)
{
    // A block of live reports has no end of its own; the next operation to start closes it here.
    if (open_)
        close(QStringLiteral("=  (no end was told)"));
    QString head = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + kGap + name;
    if (!purpose_.isEmpty())
        head += QStringLiteral(" (") + purpose_ + QLatin1Char(')');
    // With no name set, number 3 on /dev/ttyUSB0 gives "COM3 (/dev/ttyUSB0)". A name equal to the
    // device is written once, and without name or number the device stands alone.
    QString port = port_;
    if (port.isEmpty() && port_number_ > 0)
        port = QStringLiteral("COM%1").arg(port_number_);
    if (!device_.isEmpty() && port != device_)
        port = port.isEmpty() ? device_ : QStringLiteral("%1 (%2)").arg(port, device_);
    if (!port.isEmpty())
        head += kGap + port;
    purpose_.clear();
    // The head counts towards kMaxBlockLines, the two lines that close() may add do not.
    block_ = {head};
    left_out_ = 0;
    open_ = true;
    clock_.start();
    // Forgotten so that a first frame equal to the previous operation's last one counts as attempt
    // 1.
    last_request_.clear();
    sends_of_request_ = 0;
}

void LinkLogLines::add(QChar direction, const QString& text)
{
    // Live reports and frames sent outside an operation make a block of their own.
    if (!open_)
        open(QStringLiteral("live reports"));
    if (block_.size() >= kMaxBlockLines) {
        ++left_out_;
        return;
    }
    // The text goes in last, so that a "%1" inside it is not taken for a placeholder.
    block_.append(QStringLiteral("%1 ms  %2  %3").arg(clock_.elapsed(), 6).arg(direction).arg(text));
}

void LinkLogLines::close(const QString& last_line)
{
    if (left_out_ > 0)
        block_.append(QStringLiteral("(%1 more lines left out)").arg(left_out_));
    block_.append(QStringLiteral("%1 ms  %2").arg(clock_.elapsed(), 6).arg(last_line));
    open_ = false;
    // The sink gets a reference to the block, which is cleared right afterwards: it must copy what
    // it keeps.
    if (sink_)
        sink_(block_);
    block_.clear();
}

void LinkLogLines::port_opened(int number, const QString& device)
{
    port_number_ = number;
    device_ = device;
}

void LinkLogLines::operation_started(const QString& name)
{
    open(name);
}

void LinkLogLines::frame_sent(const QByteArray& bytes)
{
    // A resend is recognised by its bytes alone. A reply clears last_request_, so the same frame
    // sent after an answer counts from 1 again.
    if (bytes == last_request_) {
        ++sends_of_request_;
    } else {
        last_request_ = bytes;
        sends_of_request_ = 1;
    }
    add(QLatin1Char('>'), hex(bytes) + kGap + request_words(bytes, context_));
}

void LinkLogLines::reply_accepted(const QByteArray& bytes)
{
    // Taken before add(), which may open a block. With no block open, or after an earlier reply
    // used up the request, the frame is worded as answering nothing.
    const QByteArray answered = open_ ? last_request_ : QByteArray();
    add(QLatin1Char('<'), hex(bytes) + kGap + reply_words(answered, bytes, context_));
    sends_of_request_ = 0;
    last_request_.clear();
}

void LinkLogLines::bytes_rejected(const QByteArray& bytes, const QString& why)
{
    add(QLatin1Char('<'), hex(bytes) + kGap + QStringLiteral("not taken: ") + why);
}

void LinkLogLines::timed_out(int attempts_left)
{
    // The total is worked out from both counts: the second send with 1 attempt left reads "attempt
    // 2 of 3". A time-out with no counted send still shows as attempt 1.
    const int attempt = qMax(1, sends_of_request_);
    add(QLatin1Char('-'), QStringLiteral("time-out, attempt %1 of %2").arg(attempt).arg(attempt + qMax(0, attempts_left)));
}

void LinkLogLines::port_lost(const QString& reason)
{
    add(QLatin1Char('-'), reason.isEmpty() ? QStringLiteral("port lost") : QStringLiteral("port lost: ") + reason);
}

void LinkLogLines::operation_finished(const Outcome& outcome)
{
    // An end without a start still gets a block with a head line.
    if (!open_)
        open(QStringLiteral("operation"));
    close(QStringLiteral("=  ") + outcome_words(outcome));
}

void RecentLinkLog::keep(const QStringList& block)
{
    blocks_.append(block);
    // The 21st block pushes out the oldest.
    while (blocks_.size() > kKept)
        blocks_.removeFirst();
}

QString RecentLinkLog::text() const
{
    QString text;
    for (const QStringList& block : blocks_)
        text += block.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    return text;
}

}  // namespace tarvex
