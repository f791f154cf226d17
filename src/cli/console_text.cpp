#include "cli/console_text.h"

#include <unistd.h>

namespace tarvex::cli {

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

bool write_bytes(std::FILE* stream, const QByteArray& bytes)
{
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == size_t(bytes.size()) && !std::ferror(stream);
}

bool is_terminal(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1;
}

}  // namespace tarvex::cli
