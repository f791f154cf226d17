// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_host.h"

#include <algorithm>

#include "cli/console_text.h"
#include "languages/notice_words.h"

namespace tarvex::cli {
namespace {

constexpr int kBarWidth = 30;

}  // namespace

ConsoleHost::ConsoleHost(std::FILE* stream)
    : ConsoleHost(stream, is_terminal(stream))
{
}

ConsoleHost::ConsoleHost(std::FILE* stream, bool progress_bar)
    : stream_(stream), bar_enabled_(progress_bar)
{
}

ConsoleHost::~ConsoleHost()
{
    clear_bar();
}

void ConsoleHost::set_status_text(const QString& text)
{
    // The panel is always cleared before a new text: that empty text is no line.
    if (text.isEmpty())
        return;
    // The operations' notices in the language of the locale.
    print(notice_words(text));
    last_status_ = text;
}

MessageAnswer ConsoleHost::show_message(const QString& text, const QString& /*caption*/,
                                        MessageIcon /*icon*/, MessageButtons buttons,
                                        const QString& detail)
{
    // "Read OK" goes to the status panel and then into a box of its own: on
    // the console that is one line.
    if (text != last_status_)
        print(notice_words(text));
    if (!detail.isEmpty())
        print(notice_words(detail));
    last_status_.clear();
    return asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok;
}

void ConsoleHost::show_progress_window(const QString& caption, int full_scale)
{
    full_scale_ = std::max(1, full_scale);
    progress_window_shown_ = true;
    progress_caption_ = notice_words(caption);
    draw_bar();
}

void ConsoleHost::hide_progress_window()
{
    progress_window_shown_ = false;
    clear_bar();
}

void ConsoleHost::set_progress(int value, bool visible)
{
    progress_value_ = value;
    progress_visible_ = visible;
    draw_bar();
}

void ConsoleHost::print(const QString& line)
{
    // A line goes above the bar: wipe the bar, print, draw it again below.
    const bool had_bar = bar_drawn_;
    clear_bar();
    print_line(stream_, line);
    last_status_.clear();
    if (had_bar)
        draw_bar();
}

void ConsoleHost::draw_bar()
{
    if (!bar_enabled_)
        return;
    if (!progress_window_shown_ || !progress_visible_) {
        clear_bar();
        return;
    }
    const int percent = std::clamp(progress_value_ * 100 / full_scale_, 0, 100);
    const int filled = percent * kBarWidth / 100;
    const QString bar = QStringLiteral("\r\x1b[K%1 [%2%3] %4%")
                            .arg(progress_caption_, QString(filled, QLatin1Char('#')),
                                 QString(kBarWidth - filled, QLatin1Char('.')))
                            .arg(percent, 3);
    print_text(stream_, bar);
    bar_drawn_ = true;
}

void ConsoleHost::clear_bar()
{
    if (!bar_drawn_)
        return;
    print_text(stream_, QStringLiteral("\r\x1b[K"));
    bar_drawn_ = false;
}

}  // namespace tarvex::cli
