// SPDX-License-Identifier: GPL-3.0-or-later
// Text forms of plan numbers. Everything here reads and writes "." as the
// decimal point whatever the user's locale, so a plan typed on one machine
// means the same on every other.

#include "plan/channel_plan.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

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
template <typename Char>
bool read_plain_decimal(const Char* begin, const Char* end, double& value)
{
    if (begin == end || end - begin > kPlainDecimalLength)
        return false;
    // from_chars takes a minus sign but no plus sign.
    char latin1[kPlainDecimalLength];
    char* out = latin1;
    if (*begin == '-')
        *out++ = '-';
    int digits = 0;
    int points = 0;
    for (const Char* p = begin + (*begin == '-' || *begin == '+' ? 1 : 0); p != end; ++p) {
        const Char c = *p;
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
        *out++ = char(c);
    }
    if (digits == 0 || points > 1)
        return false;
    const auto [stop, error] = std::from_chars(latin1, out, value);
    return error == std::errc() && stop == out;
}

// Room for the canonical text of any finite double, worked on in place: in
// front of the number a carry digit, leading zeros and a sign, behind it the
// point and the decimals it may lack. The shortest fixed text of a double is
// far shorter than the 1100 characters kept for it.
constexpr int kCanonicalFront = kCanonicalIntegerDigits + 1;
constexpr int kCanonicalBack = kCanonicalDecimals + 2;
using CanonicalBuffer = std::array<char, kCanonicalFront + 1100 + kCanonicalBack>;

