// SPDX-License-Identifier: GPL-3.0-or-later
// The values behind the service windows on their own: thresholds and IDs as
// typed, the ID on the wire and back, and the live reports as the radio sends them.

#include <QtTest>

#include "ops/service_operations.h"

using namespace tarvex;

// Checks the conversions with no window, link or simulated radio involved. The text parsers run as
// Qt data-driven tests: a slot ending in _data fills a table, and the slot of the same name runs
// once for each row. The two metatype declarations let those tables carry a status and an optional
// ID as columns. Decoding is checked on payloads built by payload_of, so a test spells out just
// the bytes that matter to it. The tests share no state and can run in any order.
Q_DECLARE_METATYPE(ThresholdText::Status)
Q_DECLARE_METATYPE(std::optional<quint32>)

namespace {

// Builds a payload from its leading bytes. The braces zero the rest, so an empty list gives a
// payload of zeros. The list must fit in the payload, since the loop does not check the index.
ReplyPayload payload_of(std::initializer_list<int> bytes)
{
    ReplyPayload payload{};
    int i = 0;
    for (int b : bytes)
        payload[i++] = qint16(b);
    // Each byte sits in a 16-bit element, so 0xFF is held as 255 and not as -1.
    return payload;
}

}  // namespace

class TestServiceValues : public QObject {
    Q_OBJECT
private slots:
    void threshold_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ThresholdText::Status>("status");
        QTest::addColumn<int>("value");
        using S = ThresholdText::Status;
        QTest::newRow("default") << "42" << S::Ok << 42;
        QTest::newRow("spaces round it") << " 50 " << S::Ok << 50;
        QTest::newRow("leading zeros") << "0099" << S::Ok << 99;
        QTest::newRow("below the scroll bar still fits") << "0" << S::Ok << 0;
        QTest::newRow("top of the byte") << "255" << S::Ok << 255;
        QTest::newRow("past the byte") << "256" << S::OutOfByte << 256;
        QTest::newRow("negative") << "-5" << S::OutOfByte << -5;
        QTest::newRow("minus zero") << "-0" << S::Ok << 0;
        // The number does not fit an int. The row expects a fixed 1000, which is still past the
        // byte, and not a wrapped value that might land between 0 and 255.
        QTest::newRow("many digits") << "123456789012" << S::OutOfByte << 1000;
        QTest::newRow("empty") << "" << S::NotANumber << 0;
        QTest::newRow("letters") << "4a" << S::NotANumber << 0;
        QTest::newRow("decimal") << "42.5" << S::NotANumber << 0;
        // QChar::isDigit accepts these characters too, so a parser relying on it would let them
        // through.
        QTest::newRow("full-width digits") << "４２" << S::NotANumber << 0;
    }
    void threshold_text()
    {
        QFETCH(QString, text);
        QFETCH(ThresholdText::Status, status);
        QFETCH(int, value);
        const ThresholdText parsed = parse_threshold_text(text);
        QCOMPARE(parsed.status, status);
        // Without a number there is no value to rely on; the 0 in those rows only fills the
        // column.
        if (status != ThresholdText::Status::NotANumber)
            QCOMPARE(parsed.value, value);
    }

    // The scroll range is 21 to 99 with both ends included, narrower than the 0 to 255 that
    // parsing accepts. A typed 5 is therefore a valid threshold, yet clamps to 21.
    void threshold_scroll_range()
    {
        QCOMPARE(clamp_threshold_to_scroll(120), 99);
        QCOMPARE(clamp_threshold_to_scroll(5), 21);
        QCOMPARE(clamp_threshold_to_scroll(48), 48);
        QVERIFY(threshold_in_scroll_range(21) && threshold_in_scroll_range(99));
        QVERIFY(!threshold_in_scroll_range(20) && !threshold_in_scroll_range(100));
    }

    void id_text_data()
    {
        QTest::addColumn<QString>("text");
        // An empty optional marks a rejected text, which keeps it apart from the valid ID 0.
        QTest::addColumn<std::optional<quint32>>("id");
        QTest::newRow("zero") << "0" << std::optional<quint32>(0);
        QTest::newRow("example") << "123456789" << std::optional<quint32>(123456789);
        QTest::newRow("largest") << "4294967295" << std::optional<quint32>(4294967295u);
        QTest::newRow("leading zeros") << "0000000042" << std::optional<quint32>(42);
        // Ten digits can still be too many for 32 bits, so a check of the length alone would not
        // do.
        QTest::newRow("one past the largest") << "4294967296" << std::optional<quint32>();
        QTest::newRow("ten nines") << "9999999999" << std::optional<quint32>();
        QTest::newRow("eleven digits") << "12345678901" << std::optional<quint32>();
        QTest::newRow("empty") << "" << std::optional<quint32>();
        QTest::newRow("pasted letters") << "12ab" << std::optional<quint32>();
        // Spaces are not trimmed here, unlike in the threshold text.
        QTest::newRow("pasted with a space") << " 123" << std::optional<quint32>();
        QTest::newRow("sign") << "+5" << std::optional<quint32>();
        QTest::newRow("full-width digits") << "１２３" << std::optional<quint32>();
    }
    void id_text()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<quint32>, id);
        QCOMPARE(parse_id_text(text), id);
    }

    void next_id_wraps_at_the_largest()
    {
        QCOMPARE(next_id(123456789), quint32(123456790));
        QCOMPARE(next_id(4294967294u), quint32(4294967295u));
        QCOMPARE(next_id(4294967295u), quint32(0));
    }

    void id_on_the_wire_and_back()
    {
        // The highest byte goes first: 123456789 is 0x075BCD15.
        QCOMPARE(id_bytes(123456789), (std::array<quint8, 4>{0x07, 0x5B, 0xCD, 0x15}));
        QCOMPARE(id_bytes(40000), (std::array<quint8, 4>{0x00, 0x00, 0x9C, 0x40}));
        // Only the first four bytes make up the ID; the trailing 0x99 must not change it.
        QCOMPARE(id_from_payload(payload_of({0x07, 0x5B, 0xCD, 0x15, 0x99})), quint32(123456789));
        QCOMPARE(id_from_payload(payload_of({0xFF, 0xFF, 0xFF, 0xFF})), quint32(4294967295u));
    }

    void reports()
    {
        // The first byte, 0x01, selects the register report. Then come rssi in one byte, snr and
        // afc in two bytes each, high byte first, and audio in one: 0x007B gives 123.
        const MonitorReport registers = decode_report(payload_of({0x01, 0x3C, 0x00, 0x12, 0x00, 0x7B, 0x05}));
        const auto* r = std::get_if<RegisterReport>(&registers);
        QVERIFY(r);
        QCOMPARE(r->rssi, 60);
        QCOMPARE(r->snr, 18);
        QCOMPARE(r->afc, 123);
        QCOMPARE(r->audio, 5);

        // Type 0x02 is the battery report: a charging byte, then a two-byte reading, here 0x0320
        // or 800.
        const MonitorReport charging = decode_report(payload_of({0x02, 0x01, 0x03, 0x20}));
        QVERIFY(std::get_if<BatteryReport>(&charging));
        QCOMPARE(std::get<BatteryReport>(charging).charging, true);
        QCOMPARE(std::get<BatteryReport>(charging).ad, 800);
        const MonitorReport off_charger = decode_report(payload_of({0x02, 0x00, 0x03, 0x20}));
        QCOMPARE(std::get<BatteryReport>(off_charger).charging, false);
        // Only 1 means charging.
        QCOMPARE(std::get<BatteryReport>(decode_report(payload_of({0x02, 0x02}))).charging, false);

        QVERIFY(std::holds_alternative<std::monostate>(decode_report(payload_of({0x03, 0x3C}))));
        // An empty list leaves the type byte at 0, which is neither report.
        QVERIFY(std::holds_alternative<std::monostate>(decode_report(payload_of({}))));
    }

    void two_byte_values_with_the_high_bit_are_unsigned()
    {
        // Bytes 0x80 and 0x00 join to 32768; kept in a signed 16-bit value they would come out as
        // -32768.
        const MonitorReport registers = decode_report(payload_of({0x01, 0xFF, 0x80, 0x00, 0xFF, 0xFF, 0xFF}));
        const auto& r = std::get<RegisterReport>(registers);
        QCOMPARE(r.rssi, 255);
        QCOMPARE(r.snr, 32768);
        QCOMPARE(r.afc, 65535);
        QCOMPARE(r.audio, 255);
        QCOMPARE(std::get<BatteryReport>(decode_report(payload_of({0x02, 0x00, 0xFF, 0xFE}))).ad, 65534);
    }
};

QTEST_GUILESS_MAIN(TestServiceValues)
#include "tst_service_values.moc"
