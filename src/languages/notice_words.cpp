// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages/notice_words.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace tarvex {
namespace {

constexpr const char* kContext = "tarvex::Notice";

// The texts the operations say (src/link, src/ops), word for word.
// A text added there is added here too, so that lupdate offers it to the
// translators (scripts/update-translations).
const char* const kNoticeTexts[] = {
    QT_TRANSLATE_NOOP("tarvex::Notice", "NOTE"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Note"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Please check COM Port"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "please check COM Port"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Transmission Error"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Transmission Error，Check Radio"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Transmission ERROR"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Write cancelled"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Write cancelled. The radio may now hold a partial plan: write it again."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read cancelled"),
    QT_TRANSLATE_NOOP("tarvex::Notice",
                      "Read cancelled. The channels read before it stopped are in the window: read again for the whole plan."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Write data to Radio"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Writing......"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Write OK"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read data from Radio"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Reading......"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read OK"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read Error"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read Finished"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Channel number error"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Num%1Channl %2 Frequency out of range，Please edit again"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Num%1Channl Frequency Input error，Please edit again"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Please Check COM"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Please Open COM"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Read Timeout"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Adjust"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "ID error，Please Check again"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Write ID  ERROR"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio link is busy with another operation. Try again when it has finished."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio could not be read, so no backup was made. Write without a backup?"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Radio holds RSSI Narrow %1, RSSI Wide %2: outside %3..%4"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Cannot open %1."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio did not answer %1."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The progress window was closed."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "An unknown error ended the transmission."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The serial port does not send"),
    // Why a file chosen was not read (src/file/small_file.cpp, channel_csv.h).
    QT_TRANSLATE_NOOP("tarvex::Notice", "no file name was given"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "it is a folder, not a file"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "it is a device or a pipe, not a regular file"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "it is far too large to be a frequency list"),
    // What a write that did not go through leaves (src/ops/write_leaves.cpp).
    QT_TRANSLATE_NOOP("tarvex::Notice",
                      "Nothing was written: the radio did not take the settings, so no channel was sent."),
    QT_TRANSLATE_NOOP("tarvex::Notice",
                      "The radio now holds part of the new plan: its settings, but none of its channels."),
    QT_TRANSLATE_NOOP("tarvex::Notice",
                      "The radio now holds the new settings and all %1 channels, but the write was not closed."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio now holds part of the new plan: its settings and channel 1."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio now holds part of the new plan: its settings and channels 1 to %1."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "No channel was sent, but the radio may have taken the new settings."),
    QT_TRANSLATE_NOOP("tarvex::Notice",
                      "No backup was made, so its previous plan is not kept: write a whole plan into it again."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Its previous plan is in the backup %1: to put it back, choose \"Open "
                                        "Backup...\", that file, then \"Write\"."),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Its previous plan is in the backup %1: to put it back, run %2"),
    // What the radio left unanswered, the place of "The radio did not answer %1."
    // (src/ops/link_failure_words.cpp).
    QT_TRANSLATE_NOOP("tarvex::Notice", "the settings (\"X\")"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "channel %1 (\"W\")"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "the request for its settings (\"S\")"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "the request for channel %1 (\"R\")"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "the request \"%1\""),
    // How one radio of several ends (src/ops/radio_job.cpp): the fleet
    // board's and the bench rows' last words.
    QT_TRANSLATE_NOOP("tarvex::Notice", "Verify OK"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "Verify failed (written -> radio): %1"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "written, but the radio could not be read back (%1): not verified"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "ID %1 written and read back"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "ID %1 was sent but not read back (%2)"),
    QT_TRANSLATE_NOOP("tarvex::Notice", "ID %1 was sent, the radio gives %2"),
    // A bench radio that could not be backed up is not written (src/ui/bench_rounds.cpp).
    QT_TRANSLATE_NOOP("tarvex::Notice", "The radio could not be read, so no backup was made. %1"),
};

// A text with places (%1, %2 ...) as a pattern that finds what filled them.
// Its words before the first place and after the last are kept apart: most
// texts asked about (every status text the window shows, "COM Closed" among
// them from the start) lack them, and are passed over without a pattern.
struct FilledText {
    const char* source;
    QString head;
    QString tail;
    QRegularExpression pattern;

    bool may_match(const QString& text) const
    {
        return text.size() >= head.size() + tail.size() && text.startsWith(head) && text.endsWith(tail);
    }
};

const QList<FilledText>& filled_texts()
{
    static const QList<FilledText> texts = [] {
        static const QRegularExpression place(QStringLiteral("%[1-9]"));
        QList<FilledText> made;
        for (const char* source : kNoticeTexts) {
            const QString text = QString::fromUtf8(source);
            const QStringList words = text.split(place);
            if (words.size() < 2)
                continue;
            QStringList pieces;
            for (const QString& piece : words)
                pieces.append(QRegularExpression::escape(piece));
            const QString pattern = pieces.join(QStringLiteral("(.*?)"));
            made.append({source, words.first(), words.last(),
                         QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                            QRegularExpression::DotMatchesEverythingOption)});
        }
        return made;
    }();
    return texts;
}

// The text in the language chosen when it is one of the table's, or one
// made from such a text (what filled its places in the language chosen too);
// nothing otherwise.
std::optional<QString> known_words(const QString& text)
{
    const QByteArray source = text.toUtf8();
    const QString translated = QCoreApplication::translate(kContext, source.constData());
    if (translated != text)
        return translated;
    for (const char* known : kNoticeTexts) {
        if (source == known)
            return translated;
    }
    for (const FilledText& filled : filled_texts()) {
        if (!filled.may_match(text))
            continue;
        const QRegularExpressionMatch match = filled.pattern.match(text);
        if (!match.hasMatch())
            continue;
        QString words = QCoreApplication::translate(kContext, filled.source);
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            words = words.arg(notice_words(match.captured(i)));
        return words;
    }
    return std::nullopt;
}

}  // namespace

QString notice_words(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A detail of several sentences, one a line: each in the language chosen.
    if (text.contains(QLatin1Char('\n'))) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = notice_words(line);
        return lines.join(QLatin1Char('\n'));
    }
    if (const std::optional<QString> words = known_words(text))
        return *words;
    // Texts of the table one after the other on one line (a box's text and
    // the detail beneath it, as one radio's line says them), or after words
    // a face has put in already: the shortest known first text and the rest
    // the same way, else the longest known last text after the rest.
    for (qsizetype blank = text.indexOf(QLatin1Char(' ')); blank > 0; blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
        const QString before = text.left(blank);
        const QString after = text.mid(blank + 1);
        if (const std::optional<QString> first = known_words(before))
            return *first + QLatin1Char(' ') + notice_words(after);
        if (const std::optional<QString> last = known_words(after))
            return notice_words(before) + QLatin1Char(' ') + *last;
    }
    return text;
}

}  // namespace tarvex
