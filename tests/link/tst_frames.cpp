// Frame layout, checksum, every request builder, and how elements become
// bytes on the wire.

#include <QTest>

#include "link/frames.h"
#include "link/wire_bytes.h"

using namespace tarvex;

// Checks how requests are laid out and how their 16-bit elements become bytes. Each builder fills
// tx_frame and tx_len in a LinkState with a command, a payload length, the payload and a checksum;
// wire_bytes() then turns the first tx_len elements into what is sent. The request table stores
// builders as std::function values, and this declaration lets Qt's metatype system carry them in a
// test column. Further tests cover stale buffer contents, hex digit texts and elements that don't
// fit in a byte.
Q_DECLARE_METATYPE(std::function<void(LinkState&)>)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Narrows each element to its low byte, with none of the replacement wire_bytes() does. Comparing
// both with the expected frame separates a builder error from an error in the wire conversion.
QByteArray built(const LinkState& state)
{
    QByteArray bytes;
    for (int i = 0; i < state.tx_len; ++i)
        bytes.append(char(state.tx_frame[i]));
    return bytes;
}

}  // namespace

class TstFrames : public QObject {
    Q_OBJECT
private slots:
    void requests_data()
    {
        using Builder = std::function<void(LinkState&)>;
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("frame");

        QTest::newRow("E ends a write") << Builder(build_end_frame) << hex("450045");
        QTest::newRow("S asks for the settings") << Builder(build_settings_request) << hex("53030000045A");
        // build_channel_request() takes the channel from frame_index, so that is set first. 24
        // appears as 0x18, and the checksum is 0x52 + 3 + 0x18 + 0 + 5 = 0x72.
        QTest::newRow("R for channel 24") << Builder([](LinkState& s) {
            s.frame_index = 24;
            build_channel_request(s);
        }) << hex("520318000572");
        QTest::newRow("T reads the thresholds") << Builder(build_threshold_read_frame) << hex("54030000075E");
        // The two arguments land side by side in the order given, 42 as 2A and 40 as 28. All
        // elements before the checksum add up to 563, and 563 - 512 = 51 = 0x33.
        QTest::newRow("Y writes 42 and 40") << Builder([](LinkState& s) {
            build_threshold_write_frame(s, 42, 40);
        }) << hex("5908000080802A28800033");
        QTest::newRow("U 1 starts the registers") << Builder([](LinkState& s) { build_monitor_frame(s, 1); })
                                                  << hex("55010157");
        QTest::newRow("U 2 starts the battery") << Builder([](LinkState& s) { build_monitor_frame(s, 2); })
                                                << hex("55010258");
        QTest::newRow("U 0 stops") << Builder([](LinkState& s) { build_monitor_frame(s, 0); }) << hex("55010056");
        // The ID goes as four bytes, high byte first: 123456789 is 0x075BCD15. A small ID keeps
        // its leading zero bytes.
        QTest::newRow("Z ID 123456789") << Builder([](LinkState& s) { build_id_write_frame(s, 123456789u); })
                                        << hex("5A04075BCD15A2");
        QTest::newRow("Z ID 0") << Builder([](LinkState& s) { build_id_write_frame(s, 0u); })
                                << hex("5A04000000005E");
        QTest::newRow("Z ID 40000") << Builder([](LinkState& s) { build_id_write_frame(s, 40000u); })
                                    << hex("5A0400009C403A");
        QTest::newRow("Z largest ID") << Builder([](LinkState& s) { build_id_write_frame(s, 4294967295u); })
                                      << hex("5A04FFFFFFFF5A");
        QTest::newRow("[ reads the ID") << Builder(build_id_read_frame) << hex("5B030000005E");
    }
    void requests()
    {
        // The type is spelled out because the Builder alias is local to requests_data(). It has to
        // be the same type as the column's, or the fetch fails.
        QFETCH(std::function<void(LinkState&)>, build);
        QFETCH(QByteArray, frame);
        LinkState state;
        build(state);
        QCOMPARE(state.tx_len, frame.size());
        QCOMPARE(built(state).toHex(' '), frame.toHex(' '));
        QCOMPARE(wire_bytes(state).toHex(' '), frame.toHex(' '));
    }

