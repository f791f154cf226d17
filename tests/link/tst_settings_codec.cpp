// SPDX-License-Identifier: GPL-3.0-or-later
// The radio-wide settings as the "X" frame and a settings reply back into the plan.

#include <QTest>

#include "link/frames.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// Stands in for a received settings reply by filling the three payload slots decode_settings
// reads: flags, region, channel count. The qint16 casts narrow silently, so pass values that fit.
void set_payload(LinkState& state, int flags, int region, int channels)
{
    state.rx_payload[0] = qint16(flags);
    state.rx_payload[1] = qint16(region);
    state.rx_payload[2] = qint16(channels);
}

}  // namespace

// Each test uses its own plan and LinkState, so nothing carries over between them. The build tests
// read the outgoing frame from the state; the decode tests put a payload in and read the plan.
class TstSettingsCodec : public QObject {
    Q_OBJECT
private slots:
    void settings_frame_example()
    {
        // Only the channel count is set, so the other bytes of the expected frame pin the defaults
        // of a new plan. The last byte equals the sum of those before it: 0x58 + 0x06 + 0x01 +
        // 0x03 + 0x01 = 0x63.
        ChannelPlan plan;
        plan.channel_count = QStringLiteral("1");
        LinkState state;
        build_settings_frame(state, plan);
        QCOMPARE(frame_bytes(state).toHex(' '), QByteArray::fromHex("580600000103010063").toHex(' '));
    }

    void flags_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("fsk");
        QTest::addColumn<int>("flags");
        // 0xE5 is 0x80 + 0x40 + 0x20 + 0x04 + 0x01. The 0x40 bit is the model, 0x01 is there in
        // every row, and the other three bits belong to the transmit, busy lock and FSK settings.
        QTest::newRow("all set") << "2:Professional" << "Disable" << "ON" << "ON" << 0xE5;
        QTest::newRow("defaults") << "1:Normal" << "Enable" << "OFF" << "OFF" << 0x01;
        // Texts differing only in letter case count as not set, so the flags equal those of the
        // defaults.
        QTest::newRow("exact texts only") << "2:professional" << "disable" << "on" << "On" << 0x01;
    }
    void flags()
    {
        QFETCH(QString, model);
        QFETCH(QString, tx);
        QFETCH(QString, busy);
        QFETCH(QString, fsk);
        QFETCH(int, flags);
        ChannelPlan plan;
        plan.settings.model = model;
        plan.settings.tx_enable = tx;
        plan.settings.busy_lock = busy;
        plan.settings.fsk = fsk;
        LinkState state;
        build_settings_frame(state, plan);
        QCOMPARE(int(state.tx_frame[4]), flags);
    }

    void channel_count_must_be_a_number()
    {
        ChannelPlan plan;
        LinkState state;
        plan.channel_count = QStringLiteral("x");
        QVERIFY_THROWS_EXCEPTION(CodecError, build_settings_frame(state, plan));
        // 40000 is a number but exceeds 32767, the most a qint16 holds, so it is refused just as a
        // text is.
        plan.channel_count = QStringLiteral("40000");
        QVERIFY_THROWS_EXCEPTION(CodecError, build_settings_frame(state, plan));
        // A count that is a number but no byte is built; it cannot travel as it is.
        plan.channel_count = QStringLiteral("300");
        build_settings_frame(state, plan);
        QVERIFY(!frame_fits_wire(state));
    }

    void decode_applies_every_field()
    {
        ChannelPlan plan;
        LinkState state;
        // Bit 0x40 is clear here, which is why the model stays "1:Normal". The region index counts
        // from zero while its text counts from one, so index 1 gives "2:CHINA".
        set_payload(state, 0x80 | 0x04 | 0x20, 1, 12);
        decode_settings(state, plan);
        QCOMPARE(plan.settings.tx_enable, QStringLiteral("Disable"));
        QCOMPARE(plan.settings.busy_lock, QStringLiteral("ON"));
        QCOMPARE(plan.settings.fsk, QStringLiteral("ON"));
        QCOMPARE(plan.settings.region_index, qint16(1));
        QCOMPARE(plan.settings.region_text, QStringLiteral("2:CHINA"));
        QCOMPARE(plan.channel_count, QStringLiteral("12"));
        QCOMPARE(plan.settings.model, QStringLiteral("1:Normal"));

        // The same plan is decoded into again: cleared bits must write the off texts over the
        // earlier ones, not merely leave them alone.
        set_payload(state, 0x01, 3, 25);
        decode_settings(state, plan);
        QCOMPARE(plan.settings.tx_enable, QStringLiteral("Enable"));
        QCOMPARE(plan.settings.busy_lock, QStringLiteral("OFF"));
        QCOMPARE(plan.settings.fsk, QStringLiteral("OFF"));
    }

    // The model bit switches the code lists only when the model changes:
    // switching resets every code to "OFF", so a code left in place shows none ran.
    void model_switch_only_on_change()
    {
        ChannelPlan plan;
        LinkState state;
        set_payload(state, 0x41, 3, 25);
        plan.rows[0].tx_code = QStringLiteral("67.0");
        decode_settings(state, plan);
        QCOMPARE(plan.settings.model, QStringLiteral("2:Professional"));
        QCOMPARE(plan.codes.last_offered_position(), qint16(265));
        QCOMPARE(plan.rows[0].tx_code, QStringLiteral("OFF"));

        // The switch has just set this code to "OFF", so a different one is put in before the same
        // payload is decoded again. Without it the repeat could not tell a second reset from none.
        plan.rows[0].tx_code = QStringLiteral("69.3");
        decode_settings(state, plan);
        QCOMPARE(plan.rows[0].tx_code, QStringLiteral("69.3"));

        set_payload(state, 0x01, 3, 25);
        decode_settings(state, plan);
        QCOMPARE(plan.settings.model, QStringLiteral("1:Normal"));
        QCOMPARE(plan.codes.last_offered_position(), qint16(99));
        QCOMPARE(plan.rows[0].tx_code, QStringLiteral("OFF"));
    }

    void too_many_channels_and_unknown_region()
    {
        ChannelPlan plan;
        LinkState state;
        // The count of 40 is cut to 25 both in the plan and in the payload slot itself, so later
        // readers of the state see the limited value. An unknown region keeps its index 9 but gets
        // an empty text.
        set_payload(state, 0x01, 9, 40);
        decode_settings(state, plan);
        QCOMPARE(plan.channel_count, QStringLiteral("25"));
        QCOMPARE(state.rx_payload[2], qint16(25));
        QCOMPARE(plan.settings.region_index, qint16(9));
        QCOMPARE(plan.settings.region_text, QString());
    }
};

QTEST_GUILESS_MAIN(TstSettingsCodec)
#include "tst_settings_codec.moc"