// The canonical form of a finite number, written into the buffer. It rounds
// the shortest decimal text of the number, not its binary value, so that a
// typed tie in the sixth decimal (450.123455) goes away from zero as the user
// would expect. That is why the rounding is done here on the text:
// std::to_chars with five decimals rounds the binary value, which for
// 450.123455 lies just below the tie, and gives 450.12345 (the text forms'
// test "tie in sixth decimal goes up" holds it to 450.12346).
QLatin1String canonical_text(double mhz, CanonicalBuffer& buffer)
{
    char* const number = buffer.data() + kCanonicalFront;
    char* end = std::to_chars(number, buffer.data() + buffer.size() - kCanonicalBack,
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
    return QLatin1String(begin, end - begin);
}

// True for a text of the canonical shape "ddd.ddddd". Such a text is its own
// canonical form: its eight digits read as the nearest double, whose shortest
// text gives those digits back (a double keeps 15 of them), and the rounding
// to five decimals and the padding to three integer digits leave it as it is.
template <typename Char>
bool has_canonical_shape(const Char* begin, const Char* end)
{
    constexpr qsizetype kPoint = kCanonicalIntegerDigits;
    if (end - begin != kCanonicalIntegerDigits + 1 + kCanonicalDecimals)
        return false;
    for (qsizetype i = 0; i < end - begin; ++i) {
        const Char c = begin[i];
        if (i == kPoint ? c != '.' : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool has_canonical_shape(QStringView text)
{
    return has_canonical_shape(text.utf16(), text.utf16() + text.size());
}

// Room for the plain text of any finite double: a double has at most 309
// digits in front of the point and 324 zeros behind it.
using PlainBuffer = std::array<char, 400>;

// plain_decimal() of a finite number, written into the buffer. The rounding
// to significant digits is std::to_chars's; only the point is placed here.
// The standard has no fixed form rounded to significant digits: to_chars in
// fixed form with no decimals writes every digit of a large binary value
// (1e23 as 99999999999999991611392), and reading the rounded digits back to
// write them shortest fails beyond the largest double and changes them among
// the smallest (the text forms' test "plain_decimal" shows both).
QLatin1String plain_decimal_text(double value, int significant_digits, PlainBuffer& buffer)
{
    if (value == 0.0)
        return QLatin1String("0");
    significant_digits = qBound(1, significant_digits, 17);

    // d.ddde+XX: the significant digits and where the point belongs.
    char scientific[32];
    char* const written = std::to_chars(scientific, scientific + sizeof scientific,
                                        std::fabs(value), std::chars_format::scientific,
                                        significant_digits - 1).ptr;
    const char* const e = std::find(scientific, written, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written, exponent);
    char digits[17];
    int count = 0;
    for (const char* c = scientific; c != e; ++c) {
        if (*c != '.')
            digits[count++] = *c;
    }
    while (digits[count - 1] == '0')   // the first digit of a number not zero is not 0
        --count;

    // Place the decimal point: `before` digits stand in front of it.
    char* const plain = buffer.data();
    char* out = plain;
    if (value < 0)
        *out++ = '-';
    const int before = exponent + 1;
    if (before <= 0) {
        out = std::copy_n("0.", 2, out);
        out = std::fill_n(out, -before, '0');
        out = std::copy_n(digits, count, out);
    } else if (before >= count) {
        out = std::copy_n(digits, count, out);
        out = std::fill_n(out, before - count, '0');
    } else {
        out = std::copy_n(digits, before, out);
        *out++ = '.';
        out = std::copy_n(digits + before, count - before, out);
    }
    return QLatin1String(plain, out - plain);
}

// True for a text (already trimmed) with a character that no finite number in
// the C locale's form holds: anything but the ASCII digits, the point, the
// group separator, the signs (U+2212 too) and the exponent mark. "inf" and
// "nan" read, but are no finite number. Such a text, like most that are no
// number, is refused without asking the locale, which costs microseconds.
bool cannot_be_a_number(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        const bool digit = u >= u'0' && u <= u'9';
        return !digit && u != u'.' && u != u',' && u != u'+' && u != u'-' && u != u'\u2212'
               && u != u'e' && u != u'E';
    });
}

}  // namespace

std::optional<double> parse_number(const QString& text)
{
    // Blanks around a number are no part of it, for the locale as here (a
    // line of a file with LF line ends carries its LF).
    const QStringView trimmed = QStringView(text).trimmed();
    double value = 0.0;
    if (read_plain_decimal(trimmed.utf16(), trimmed.utf16() + trimmed.size(), value))
        return value;
    // Set up once; each call reads through its own (shared) copy.
    static const QLocale c_numbers = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    if (cannot_be_a_number(trimmed))
        return std::nullopt;
    const QLocale c = c_numbers;
    bool ok = false;
    value = c.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double leading_number(const QString& text)
{
    // The longest prefix that reads as a number: blanks, a sign, digits with
    // one point, and an exponent only when digits follow it. Past the blanks
    // and the sign, from_chars reads just such a prefix, as long as it starts
    // with a digit or a point (a second sign, "inf" and "nan" are no number
    // here). Characters beyond Latin-1 become "?", which ends a number.
    const QStringView view(text);
    qsizetype i = 0;
    while (i < view.size() && (view[i] == u' ' || view[i] == u'\t'))
        ++i;
    const bool negative = i < view.size() && view[i] == u'-';
    if (i < view.size() && (view[i] == u'+' || view[i] == u'-'))
        ++i;
    const QByteArray rest = view.mid(i).toLatin1();
    if (rest.isEmpty() || !((rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.'))
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument)   // a point and no digit
        return 0.0;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: only the direction matters
        // here. Without an exponent, a digit other than 0 in front of the
        // point makes it too large.
        const std::string_view number(rest.data(), end - rest.data());
        const auto exponent = number.find_first_of("eE");
        const bool huge = exponent != std::string_view::npos
                              ? number[exponent + 1] != '-'
                              : number.find_first_of("123456789") < number.find('.');
        value = huge ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

QString canonical_frequency(double mhz)
{
    if (!std::isfinite(mhz))
        return QString();
    CanonicalBuffer buffer;
    return QString(canonical_text(mhz, buffer));
}

void make_canonical_frequency(QString& text)
{
    // The refreshes pass every frequency through here again and again; one
    // already in canonical form is left as it is rather than made anew.
    if (text.isEmpty() || has_canonical_shape(text))
        return;
    const auto value = parse_number(text);
    if (!value)
        return;
    CanonicalBuffer buffer;
    const QLatin1String canonical = canonical_text(*value, buffer);
    if (text != canonical)
        text = QString(canonical);
}

QString canonical_frequency(const QString& text)
{
    QString canonical = text;
    make_canonical_frequency(canonical);
    return canonical;
}

QString plain_decimal(double value, int significant_digits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    PlainBuffer buffer;
    return QString(plain_decimal_text(value, significant_digits, buffer));
}

QString canonical_frequency_of_plain_decimal(double mhz)
{
    if (!std::isfinite(mhz))
        return canonical_frequency(plain_decimal(mhz));
    PlainBuffer plain;
    const QLatin1String text = plain_decimal_text(mhz, kPlainDecimalDigits, plain);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    if (has_canonical_shape(begin, end))
        return QString(text);
    double value = 0.0;
    if (!read_plain_decimal(begin, end, value))   // too long for the short way
        return canonical_frequency(QString(text));
    CanonicalBuffer buffer;
    return QString(canonical_text(value, buffer));
}

}  // namespace tarvex
