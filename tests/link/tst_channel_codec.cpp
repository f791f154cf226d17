// SPDX-License-Identifier: GPL-3.0-or-later
// A channel row as its "W" frame and a channel reply back as a row.

#include <QTest>

#include "link/channel_codec.h"
#include "link/frames.h"
#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// The tests that use code positions above 160 start from this plan: the Professional list runs to
// position 265, while a name unknown to the default plan goes out as 100. The model text is set
// before switch_model(), which takes no argument and has to find the choice in the settings.
ChannelPlan professional_plan()
{
    ChannelPlan plan;
    plan.settings.model = QStringLiteral("2:Professional");
    plan.switch_model();
    return plan;
}

// Row 0 of `plan` with the given frequencies and raster flags, as a built "W" frame.
LinkState frame_of(ChannelPlan& plan, const QString& rx, qint16 rx_flag, const QString& tx,
                   qint16 tx_flag)
{
    // The caller's own plan is changed, not a copy: both frequencies and both raster flags of row
    // 0 are overwritten on each call, while the codes stay. A test therefore sets its codes before
    // calling.
    ChannelRow& row = plan.rows[0];
    row.rx_freq = rx;
    row.tx_freq = tx;
    row.rx_step_flag = rx_flag;
    row.tx_step_flag = tx_flag;
    LinkState state;
    state.channel_in_hand = 0;
    build_channel_frame(state, plan);
    return state;
}

// Fills the payload from element 0, and elements past the list keep their earlier values. The
// elements are qint16, so a byte such as 0x9A arrives as 154 and not as a negative char.
void set_payload(LinkState& state, std::initializer_list<int> bytes)
{
    int i = 0;
    for (int b : bytes)
        state.rx_payload[i++] = qint16(b);
}

}  // namespace

// The tests take the codec in both directions: build_channel_frame() is checked element by element
// in tx_frame, and decode_channel() is fed hand-made payloads. Both work on the row chosen by
// channel_in_hand. The record is the same seven elements each way: two step counts with the high
// byte first, the Rx and Tx codes, then the flags. It starts at element 4 of a frame, but at
// element 0 of a payload.
class TstChannelCodec : public QObject {
    Q_OBJECT
private slots:
    void worked_example()
    {
        ChannelPlan plan = professional_plan();
        // Position 170 is above 160, so it goes out as 170 - 105 = 65 (0x41) with the Rx polarity
        // bit set.
        plan.rows[3].rx_code = plan.codes.name_at(170);
        plan.rows[3].bandwidth = QStringLiteral("wide");
        LinkState state;
        state.channel_in_hand = 3;
        state.frame_index = 3;
        plan.rows[3].rx_freq = QStringLiteral("458.5625");
        plan.rows[3].rx_step_flag = 1;
        plan.rows[3].tx_freq = QStringLiteral("445.000");
        plan.rows[3].tx_step_flag = 0;
        build_channel_frame(state, plan);

        // Four header bytes, seven of the record and the checksum.
        QCOMPARE(state.tx_len, 12);
        // 57 09 03 00 | 24 9A | 23 28 | 65 | OFF=0 | 1 + 4 + 8 | sum
        QByteArray expected = QByteArray::fromHex("57090300249A2328410000");
        // The hex text leaves 00 for the flags, filled in here before summing: 1 for Rx on 6.25
        // kHz, 4 for wide, 8 for the Rx polarity. Tx is on 5 kHz and its code is OFF, so neither
        // adds a bit.
        expected[10] = char(1 + 4 + 8);
        int sum = 0;
        for (char c : expected)
            sum += quint8(c);
        // The checksum covers the header too: the eleven bytes add up to 442, and 442 % 256 = 186
        // (0xBA).
        expected.append(char(sum % 256));
        QCOMPARE(frame_bytes(state).toHex(' '), expected.toHex(' '));

        // And back: 65 with the polarity bit is position 170 again.
        LinkState reply;
        reply.channel_in_hand = 3;
        set_payload(reply, {0x24, 0x9A, 0x23, 0x28, 65, 0, 1 + 4 + 8});
        // A fresh plan, so the values compared below come from the payload. It has to be
        // Professional again, because the decoder turns position 170 into a name through this
        // plan's own list.
        ChannelPlan read = professional_plan();
        decode_channel(reply, read);
        QCOMPARE(read.rows[3].rx_freq, QStringLiteral("458.56250"));
        QCOMPARE(read.rows[3].tx_freq, QStringLiteral("445.00000"));
        QCOMPARE(read.rows[3].rx_code, plan.codes.name_at(170));
        QCOMPARE(read.rows[3].tx_code, QStringLiteral("OFF"));
        QCOMPARE(read.rows[3].bandwidth, QStringLiteral("wide"));
    }

