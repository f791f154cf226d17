// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fleet_board.h"

#include <algorithm>

#include "cli/console_text.h"

namespace tarvex::cli {
namespace {

// Keeps one row of state per port and shows it in one of two ways, chosen at construction. In
// place, a change to a row or the note redraws the whole block over the one drawn last; otherwise
// a changed status or note is printed as a line of its own. begin must come first, since it
// creates the rows that show_status and show_progress address by index and fixes the column
// widths.
constexpr int kBarWidth = 20;

}  // namespace

FleetBoard::FleetBoard(std::FILE* stream) : FleetBoard(stream, is_terminal(stream)) {}

FleetBoard::FleetBoard(std::FILE* stream, bool in_place) : stream_(stream), in_place_(in_place) {}

void FleetBoard::begin(const QList<FleetPort>& ports)
{
    rows_.clear();
    drawn_lines_ = 0;   // the lines of an earlier block stay on the screen as they are
    port_width_ = device_width_ = 0;
    for (const FleetPort& port : ports) {
        // Escaped before measuring, so the widths match what is shown. The -1 means no progress
        // reported yet, and line_of draws it as 0 %.
        Row row{printable_text(port.label), printable_text(port.device.isEmpty() ? QStringLiteral("-") : port.device),
                -1, Tool::tr("waiting")};
        port_width_ = std::max(port_width_, display_width(row.port));
        device_width_ = std::max(device_width_, display_width(row.device));
        rows_.append(row);
    }
    if (in_place_)
        redraw();
}

void FleetBoard::set_note(const QString& note)
{
    if (note == note_)
        return;
    note_ = note;
    if (in_place_)
        redraw();
    else if (!note.isEmpty())
        print_line(stream_, note);
}

void FleetBoard::show_status(int row, const QString& text)
{
    // An index outside the block is ignored, and a repeated text neither redraws nor prints a
    // second line.
    if (row < 0 || row >= rows_.size() || rows_[row].status == text)
        return;
    rows_[row].status = text;
    if (in_place_)
        redraw();
    else
        print_line(stream_, line_of(rows_[row]));
}

void FleetBoard::show_progress(int row, int percent)
{
    if (row < 0 || row >= rows_.size() || rows_[row].percent == percent)
        return;
    rows_[row].percent = percent;
    if (in_place_)
        redraw();
}

QString FleetBoard::line_of(const Row& row) const
{
    QString line = padded_to_width(row.port, port_width_) + QStringLiteral("  ") + padded_to_width(row.device, device_width_);
    if (in_place_) {
        const int percent = std::max(0, row.percent);
        // Rounds down: 47 % gives 47 * 20 / 100 = 9 marks and 11 dots, so the bar fills up only at
        // 100 %.
        const int filled = percent * kBarWidth / 100;
        line += QStringLiteral("  [%1%2] %3%")
                    .arg(QString(filled, QLatin1Char('#')), QString(kBarWidth - filled, QLatin1Char('.')))
                    .arg(percent, 3);
    }
    // The status is escaped here because a line end inside it would add a line that drawn_lines_
    // does not count.
    return line + QStringLiteral("  ") + printable_text(row.status);
}

void FleetBoard::redraw()
{
    // Back up over the block drawn last, then each line anew, wiped to its end.
    QString text;
    // Skipped for a new block, as terminals take a count of 0 as 1 and would move up onto an older
    // line.
    if (drawn_lines_ > 0)
        text += QStringLiteral("\x1b[%1A").arg(drawn_lines_);
    for (const Row& row : rows_)
        text += QStringLiteral("\r\x1b[K") + line_of(row) + QLatin1Char('\n');
    if (!note_.isEmpty())
        text += QStringLiteral("\r\x1b[K") + note_ + QLatin1Char('\n');
    // A note that went leaves its old line below: clear what is left.
    text += QStringLiteral("\x1b[J");
    // Must equal the line ends written above, or the next redraw starts on the wrong line: three
    // ports and a note make 4.
    drawn_lines_ = int(rows_.size()) + (note_.isEmpty() ? 0 : 1);
    print_text(stream_, text);
}

}  // namespace tarvex::cli
