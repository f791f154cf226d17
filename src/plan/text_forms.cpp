// Text forms of plan numbers. Everything here reads and writes "." as the
// decimal point whatever the user's locale, so a plan typed on one machine
// means the same on every other.

#include "plan/channel_plan.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tarvex {
namespace {

constexpr int kCanonicalDecimals = 5;
constexpr int kCanonicalIntegerDigits = 3;

// Texts up to this length that hold a plain decimal are read without QLocale.
constexpr qsizetype kPlainDecimalLength = 32;

// Reads a plain decimal: an optional sign, digits and at most one point
// ("450.12500", "-5", ".5", "5."). Such a text is read exactly as Qt's C
// locale reads it (both round correctly), only without the locale machinery,
// which costs microseconds per number: the refreshes read every frequency of
// the plan on each change. False for any other text, which the locale reads.
bool read_plain_decimal(const QString& text, double& value)
{
    const qsizetype n = text.size();
    if (n == 0 || n > kPlainDecimalLength)
        return false;
    char latin1[kPlainDecimalLength];
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else if (i > 0 || (c != u'-' && c != u'+'))
            return false;
        latin1[i] = char(c);
    }
    if (digits == 0 || points > 1)
        return false;
    const char* begin = latin1[0] == '+' ? latin1 + 1 : latin1;
    const auto [end, error] = std::from_chars(begin, latin1 + n, value);
    return error == std::errc() && end == latin1 + n;
}

}  // namespace

std::optional<double> parse_number(const QString& text)
{
    double value = 0.0;
    if (read_plain_decimal(text, value))
        return value;
    // Set up once; each call reads through its own (shared) copy.
    static const QLocale c_numbers = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    const QLocale c = c_numbers;
    bool ok = false;
    value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double leading_number(const QString& text)
{
    // Collect the longest prefix that reads as a number: blanks, a sign,
    // digits with one point, and an exponent only when digits follow it.
    std::string prefix;
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool point = false;
    bool digits = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digits = true;
            prefix += char(ch.unicode());
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            prefix += '.';
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (i + 1 < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        std::string exponent = "e";
        int j = i + 1;
        if (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))
            exponent += char(text[j++].unicode());
        bool exponent_digits = false;
        for (; j < n && text[j] >= QLatin1Char('0') && text[j] <= QLatin1Char('9'); ++j) {
            exponent += char(text[j].unicode());
            exponent_digits = true;
        }
        if (exponent_digits)
            prefix += exponent;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: only the direction matters here.
        const auto e = prefix.find('e');
        const bool huge = e != std::string::npos && prefix[e + 1] != '-';
        value = huge ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

QString canonical_frequency(double mhz)
{
    if (!std::isfinite(mhz))
        return QString();
    // Round the shortest decimal text of the number, not its binary value, so
    // that a typed tie in the sixth decimal (450.123455) goes away from zero
    // as the user would expect. The text is worked on in place: room in front
    // of it for a carry digit, leading zeros and a sign, and behind it for the
    // point and the decimals it may lack (the shortest fixed text of a double
    // is far shorter than the buffer).
    constexpr int kFront = kCanonicalIntegerDigits + 1;
    char buffer[kFront + 1100 + kCanonicalDecimals + 2];
    char* const number = buffer + kFront;
    char* end = std::to_chars(number, buffer + sizeof buffer - (kCanonicalDecimals + 2),
                              std::fabs(mhz), std::chars_format::fixed).ptr;
    char* const point = std::find(number, end, '.');
    if (point == end)
        *end++ = '.';
    // One decimal beyond the kept ones decides the rounding.
    while (end - point <= kCanonicalDecimals + 1)
        *end++ = '0';
    const bool round_up = point[kCanonicalDecimals + 1] >= '5';
    end = point + kCanonicalDecimals + 1;

    // Half up: the carry runs leftwards over the point, and past the first
    // digit when every digit was a 9.
    char* begin = number;
    for (char* digit = end - 1; round_up; --digit) {
        if (digit == point)
            continue;
        if (*digit != '9') {
            ++*digit;
            break;
        }
        *digit = '0';
        if (digit == number) {
            *--begin = '1';
            break;
        }
    }
    while (point - begin < kCanonicalIntegerDigits)
        *--begin = '0';
    const bool zero = std::all_of(begin, end, [](char c) { return c == '0' || c == '.'; });
    if (mhz < 0 && !zero)
        *--begin = '-';
    return QString::fromLatin1(begin, end - begin);
}

QString canonical_frequency(const QString& text)
{
    if (text.isEmpty())
        return text;
    const auto value = parse_number(text);
    return value ? canonical_frequency(*value) : text;
}

QString plain_decimal(double value, int significant_digits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");
    significant_digits = qBound(1, significant_digits, 17);

    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::scientific, significant_digits - 1);
    const std::string text(buffer, written.ptr);
    const auto e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    const bool negative = text[0] == '-';

    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < e; ++k) {
        if (text[k] != '.')
            digits += text[k];
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    // Place the decimal point: `before` digits stand in front of it.
    const int before = exponent + 1;
    std::string plain;
    if (before <= 0) {
        plain = "0." + std::string(-before, '0') + digits;
    } else if (before >= int(digits.size())) {
        plain = digits + std::string(before - digits.size(), '0');
    } else {
        plain = digits.substr(0, before) + '.' + digits.substr(before);
    }
    return QString::fromLatin1((negative ? "-" : "") + plain);
}

}  // namespace tarvex