    // The count is (MHz - 400) / step, split into high and low byte. For 401.6 on 6.25 kHz that is
    // 1.6 / 0.00625 = 256, hence 01 00. The largest is 163.835 / 0.005 = 32767, or 7F FF.
    void step_counts_data()
    {
        QTest::addColumn<QString>("mhz");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::newRow("255 steps") << "401.275" << 0 << 0x00 << 0xFF;
        QTest::newRow("256 steps of 5 kHz") << "401.28" << 0 << 0x01 << 0x00;
        QTest::newRow("256 steps of 6.25 kHz") << "401.6" << 1 << 0x01 << 0x00;
        QTest::newRow("9370") << "458.5625" << 1 << 0x24 << 0x9A;
        // 11712.5 steps: halves go to the even neighbour.
        QTest::newRow("halves to even") << "458.5625" << 0 << 0x2D << 0xC0;
        QTest::newRow("band base") << "400" << 1 << 0x00 << 0x00;
        QTest::newRow("largest count") << "563.835" << 0 << 0x7F << 0xFF;
    }
    void step_counts()
    {
        QFETCH(QString, mhz);
        QFETCH(int, flag);
        QFETCH(int, high);
        QFETCH(int, low);
        ChannelPlan plan;
        const LinkState state = frame_of(plan, mhz, qint16(flag), QStringLiteral("450"), 0);
        QCOMPARE(int(state.tx_frame[4]), high);
        QCOMPARE(int(state.tx_frame[5]), low);
        // The masked bit can be compared with the flag itself because kRxFine is bit 0.
        QCOMPARE(int(state.tx_frame[10] & channel_flag::kRxFine), flag);
    }

