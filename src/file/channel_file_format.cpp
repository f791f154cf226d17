// The channel file's layout: which line holds which field of the plan, and
// how the bytes of a file break into lines.

#include "file/channel_file.h"

#include <QStringDecoder>

#include <array>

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
    lines.append(plan.settings.model);
    for (const auto column : kColumns) {
        for (const ChannelRow& row : plan.rows)
            lines.append(row.*column);
    }
    for (const QString* setting : setting_group(plan))
        lines.append(*setting);
    return lines;
}

QByteArray channel_file_bytes(const ChannelPlan& plan)
{
    // The whole text first, then one conversion: a line's CR LF keeps it
    // apart from the next, so this encodes each line as it would alone.
    const QStringList lines = channel_file_lines(plan);
    qsizetype length = 0;
    for (const QString& line : lines)
        length += line.size() + 2;
    QString text;
    text.reserve(length);
    for (const QString& line : lines) {
        text += QString(line).remove(QLatin1Char('\r'));   // shares the line when it has no CR
        text += QLatin1String("\r\n");
    }
    return text.toUtf8();
}

QList<QStringView> channel_file_line_views(const QString& text)
{
    QList<QStringView> lines;
    lines.reserve(kChannelFileLines);
    const QStringView rest(text);
    qsizetype start = 0;
    while (start < rest.size()) {
        const qsizetype cr = rest.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) {
            lines.append(rest.mid(start));
            break;
        }
        lines.append(rest.mid(start, cr - start));
        start = cr + 1;
        if (start < rest.size() && rest[start] == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

QStringList split_channel_file(const QByteArray& bytes)
{
    // CR and LF are single bytes in both UTF-8 and Latin-1, so splitting the
    // decoded text is splitting the bytes.
    const QString text = decode_channel_file(bytes);
    QStringList lines;
    for (const QStringView line : channel_file_line_views(text))
        lines.append(line.toString());
    return lines;
}

void apply_channel_file(ChannelPlan& plan, const QList<QStringView>& lines)
{
    take_line(plan.settings.model, lines.value(0));
    plan.switch_model();

    int column = 0;
    int row = 0;
    qsizetype next = 1;
    while (next < lines.size()) {
        const QStringView line = lines[next++];
        if (column < kColumnCount) {
            take_line(plan.rows[row].*kColumns[column], line);
            if (++row == kRowCount) {
                row = 0;
                ++column;
            }
            continue;
        }
        // A group of six: the region line, then five settings. A group cut
        // short by the end of the file leaves the remaining settings as they were.
        const auto group = setting_group(plan);
        static_assert(std::tuple_size_v<decltype(group)> == kSettingCount);
        take_line(*group[0], line);
        for (int k = 1; k < kSettingCount && next < lines.size(); ++k)
            take_line(*group[k], lines[next++]);
    }
    plan.RESET_TEXT();
    plan.RESET_Ch_Sel();
}

void apply_channel_file(ChannelPlan& plan, const QStringList& lines)
{
    apply_channel_file(plan, QList<QStringView>(lines.begin(), lines.end()));
}

}  // namespace tarvex
