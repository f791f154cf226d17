// SPDX-License-Identifier: GPL-3.0-or-later
// Text forms of plan numbers, checked under a locale whose decimal point is a
// comma so that nothing leans on the user's locale.

#include <QLocale>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

#include "plan/channel_plan.h"

using namespace tarvex;

// Checks the conversions between numbers and text: strict reading, lenient reading of a leading
// number, plain decimal output and the canonical frequency form. Before the first test the
// process-wide default locale is switched to German, and it stays so for all of them. Most tests
// are tables of input and expected text. Strict reading is also compared with Qt's C locale as the
// reference, and the direct formatting of a number with the two-step way through its decimal text,
// over wide ranges of input.
class TextForms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before all others. In German the point groups digits, so code that
    // used the default locale would read "450.125" as 450125.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void canonical_frequency_of_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("five decimals") << "450.125" << "450.12500";
        // The integer part is filled to at least three digits, and the minus sign is not counted
        // among them: -9.5 becomes -009.50000.
        QTest::newRow("zero-padded integer part") << "9.5" << "009.50000";
        QTest::newRow("zero") << "0" << "000.00000";
        // Text that cannot be read comes back unchanged, so formatting never destroys what was
        // typed.
        QTest::newRow("empty stays empty") << "" << "";
        QTest::newRow("not a number stays") << "abc" << "abc";
        QTest::newRow("double point stays") << "4..5" << "4..5";
        QTest::newRow("comma is no decimal point") << "450,125" << "450,125";
        QTest::newRow("already canonical") << "462.56250" << "462.56250";
        QTest::newRow("tie in sixth decimal goes up") << "450.123455" << "450.12346";
        QTest::newRow("below tie goes down") << "450.1234549" << "450.12345";
        QTest::newRow("carry into integer part") << "999.999995" << "1000.00000";
        // The padding has to follow the rounding: 9.999995 first becomes 10.00000 and then gets
        // one zero, not two.
        QTest::newRow("carry into a padded integer part") << "9.999995" << "010.00000";
        QTest::newRow("large number keeps every digit") << "1e22" << "10000000000000000000000.00000";
        QTest::newRow("negative") << "-9.5" << "-009.50000";
        QTest::newRow("negative tie away from zero") << "-1.000005" << "-001.00001";
        // The sign is decided after rounding, otherwise this would come out as -000.00000.
        QTest::newRow("negative rounding to zero has no sign") << "-0.000001" << "000.00000";
        QTest::newRow("blanks around") << " 450.1 " << "450.10000";
        QTest::newRow("exponent") << "4.5e2" << "450.00000";
    }
    void canonical_frequency_of_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QCOMPARE(canonical_frequency(text), canonical);
    }

    void parse_number_uses_point_whatever_the_locale()
    {
        QCOMPARE(parse_number(QStringLiteral("462.5625")), std::optional<double>(462.5625));
        QCOMPARE(parse_number(QStringLiteral("462,5625")), std::nullopt);
        // The C locale also knows the comma as a group separator and could read this as 1000; it
        // must be refused.
        QCOMPARE(parse_number(QStringLiteral("1,000")), std::nullopt);
        QCOMPARE(parse_number(QString()), std::nullopt);
        QCOMPARE(parse_number(QStringLiteral("inf")), std::nullopt);
        QCOMPARE(parse_number(QStringLiteral("nan")), std::nullopt);
        // Too large for a double. Like inf and nan it gives nothing, so a value that is returned
        // is finite.
        QCOMPARE(parse_number(QStringLiteral("1e999")), std::nullopt);
    }

    // Plain decimals are read without QLocale, and texts with characters no
    // number holds are refused without it; both must come out exactly as the
    // C locale reads them (a finite number or nothing).
    void parse_number_reads_as_the_c_locale_data()
    {
        QTest::addColumn<QString>("text");
        // Several of these need careful rounding: 9007199254740993 is 2^53 + 1, which no double
        // holds, and must become 9007199254740992 just as the locale reads it.
        for (const char* text : {"450.12500", "+.5", "-.125", "5.", "007.250", "-0", "+0.0",
                                 "9007199254740993", "0.1000000000000000055511151231257827",
                                 "12345678901234567890.12345678901", "9007199254740992",
                                 "900719925474099.3", "0.0000000000000000000001",
                                 "0.00000000000000000000001", "462.56250000000001",
                                 "1.7976931348623157", "449.99499999999998", "0.3",
                                 "1E+5", "2.5e-3", "inf", "-Infinity", "nan", "NaN", "1,5",
                                 "4 50", "450.125x", "abc", "0x1p3", "\t450.125\n", "1e",
                                 "\u2212" "450.125" /* minus sign */,
                                 ".", "+", "-", "1.2.3",
                                 "+-1", "1-", "1+1", " 450.125", "450.125\t", "1e5", "0x10",
                                 "\u0664\u0665\u0660" /* Arabic-Indic 450 */})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void parse_number_reads_as_the_c_locale()
    {
        QFETCH(QString, text);
        QLocale c = QLocale::c();
        // Without this option the reference would accept group commas that parse_number refuses.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        // Trimmed because parse_number accepts blanks, tabs and line ends around a number.
        const double expected = c.toDouble(text.trimmed(), &ok);
        const auto value = parse_number(text);
        const bool finite = ok && std::isfinite(expected);   // infinities and NaN are refused
        QCOMPARE(value.has_value(), finite);
        if (finite) {
            // Bit for bit: QCOMPARE on doubles would let the last digit differ.
            QCOMPARE(std::bit_cast<quint64>(*value), std::bit_cast<quint64>(expected));
            // Matters for "-0", which compares equal to 0 although its sign must be kept.
            QCOMPARE(std::signbit(*value), std::signbit(expected));
        }
    }

    // Texts with a character no number holds are refused without the locale:
    // every character of the Basic Multilingual Plane, alone, before, after
    // and inside a number, must be taken or refused as the locale would.
    void every_character_read_as_the_c_locale_reads_it()
    {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        // The counter is wider than 16 bits because a char16_t would wrap from 0xFFFF to 0 and the
        // loop would not end. Surrogates are skipped since one half alone is no character.
        for (char32_t u = 1; u <= 0xFFFF; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF)
                continue;
            const QString x{QChar(char16_t(u))};
            // The last form puts the character where an exponent sign may stand, so "4e-5" is
            // taken while "4e.5" is refused.
            for (const QString& text : {x, QStringLiteral("45") + x, x + QStringLiteral("45"),
                                        QStringLiteral("4") + x + QStringLiteral("5"),
                                        QStringLiteral("4e") + x + QStringLiteral("5")}) {
                bool ok = false;
                const double expected = c.toDouble(text.trimmed(), &ok);
                // Only taking or refusing is compared here; the values are checked bit for bit in
                // the test above.
                if (parse_number(text).has_value() != (ok && std::isfinite(expected)))
                    QFAIL(qPrintable(QStringLiteral("U+%1 in \"%2\"")
                                         .arg(uint(u), 4, 16, QLatin1Char('0'))
                                         .arg(text)));
            }
        }
    }

    // The read's shortcut gives what the long way gives: every step count the
    // radio can send on both rasters, and numbers far outside them.
    void canonical_frequency_of_plain_decimal_is_the_long_way()
    {
        // QFAIL returns from the lambda only, so the loops go on with the next number. Since texts
        // are compared, NaN can be checked like any other value.
        const auto check = [](double mhz) {
            // The qualifier is needed: inside this class plain_decimal alone names the test slot,
            // which hides the function.
            const QString expected = canonical_frequency(tarvex::plain_decimal(mhz));
            if (canonical_frequency_of_plain_decimal(mhz) != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                     .arg(mhz, 0, 'g', 17)
                                     .arg(canonical_frequency_of_plain_decimal(mhz), expected)));
        };
        for (const double step_khz : {6.25, 5.0}) {
            // 32767 is the largest 16-bit signed count. It reaches 400 + 204.79375 = 604.79375 on
            // the 6.25 kHz raster and 563.835 on the 5 kHz one.
            for (int count = 0; count <= 32767; ++count)
                check(step_khz * count / 1000.0 + 400);
        }
        for (const double mhz : {0.0, -0.0, -450.125, 1e300, -1e-300, 1e-5, 0.000004999999,
                                 123456789012345678.0, 449.999995, 449.9999949999999,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()})
            check(mhz);
    }

    void plain_decimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("preset frequency") << 462.5625 << 15 << "462.5625";
        QTest::newRow("whole number") << 450.0 << 15 << "450";
        // The product is 0.30000000000000004 when written with 17 digits; 15 significant digits
        // remove the tail.
        QTest::newRow("binary noise hidden") << 0.1 * 3 << 15 << "0.3";
        QTest::newRow("small") << 0.005 << 15 << "0.005";
        QTest::newRow("negative") << -0.25 << 15 << "-0.25";
        QTest::newRow("large without exponent") << 1.5e20 << 15 << "150000000000000000000";
        // The float nearest to 449.995 is about 449.994995, and rounding to seven digits brings
        // the intended number back.
        QTest::newRow("seven digits of a single") << double(449.995f) << 7 << "449.995";
        QTest::newRow("zero") << 0.0 << 15 << "0";
        // Where the standard's own forms differ: to_chars in fixed form writes
        // every binary digit of 1e23, and reading the rounded digits back
        // overflows beyond the largest double and turns the smallest one's
        // digits into 5e-324.
        QTest::newRow("1e23 rounded, not its binary digits") << 1e23 << 15 << "1" + QString(23, u'0');
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << 15
                                        << "179769313486232" + QString(294, u'0');
        QTest::newRow("smallest double") << std::numeric_limits<double>::denorm_min() << 15
                                         << "0." + QString(323, u'0') + "494065645841247";
    }
    void plain_decimal()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(tarvex::plain_decimal(value, digits), text);
    }

    // Unlike parse_number, this reading has no failure result: it takes the longest number at the
    // start and gives 0 when there is none. "4..5" is therefore 4 here but nothing there.
    void leading_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "450.00000" << 450.0;
        QTest::newRow("trailing junk") << "45.0x" << 45.0;
        QTest::newRow("second point ends it") << "4..5" << 4.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign and blanks") << "  -12.5" << -12.5;
        QTest::newRow("exponent") << "4.9e2" << 490.0;
        // An exponent letter without digits after it does not belong to the number, so reading
        // ends before it.
        QTest::newRow("bare exponent letter") << "450e" << 450.0;
        QTest::newRow("comma ends it") << "450,5" << 450.0;
        QTest::newRow("second sign") << "+-5" << 0.0;
        QTest::newRow("infinity is no number") << "inf" << 0.0;
        QTest::newRow("point without digits") << ".e5" << 0.0;
        // Beyond a double: only the direction is kept.
        QTest::newRow("huge exponent") << "-1e400" << -HUGE_VAL;
        QTest::newRow("tiny exponent") << "1e-400x" << 0.0;
        QTest::newRow("huge without exponent") << "1" + QString(400, u'0') << HUGE_VAL;
        QTest::newRow("tiny without exponent") << "0." + QString(400, u'0') + "1" << 0.0;
    }
    void leading_number()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(tarvex::leading_number(text), value);
    }
};

// This program has its own main, so the German default locale does not reach the other test
// classes.
QTEST_APPLESS_MAIN(TextForms)
#include "tst_text_forms.moc"
