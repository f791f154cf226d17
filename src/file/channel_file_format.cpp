// SPDX-License-Identifier: GPL-3.0-or-later
// The channel file's layout: which line holds which field of the plan, and
// how the bytes of a file break into lines.

#include "file/channel_file.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <optional>

namespace tarvex {
namespace {

// The five columns of the grid, in the order they follow one another in the file.
QString ChannelRow::* const kColumns[] = {
    &ChannelRow::rx_freq, &ChannelRow::tx_freq, &ChannelRow::rx_code,
    &ChannelRow::tx_code, &ChannelRow::bandwidth,
};
constexpr int kColumnCount = int(std::size(kColumns));

// The six lines after the columns: the region and five settings. A longer
// file repeats this group, and the last group wins.
template <typename Plan>
auto setting_group(Plan& p)
{
    return std::array{&p.settings.region_text, &p.channel_count, &p.freq_step,
                      &p.settings.tx_enable, &p.settings.busy_lock, &p.settings.fsk};
}
constexpr int kSettingCount = 6;

static_assert(1 + kColumnCount * kRowCount + kSettingCount == kChannelFileLines);

// A field takes a line's text. Most lines of a file hold what the plan holds
// already ("OFF", "narrow", the frequencies it had), and such a field keeps
// its text rather than getting a copy of the same.
void take_line(QString& field, QStringView line)
{
    if (field != line)
        field = line.toString();
}

// The field that line `index` (0-based, past the model line) of a file fills:
// the five columns first, then the setting group, over and over.
QString& field_of_line(ChannelPlan& plan, qsizetype index)
{
    const qsizetype cell = index - 1;
    constexpr qsizetype kCells = kColumnCount * kRowCount;
    if (cell < kCells)
        return plan.rows[cell % kRowCount].*kColumns[cell / kRowCount];
    return *setting_group(plan)[(cell - kCells) % kSettingCount];
}

// Hands out the lines of a file's text one by one, by the reading rules, as
// views into the text.
class LineReader {
public:
    explicit LineReader(QStringView text) : text_(text) {}

    std::optional<QStringView> operator()()
    {
        if (start_ >= text_.size())
            return std::nullopt;
        const qsizetype cr = text_.indexOf(QLatin1Char('\r'), start_);
        if (cr < 0) {
            const QStringView last = text_.mid(start_);
            start_ = text_.size();
            return last;
        }
        const QStringView line = text_.mid(start_, cr - start_);
        start_ = cr + 1;
        if (start_ < text_.size() && text_[start_] == QLatin1Char('\n'))
            ++start_;
        return line;
    }

private:
    QStringView text_;
    qsizetype start_ = 0;
};

// Whether a line holds nothing but blanks (an editor's empty last line).
bool is_blank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// Whether line `index` (0-based) would begin a further group of settings.
bool starts_further_group(qsizetype index)
{
    return index >= kChannelFileLines && (index - kChannelFileLines) % kSettingCount == 0;
}

// Loads the lines that `next_line` hands out, in file order, into the plan:
// the model first with its model switch, then each line into its field. A
// group of settings cut short by the end of the file leaves the remaining
// settings as they were. Blank lines past line 132 that would begin a further
// group are held back: an editor adds such a line easily, and it must not
// empty the region. They count only when a line with text follows them.
template <typename NextLine>
ChannelFileLines apply_lines(ChannelPlan& plan, NextLine next_line)
{
    const std::optional<QStringView> first = next_line();
    take_line(plan.settings.model, first.value_or(QStringView()));
    plan.switch_model();
    ChannelFileLines counted;
    counted.lines = first ? 1 : 0;
    QVarLengthArray<QStringView, kSettingCount> held;
    while (const std::optional<QStringView> line = next_line()) {
        const qsizetype index = counted.lines++;
        if (is_blank(*line) && (!held.isEmpty() || starts_further_group(index))) {
            held.append(*line);
            continue;
        }
        for (qsizetype i = 0; i < held.size(); ++i)
            take_line(field_of_line(plan, index - held.size() + i), held[i]);
        held.clear();
        take_line(field_of_line(plan, index), *line);
    }
    counted.blank_tail = held.size();
    plan.refresh_and_commit_choosers();
    plan.enable_rows_in_use();
    return counted;
}

// Calls `visit` with the 132 values of a plan in file order.
template <typename Visit>
void for_each_file_field(const ChannelPlan& plan, Visit&& visit)
{
    visit(plan.settings.model);
    for (const auto column : kColumns) {
        for (const ChannelRow& row : plan.rows)
            visit(row.*column);
    }
    for (const QString* setting : setting_group(plan))
        visit(*setting);
}

// True for a value of ASCII characters without a CR, which is its own UTF-8
// and its own line: nearly every value of a plan.
bool is_plain_line(const QString& value)
{
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        return c.unicode() < 0x80 && c != QLatin1Char('\r');
    });
}

// The file's bytes by way of its whole text: a line's CR LF keeps it apart
// from the next, so one conversion encodes each line as it would alone. A CR
// inside a value cannot be stored in a line of its own and is left out.
QByteArray encoded_file_text(const ChannelPlan& plan, qsizetype length)
{
    QString text;
    text.reserve(length);
    for_each_file_field(plan, [&text](const QString& field) {
        if (field.contains(QLatin1Char('\r')))
            text += QString(field).remove(QLatin1Char('\r'));
        else
            text += field;
        text += QLatin1String("\r\n");
    });
    return text.toUtf8();
}

}  // namespace

QString decode_channel_file(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QStringList channel_file_lines(const ChannelPlan& plan)
{
    QStringList lines;
    lines.reserve(kChannelFileLines);
    for_each_file_field(plan, [&lines](const QString& field) { lines.append(field); });
    return lines;
}

QByteArray channel_file_bytes(const ChannelPlan& plan)
{
    qsizetype size = 0;
    bool plain = true;
    for_each_file_field(plan, [&](const QString& field) {
        size += field.size() + 2;
        plain = plain && is_plain_line(field);
    });
    if (!plain)
        return encoded_file_text(plan, size);
    // ASCII throughout: each character is one byte, written straight into
    // a buffer of the file's size.
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for_each_file_field(plan, [&out](const QString& field) {
        out = std::transform(field.cbegin(), field.cend(), out,
                             [](QChar c) { return char(c.unicode()); });
        *out++ = '\r';
        *out++ = '\n';
    });
    return bytes;
}

QStringList split_channel_file(const QByteArray& bytes)
{
    // CR and LF are single bytes in both UTF-8 and Latin-1, so splitting the
    // decoded text is splitting the bytes.
    const QString text = decode_channel_file(bytes);
    LineReader next_line(text);
    QStringList lines;
    while (const std::optional<QStringView> line = next_line())
        lines.append(line->toString());
    return lines;
}

ChannelFileLines apply_channel_file_text(ChannelPlan& plan, QStringView text)
{
    return apply_lines(plan, LineReader(text));
}

void apply_channel_file(ChannelPlan& plan, const QStringList& lines)
{
    qsizetype next = 0;
    apply_lines(plan, [&]() -> std::optional<QStringView> {
        if (next == lines.size())
            return std::nullopt;
        return QStringView(lines[next++]);
    });
}

}  // namespace tarvex
