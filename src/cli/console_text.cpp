// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>
#endif

namespace tarvex::cli {

// Carries the tool's text to a stream as UTF-8 and works out how wide it will look on a terminal.
// print_error, print_line and print_text all end in write_bytes, which flushes at once and keeps
// the first failure on stdout in s_stdout_error, so standard_output_intact can report it later
// without every print being checked. The width helpers stand apart: text must go through
// printable_text before it is measured, because an escape takes more columns than the character it
// replaces.
void prepare_console()
{
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
#endif
}

void print_line(std::FILE* stream, const QString& line)
{
    print_text(stream, line + QLatin1Char('\n'));
}

void print_text(std::FILE* stream, const QString& text)
{
    write_bytes(stream, text.toUtf8());
}

void print_error(const QString& sentence)
{
    print_line(stderr, QStringLiteral("tarvex-cli: ") + sentence);
}

namespace {
// The error of the first write to standard output that failed; 0 while none has.
int s_stdout_error = 0;
}  // namespace

bool write_bytes(std::FILE* stream, const QByteArray& bytes)
{
    // Cleared so that an error left by an earlier call is not taken for this write's. A failure
    // that sets no errno is recorded as EIO.
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // The flush stands first so that it runs even after a short write. The stream's error flag
    // stays set until cleared, so after one failure later calls on the stream return false too.
    const bool ok = std::fflush(stream) == 0 && written == size_t(bytes.size()) && !std::ferror(stream);
    if (!ok && stream == stdout && s_stdout_error == 0)
        s_stdout_error = errno != 0 ? errno : EIO;
    return ok;
}

bool standard_output_intact(QString* reason)
{
    // Catches what is still buffered from output that bypassed write_bytes. An error already
    // recorded wins, since the first one names the cause; *reason is left alone on success.
    if (std::fflush(stdout) != 0 && s_stdout_error == 0)
        s_stdout_error = errno != 0 ? errno : EIO;
    if (s_stdout_error == 0)
        return true;
    *reason = QString::fromLocal8Bit(std::strerror(s_stdout_error));
    return false;
}

bool is_terminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

QString printable_text(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // A character above U+FFFF comes as two surrogates, whose category is not listed here, so
        // the pair is copied whole. Line feeds and tabs are control characters and are escaped as
        // well.
        const QChar::Category category = c.category();
        const bool acts_on_terminal = category == QChar::Other_Control || category == QChar::Other_Format
                                   || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        if (!acts_on_terminal) {
            shown += c;
            continue;
        }
        const bool one_byte = c.unicode() <= 0xFF;
        shown += one_byte ? QStringLiteral("\\x") : QStringLiteral("\\u");
        // Padded with zeros to a fixed length: a line feed becomes "\x0A", not "\xA".
        shown += QString::number(c.unicode(), 16).toUpper().rightJustified(one_byte ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

namespace {

// The East Asian Wide and Fullwidth ranges of Unicode (EastAsianWidth.txt,
// W and F), as terminals draw them: two columns each.
struct WideRange {
    char32_t first;
    char32_t last;
};
// Must stay in ascending order without overlaps, because columns_of stops at the first range that
// begins above the character.
constexpr WideRange kWideRanges[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

int columns_of(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    // Has to come before the table: the combining mark U+302A lies inside the wide range 0x2E80 to
    // 0x303E and would otherwise count two columns. U+200B is a format character, not a mark, so
    // it is named by itself.
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || c == 0x200B)
        return 0;
    for (const WideRange& range : kWideRanges) {
        if (c < range.first)
            return 1;
        if (c <= range.last)
            return 2;
    }
    return 1;
}

}  // namespace

int display_width(const QString& text)
{
    int width = 0;
    // UCS-4 joins surrogate pairs, so a character above U+FFFF is measured once.
    for (const char32_t c : text.toUcs4())
        width += columns_of(c);
    return width;
}

QString padded_to_width(const QString& text, int width)
{
    // Text already wider than `width` is returned uncut. "漢字" takes 4 columns, so a width of 6
    // adds two blanks.
    return text + QString(std::max(0, width - display_width(text)), QLatin1Char(' '));
}

}  // namespace tarvex::cli
