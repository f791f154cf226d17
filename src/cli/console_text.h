#pragma once
// Plain text on the console: UTF-8 lines on stdout or stderr, flushed at once
// so that the lines of the tool and of the radio operations keep their order.

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace tarvex::cli {

// One line and its line end.
void print_line(std::FILE* stream, const QString& line);
// Text as it stands (it carries its own line ends).
void print_text(std::FILE* stream, const QString& text);
// "tarvex-cli: <sentence>" on stderr.
void print_error(const QString& sentence);
// Raw bytes; false when the stream refused them (a closed pipe, a full disk).
bool write_bytes(std::FILE* stream, const QByteArray& bytes);
// Whether the stream is a terminal (and so may carry a progress bar).
bool is_terminal(std::FILE* stream);

}  // namespace tarvex::cli
