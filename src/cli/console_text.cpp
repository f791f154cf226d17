// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/console_text.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <qt_windows.h>
#endif

namespace tarvex::cli {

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
    errno = 0;
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    const bool ok = std::fflush(stream) == 0 && written == size_t(bytes.size()) && !std::ferror(stream);
    if (!ok && stream == stdout && s_stdout_error == 0)
        s_stdout_error = errno != 0 ? errno : EIO;
    return ok;
}

bool standard_output_intact(QString* reason)
{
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
        const QChar::Category category = c.category();
        const bool acts_on_terminal = category == QChar::Other_Control || category == QChar::Other_Format
                                   || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
        if (!acts_on_terminal) {
            shown += c;
            continue;
        }
        const bool one_byte = c.unicode() <= 0xFF;
        shown += one_byte ? QStringLiteral("\\x") : QStringLiteral("\\u");
        shown += QString::number(c.unicode(), 16).toUpper().rightJustified(one_byte ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

}  // namespace tarvex::cli
