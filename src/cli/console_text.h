// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain text on the console: UTF-8 lines on stdout or stderr, flushed at once
// so that the lines of the tool and of the radio operations keep their order.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace tarvex::cli {

// The tool's own words (messages, prompts, summaries) in the language of the
// locale (LANG, LC_MESSAGES, LANGUAGE); under C and English the source texts
// exactly. What scripts read stays as it is in every language: the channel
// file, the CSV, the link log, the plan table of `show`, the lines of `id`,
// `rssi` and `monitor`, the fleet's table and log columns, `history --csv`.
struct Tool {
    Q_DECLARE_TR_FUNCTIONS(tarvex::cli::Tool)
};

// Makes standard output and error carry the bytes as they are. On Windows
// they would otherwise turn every line end into CR LF (a read to stdout would
// then differ from its file) and a console would show UTF-8 as its own code
// page; elsewhere there is nothing to do.
void prepare_console();
// One line and its line end.
void print_line(std::FILE* stream, const QString& line);
// Text as it stands (it carries its own line ends).
void print_text(std::FILE* stream, const QString& text);
// "tarvex-cli: <sentence>" on stderr.
void print_error(const QString& sentence);
// Raw bytes; false when the stream refused them (a closed pipe, a full disk).
bool write_bytes(std::FILE* stream, const QByteArray& bytes);
// Whether everything printed on standard output got there. After a failure
// (a full disk, a reader that went away) *reason says why.
bool standard_output_intact(QString* reason);
// Whether the stream is a terminal (and so may carry a progress bar).
bool is_terminal(std::FILE* stream);

// Text from outside (a channel file, a device's description) made safe to
// show: control and format characters, which a terminal would act on (an
// escape sequence, a carriage return, a right-to-left override), become
// visible escapes such as "\x1B" and "\u202E". Everything else stays.
QString printable_text(const QString& text);

// How many columns a terminal gives the text: two for an East Asian wide or
// full-width character (漢字, "，"), none for a combining mark, one for the
// rest. Columns of Chinese words line up by this, not by their length.
int display_width(const QString& text);
// The text followed by blanks up to `width` columns (as display_width counts them).
QString padded_to_width(const QString& text, int width);

}  // namespace tarvex::cli
