// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio operations' window on the console. Status texts and message boxes
// become lines on stderr in the operations' own words; the progress window
// becomes a bar on a terminal and nothing on a pipe or file, where the lines
// alone tell the story.

#include <QString>

#include <cstdio>

#include "ops/host.h"

namespace tarvex::cli {

class ConsoleHost : public Host {
public:
    // Draws the progress bar when the stream is a terminal.
    explicit ConsoleHost(std::FILE* stream = stderr);
    ConsoleHost(std::FILE* stream, bool progress_bar);
    ~ConsoleHost() override;

    void set_status_text(const QString& text) override;
    // The bare "COM" a give-up leaves in the window's port panel until its
    // refresh names the port's state: on the console no refresh follows, and
    // the word alone says nothing.
    void show_port_placeholder(const QString&) override {}
    // Prints the text as one line and its detail on the next. There is nobody
    // to answer a Yes/No box: it counts as No, the answer that changes nothing.
    MessageAnswer show_message(const QString& text, const QString& caption, MessageIcon icon,
                               MessageButtons buttons, const QString& detail) override;

    // A complete operation reads 100 %.
    void show_progress_window(const QString& caption, int full_scale) override;
    void hide_progress_window() override;
    void set_progress(int value, bool visible) override;

    void plan_changed() override {}

private:
    void print(const QString& line);
    void draw_bar();
    void clear_bar();

    std::FILE* stream_;
    bool bar_enabled_;
    bool bar_drawn_ = false;
    bool progress_window_shown_ = false;
    bool progress_visible_ = false;
    int progress_value_ = 0;
    int full_scale_ = 250;
    QString progress_caption_;
    QString last_status_;          // the status line printed last, until another line follows
};

}  // namespace tarvex::cli