    // The rows sit on both sides of the fold: positions up to 160 travel unchanged, higher ones
    // lose 105 and set the polarity bit. Wire values 56 to 160 thus stand for two positions each,
    // and only the bit tells them apart.
    void code_positions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("inverted");
        QTest::newRow("OFF") << 0 << 0 << false;
        QTest::newRow("160 as it is") << 160 << 160 << false;
        QTest::newRow("161 folds to 56") << 161 << 56 << true;
        QTest::newRow("265 folds to 160") << 265 << 160 << true;
    }
    void code_positions()
    {
        QFETCH(int, position);
        QFETCH(int, wire);
        QFETCH(bool, inverted);
        ChannelPlan plan = professional_plan();
        plan.rows[0].rx_code = plan.codes.name_at(position);
        plan.rows[0].tx_code = plan.codes.name_at(position);
        const LinkState state = frame_of(plan, QStringLiteral("450"), 0, QStringLiteral("450"), 0);
        QCOMPARE(int(state.tx_frame[8]), wire);
        QCOMPARE(int(state.tx_frame[9]), wire);
        QCOMPARE(bool(state.tx_frame[10] & channel_flag::kRxInverted), inverted);
        QCOMPARE(bool(state.tx_frame[10] & channel_flag::kTxInverted), inverted);
    }

    // A name not in the list goes as the list's length: 100 for Normal, and
    // 266 for Professional, which folds to 161 with the polarity bit.
    void unknown_code_goes_as_list_length()
    {
        ChannelPlan normal;
        normal.rows[0].rx_code = QStringLiteral("D999");
        // 100 is below the fold, so it goes out as it is.
        QCOMPARE(int(frame_of(normal, "450", 0, "450", 0).tx_frame[8]), 100);

        ChannelPlan pro = professional_plan();
        pro.rows[0].rx_code = QStringLiteral("d023");   // case matters
        const LinkState state = frame_of(pro, "450", 0, "450", 0);
        QCOMPARE(int(state.tx_frame[8]), 161);
        QVERIFY(state.tx_frame[10] & channel_flag::kRxInverted);
    }

    void unusable_frequency_text_raises()
    {
        ChannelPlan plan;
        QVERIFY_THROWS_EXCEPTION(CodecError, frame_of(plan, "abc", 0, "450", 0));
        QVERIFY_THROWS_EXCEPTION(CodecError, frame_of(plan, "450", 0, "", 0));
        // (999 - 400) / 0.005 = 119800 is beyond the largest count of 32767, so the builder throws
        // instead of cutting it to 16 bits.
        QVERIFY_THROWS_EXCEPTION(CodecError, frame_of(plan, "450", 0, "999", 0));  // 119800 steps
    }

    // A frequency below the band base: the builder stores the negative count
    // whole in the low element, which cannot travel (the write refuses it first).
    void below_band_base_cannot_travel()
    {
        ChannelPlan plan;
        const LinkState state = frame_of(plan, "450", 0, "399.995", 0);
        QCOMPARE(int(state.tx_frame[6]), 0);
        // (399.995 - 400) / 0.005 = -1. The frame element can hold it, a byte on the wire cannot,
        // which is why frame_fits_wire() answers false.
        QCOMPARE(int(state.tx_frame[7]), -1);
        QVERIFY(!frame_fits_wire(state));
    }

    // The upper limit is one of step count, not of the band: 563.835 is 32767 steps of 5 kHz and
    // passes, 563.840 is 32768 and does not.
    void frequency_faults_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<int>("fault");
        QTest::newRow("in band") << "450" << "462.5625" << int(FrequencyFault::None);
        QTest::newRow("Tx below 400") << "450" << "399.995" << int(FrequencyFault::Tx);
        QTest::newRow("Tx far above the band") << "450" << "563.840" << int(FrequencyFault::Tx);
        QTest::newRow("largest count fits") << "450" << "563.835" << int(FrequencyFault::None);
        QTest::newRow("Rx below 400") << "399" << "450" << int(FrequencyFault::Rx);
        QTest::newRow("not a number is not judged here") << "450" << "x" << int(FrequencyFault::None);
    }
    void frequency_faults()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, fault);
        ChannelPlan plan;
        plan.rows[6].rx_freq = rx;
        plan.rows[6].tx_freq = tx;
        // The flags are pinned to 5 kHz because the limit depends on the raster: 563.840 would be
        // only about 26214 steps of 6.25 kHz.
        plan.rows[6].rx_step_flag = 0;
        plan.rows[6].tx_step_flag = 0;
        QCOMPARE(int(channel_frequency_fault(plan, 6)), fault);
    }

    // In 0x07, bit 0 puts Rx on 6.25 kHz, bit 1 does so for Tx, and bit 2 means wide. 256 steps
    // then give 400 + 1.6 MHz, against 400 + 1.28 MHz on 5 kHz.
    void decode_flags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("bandwidth");
        // Counts 0x0100 and 0x0200: 256 and 512 steps.
        QTest::newRow("0x07: 6.25 kHz both, wide") << 0x07 << "401.60000" << "403.20000" << "wide";
        QTest::newRow("0x00: 5 kHz both, narrow") << 0x00 << "401.28000" << "402.56000" << "narrow";
    }
    void decode_flags()
    {
        QFETCH(int, flags);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, bandwidth);
        ChannelPlan plan;
        LinkState state;
        state.channel_in_hand = 24;
        set_payload(state, {0x01, 0x00, 0x02, 0x00, 0, 0, flags});
        decode_channel(state, plan);
        QCOMPARE(plan.rows[24].rx_freq, rx);
        QCOMPARE(plan.rows[24].tx_freq, tx);
        QCOMPARE(plan.rows[24].bandwidth, bandwidth);
    }

    void decode_edge_counts()
    {
        ChannelPlan plan;
        LinkState state;
        // Flags 0x03 select 6.25 kHz for both, and a count of zero is still the band base.
        set_payload(state, {0, 0, 0, 0, 0, 0, 0x03});
        decode_channel(state, plan);
        QCOMPARE(plan.rows[0].rx_freq, QStringLiteral("400.00000"));
        QCOMPARE(plan.rows[0].tx_freq, QStringLiteral("400.00000"));

        // Counts above 32767 read unsigned: what the radio holds, never a wrapped negative.
        set_payload(state, {0xFF, 0xFF, 0x80, 0x00, 0, 0, 0x00});
        // Read as signed, 0xFFFF would be -1 step and give 399.995 MHz.
        decode_channel(state, plan);
        QCOMPARE(plan.rows[0].rx_freq, QStringLiteral("727.67500"));   // 65535 x 5 kHz
        QCOMPARE(plan.rows[0].tx_freq, QStringLiteral("563.84000"));   // 32768 x 5 kHz
    }

    // The polarity bit unfolds the code in rx_payload itself: decoding the same
    // payload twice unfolds it twice (and a position past the list reads empty).
    void polarity_unfolds_in_place()
    {
        ChannelPlan plan = professional_plan();
        LinkState state;
        // Unfolding adds 105: 56 becomes 161 and 160 becomes 265, the last position of the list.
        set_payload(state, {0, 0, 0, 0, 56, 160, channel_flag::kRxInverted | channel_flag::kTxInverted});
        decode_channel(state, plan);
        QCOMPARE(state.rx_payload[4], qint16(161));
        QCOMPARE(state.rx_payload[5], qint16(265));
        QCOMPARE(plan.rows[0].rx_code, plan.codes.name_at(161));
        QCOMPARE(plan.rows[0].tx_code, plan.codes.name_at(265));
        // The polarity bit is still set, so 161 becomes 266, one past the list. A payload must be
        // filled afresh before it is decoded again.
        decode_channel(state, plan);
        QCOMPARE(state.rx_payload[4], qint16(266));
        QCOMPARE(plan.rows[0].rx_code, QString());
    }

    // Every row of the default plan and every code of both lists survive the
    // round trip frame -> payload -> row.
    void round_trip_of_every_code()
    {
        for (const char* model : {"1:Normal", "2:Professional"}) {
            ChannelPlan plan;
            plan.settings.model = QString::fromLatin1(model);
            plan.switch_model();
            for (int position = 0; position < plan.codes.offered_count(); ++position) {
                plan.rows[0].rx_code = plan.codes.name_at(position);
                // Tx walks the list from the other end, so position 0 on Rx is paired with the
                // last one on Tx.
                plan.rows[0].tx_code = plan.codes.name_at(plan.codes.offered_count() - 1 - position);
                // Both frequencies lie exactly on the 6.25 kHz raster (10010 and 10834 steps), so
                // they come back unrounded. On 5 kHz, 462.5625 would be 12512.5 steps.
                const LinkState frame = frame_of(plan, "462.5625", 1, "467.7125", 1);
                LinkState reply;
                for (int i = 0; i < kChannelRecordLength; ++i)
                    reply.rx_payload[i] = frame.tx_frame[4 + i];
                ChannelPlan read = plan;
                // The copy keeps the model's code list for the decoder, while the blank row makes
                // sure the values compared were decoded and not copied.
                read.rows[0] = ChannelRow();
                decode_channel(reply, read);
                QCOMPARE(read.rows[0].rx_code, plan.rows[0].rx_code);
                QCOMPARE(read.rows[0].tx_code, plan.rows[0].tx_code);
                QCOMPARE(read.rows[0].rx_freq, QStringLiteral("462.56250"));
                QCOMPARE(read.rows[0].tx_freq, QStringLiteral("467.71250"));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstChannelCodec)
#include "tst_channel_codec.moc"
