// SPDX-License-Identifier: GPL-3.0-or-later
// Frame layout, checksum, every request builder, and how elements become
// bytes on the wire.

#include <QTest>

#include "link/frames.h"

using namespace tarvex;

// Checks the frames the link sends as exact bytes, without a port or a radio. Builders fill a
// LinkState's tx_frame and tx_len; the tests read these back element by element and through
// frame_bytes(), and compare both with hex written out by hand. Further tests cover a reused
// buffer, the checksum's wrap and the range check on elements. The declaration below lets a
// builder be stored as a test data column.
Q_DECLARE_METATYPE(std::function<void(LinkState&)>)

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray built(const LinkState& state)
{
    QByteArray bytes;
    // Elements are 16 bits wide and the cast keeps only the low byte, so a value out of range
    // would not show here; frame_fits_wire() is tested for that.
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

        // Each row wraps its function in Builder because the data table accepts only the column's
        // exact type, not a plain function pointer.
        QTest::newRow("E ends a write") << Builder(build_end_frame) << hex("450045");
        QTest::newRow("S asks for the settings") << Builder(build_settings_request) << hex("53030000045A");
        // The channel number comes from frame_index, so it must be set before the builder runs: 24
        // goes out as 0x18, and 0x52 + 3 + 0x18 + 0 + 5 = 0x72 is the checksum.
        QTest::newRow("R for channel 24") << Builder([](LinkState& s) {
            s.frame_index = 24;
            build_channel_request(s);
        }) << hex("520318000572");
        QTest::newRow("T reads the thresholds") << Builder(build_threshold_read_frame) << hex("54030000075E");
        QTest::newRow("Y writes 42 and 40") << Builder([](LinkState& s) {
            build_threshold_write_frame(s, 42, 40);
        }) << hex("5908000080802A28800033");
        QTest::newRow("U 1 starts the registers") << Builder([](LinkState& s) { build_monitor_frame(s, 1); })
                                                  << hex("55010157");
        QTest::newRow("U 2 starts the battery") << Builder([](LinkState& s) { build_monitor_frame(s, 2); })
                                                << hex("55010258");
        QTest::newRow("U 0 stops") << Builder([](LinkState& s) { build_monitor_frame(s, 0); }) << hex("55010056");
        // The ID goes out high byte first: 123456789 is 0x075BCD15, and the sum 0x1A2 leaves A2 as
        // the checksum.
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
        QFETCH(std::function<void(LinkState&)>, build);
        QFETCH(QByteArray, frame);
        LinkState state;
        build(state);
        QCOMPARE(state.tx_len, frame.size());
        QCOMPARE(built(state).toHex(' '), frame.toHex(' '));
        QCOMPARE(frame_bytes(state).toHex(' '), frame.toHex(' '));
    }

    // A builder overwrites only what its frame uses; older bytes past tx_len stay
    // and never go out.
    void shorter_frame_leaves_the_rest_of_the_buffer()
    {
        LinkState state;
        build_threshold_write_frame(state, 42, 40);
        build_end_frame(state);
        QCOMPARE(state.tx_len, 3);
        QCOMPARE(state.tx_frame[4], qint16(0x80));
        QCOMPARE(frame_bytes(state), hex("450045"));
    }

    void checksum_wraps_modulo_256()
    {
        LinkState state;
        // The command is element 0, the length 1, the payload 2 to 5, which puts the checksum at
        // 6.
        put_frame(state, 0x5A, {0xFF, 0xFF, 0xFF, 0xFF});
        // 0x5A + 4 + 4 * 0xFF = 0x45A
        QCOMPARE(state.tx_frame[6], qint16(0x5A));
    }

    // A frame with an element outside 0..255 does not fit the wire: the
    // link refuses it rather than send some other byte in its place.
    void elements_outside_a_byte_do_not_fit_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("element");
        QTest::newRow("256") << 5 << 256;
        QTest::newRow("negative") << 5 << -7;
        QTest::newRow("command element") << 0 << 0x1234;
        QTest::newRow("255 fits") << 5 << 255;
    }
    void elements_outside_a_byte_do_not_fit()
    {
        QFETCH(int, position);
        QFETCH(int, element);
        LinkState state;
        // Every element here fits a byte, so the one replaced below alone decides the result.
        const qint16 frame[] = {0x57, 9, 0, 0, 0, 5};
        std::copy(std::begin(frame), std::end(frame), state.tx_frame.begin());
        state.tx_frame[position] = qint16(element);
        // Set by hand as no builder ran; position 5 is then the last element that counts.
        state.tx_len = 6;
        QCOMPARE(frame_fits_wire(state), element >= 0 && element <= 255);
    }
};

QTEST_GUILESS_MAIN(TstFrames)
#include "tst_frames.moc"
