// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/link_failure_words.h"

#include "link/frames.h"
#include "link/step_operation.h"

namespace tarvex {
namespace {

// The builder's complaint ("channel 3: ...") as a sentence of its own.
QString codec_sentence(QString what)
{
    if (!what.isEmpty())
        what[0] = what[0].toUpper();
    return what + u'.';
}

// The port's or the thrower's own words; nothing known, a sentence that says so.
QString port_words(const QString& detail)
{
    return detail.isEmpty() ? QStringLiteral("An unknown error ended the transmission.") : detail;
}

}  // namespace

QString no_answer_words(const LinkFailure& failure)
{
    // The requests of the main window's operations, in words; "#" stands for
    // the channel asked for.
    struct Request {
        quint8 command;
        const char* words;
    };
    static constexpr Request kRequests[] = {
        {command::kSettingsWrite, "the settings (\"X\")"},
        {command::kChannelWrite, "channel # (\"W\")"},
        {command::kSettingsRead, "the request for its settings (\"S\")"},
        {command::kChannelRead, "the request for channel # (\"R\")"},
    };
    QString asked = QStringLiteral("the request \"%1\"").arg(QChar(failure.command));
    for (const Request& request : kRequests) {
        if (request.command == failure.command)
            asked = QString::fromLatin1(request.words).replace(u'#', QString::number(failure.channel + 1));
    }
    return QStringLiteral("The radio did not answer %1.").arg(asked);
}

Outcome codec_failure(const CodecError& error)
{
    // The plan or an entry cannot be put into a frame: nothing of it was sent.
    return {OutcomeKind::BadInput, codec_sentence(QString::fromUtf8(error.what()))};
}

Outcome worded(Outcome link_end)
{
    if (!link_end.link_failure())
        return link_end;
    const LinkFailure& failure = *link_end.link_failure();
    QString words;
    switch (failure.kind) {
    case LinkFailure::Kind::TimedOut:
    case LinkFailure::Kind::PortLost:
    case LinkFailure::Kind::Stopped:
        words = no_answer_words(failure);
        break;
    case LinkFailure::Kind::FrameRefused:
        words = codec_sentence(failure.port_detail);
        break;
    case LinkFailure::Kind::PortFailed:
        words = port_words(failure.port_detail);
        break;
    case LinkFailure::Kind::BadReply:
        // The decoder refused what came: a builder's complaint or another thrower's words.
        words = link_end == OutcomeKind::BadInput ? codec_sentence(failure.port_detail) : port_words(failure.port_detail);
        break;
    case LinkFailure::Kind::Cancelled:
    case LinkFailure::Kind::PortClosed:
    case LinkFailure::Kind::Busy:
    case LinkFailure::Kind::PlanRefused:
        return link_end;
    }
    Outcome told(link_end.kind(), words);
    told.add_notices(link_end.notices());
    return told.set_link_failure(failure);
}

Outcome caught_failure() { return worded(caught_failure_data()); }

}  // namespace tarvex
