// Text forms of plan numbers. Everything here reads and writes "." as the
// decimal point whatever the user's locale, so a plan typed on one machine
// means the same on every other.

#include "plan/channel_plan.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace tarvex {
namespace {

constexpr int kCanonicalDecimals = 5;
constexpr int kCanonicalIntegerDigits = 3;

// Adds one to a string of decimal digits, growing it when the carry runs out.
void increment_digits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> parse_number(const QString& text)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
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
    // as the user would expect.
    char buffer[1100];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(mhz),
                                       std::chars_format::fixed);
    const std::string shortest(buffer, written.ptr);
    const auto point = shortest.find('.');
    std::string integer = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);
    fraction.resize(kCanonicalDecimals + 1, '0');
    const bool round_up = fraction[kCanonicalDecimals] >= '5';
    fraction.resize(kCanonicalDecimals);

    std::string digits = integer + fraction;
    if (round_up)
        increment_digits(digits);
    integer = digits.substr(0, digits.size() - kCanonicalDecimals);
    fraction = digits.substr(digits.size() - kCanonicalDecimals);
    if (integer.size() < kCanonicalIntegerDigits)
        integer.insert(0, kCanonicalIntegerDigits - integer.size(), '0');

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    const std::string sign = (mhz < 0 && !zero) ? "-" : "";
    return QString::fromLatin1(sign + integer + '.' + fraction);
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