    // A builder overwrites only what its frame uses; older bytes past tx_len stay
    // and never go out.
    void shorter_frame_leaves_the_rest_of_the_buffer()
    {
        LinkState state;
        // The longer frame goes first, so its 0x80 in element 4 is still there after the
        // three-element end frame is built.
        build_threshold_write_frame(state, 42, 40);
        build_end_frame(state);
        QCOMPARE(state.tx_len, 3);
        QCOMPARE(state.tx_frame[4], qint16(0x80));
        QCOMPARE(wire_bytes(state), hex("450045"));
    }

    void checksum_wraps_modulo_256()
    {
        // The checksum covers the command and the length as well as the payload. With four payload
        // elements it lands at index 6.
        LinkState state;
        put_frame(state, 0x5A, {0xFF, 0xFF, 0xFF, 0xFF});
        // 0x5A + 4 + 4 * 0xFF = 0x45A
        QCOMPARE(state.tx_frame[6], qint16(0x5A));
    }

    // The cases cover both letter cases and texts that are not a single digit. Those outside the
    // ranges give 0, the same result as "0", so a caller can't tell bad text from a real zero.
    void hex_digit_value_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("digit") << "7" << 7;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("upper") << "C" << 12;
        QTest::newRow("lower") << "c" << 12;
        QTest::newRow("F") << "F" << 15;
        QTest::newRow("beyond f") << "G" << 0;
        QTest::newRow("empty") << "" << 0;
        // The whole string is compared: "9A" sorts after "9" and before "A".
        QTest::newRow("9A") << "9A" << 0;
        QTest::newRow("70 lies between 0 and 9") << "70" << 7;
        QTest::newRow("B7 lies between A and F") << "B7" << 11;
    }
    void hex_digit_value()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        // The namespace is needed because this slot has the same name and would hide the function
        // under test.
        QCOMPARE(int(tarvex::hex_digit_value(text)), value);
    }

    void element_hex_texts()
    {
        QCOMPARE(element_hex_text(0), QStringLiteral("0"));
        QCOMPARE(element_hex_text(0x0A), QStringLiteral("A"));
        QCOMPARE(element_hex_text(255), QStringLiteral("FF"));
        QCOMPARE(element_hex_text(256), QStringLiteral("100"));
        // A negative element shows its 16-bit two's complement pattern, so -1 gives four digits,
        // while small values get no leading zeros.
        QCOMPARE(element_hex_text(-1), QStringLiteral("FFFF"));
    }

    // Every byte value travels as itself; an element outside 0..255 repeats the
    // byte before it (0 at the start), and the checksum is not recomputed.
    void wire_bytes_of_every_byte_value()
    {
        // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the
        // loop. 0x33 stands in for the previous byte and must not show up in place of another
        // value.
        for (int v = 0; v <= 255; ++v)
            QCOMPARE(int(wire_byte(qint16(v), 0x33)), v);
    }
    void wire_bytes_repeat_for_elements_outside_a_byte_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("element");
        QTest::addColumn<QByteArray>("wire");
        // Frame 57 09 00 00 | 00 05 ... with element 5 replaced.
        QTest::newRow("300 after 00") << 5 << 300 << hex("570900000000");
        QTest::newRow("negative after 00") << 5 << -7 << hex("570900000000");
        // Keeping just the low byte of 256 would give 00 here; the expected 09 shows that the
        // previous byte is repeated.
        QTest::newRow("256 after 09") << 2 << 256 << hex("570909000005");
        QTest::newRow("first element") << 0 << 0x1234 << hex("000900000005");
    }
    void wire_bytes_repeat_for_elements_outside_a_byte()
    {
        QFETCH(int, position);
        QFETCH(int, element);
        QFETCH(QByteArray, wire);
        LinkState state;
        // Six elements set by hand, with no checksum, so one of them can be replaced without going
        // through a builder.
        const qint16 frame[] = {0x57, 9, 0, 0, 0, 5};
        std::copy(std::begin(frame), std::end(frame), state.tx_frame.begin());
        state.tx_frame[position] = qint16(element);
        state.tx_len = 6;
        QCOMPARE(wire_bytes(state).toHex(' '), wire.toHex(' '));
        // wire_bytes() still returns a full-length result for such a frame, so frame_fits_wire()
        // is what reveals that an element was replaced.
        QVERIFY(!frame_fits_wire(state));
    }
};

QTEST_GUILESS_MAIN(TstFrames)
#include "tst_frames.moc"
