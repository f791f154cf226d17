// Complete writes and reads over a pseudo-terminal, through the product's
// serial port, against the simulated radio.

#include <QTest>

#include "plan/channel_plan.h"
#include "sim/sim_radio_state.h"
#include "support/sim_link_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

QList<int> zero_to_24()
{
    QList<int> list;
    for (int i = 0; i < kRowCount; ++i)
        list.append(i);
    return list;
}

QList<int> steps_of(int step, int count)
{
    QList<int> list{0};
    for (int i = 1; i <= count; ++i)
        list.append(i * step);
    return list;
}

// A radio that holds something other than the program's default plan:
// Rx on 6.25 kHz from 458.5625 MHz, Tx on 5 kHz from 445 MHz, the Normal
// codes 1..25 on Rx, every other channel wide; busy lock on, CHINA, 20 channels.
SimRadioState distinct_radio()
{
    SimRadioState state;
    state.settings_flags = 0x01 | 0x04;
    state.region_index = 1;
    state.channel_count = 20;
    for (int i = 0; i < kSimChannelCount; ++i) {
        const quint8 flags = 0x01 | (i % 2 == 0 ? 0x04 : 0x00);
        state.channels[i] = sim_channel_record(quint16(9370 + i), quint16(9000 + 10 * i),
                                               quint8(i + 1), 0, flags);
    }
    return state;
}

struct RowFields {
    QString rx_freq, tx_freq, rx_code, tx_code, bandwidth;
    bool operator==(const RowFields&) const = default;
};

RowFields fields(const ChannelRow& row)
{
    return {row.rx_freq, row.tx_freq, row.rx_code, row.tx_code, row.bandwidth};
}

char* toString(const RowFields& r)
{
    return QTest::toString(QStringList{r.rx_freq, r.tx_freq, r.rx_code, r.tx_code, r.bandwidth}
                               .join(QLatin1Char('|')));
}

}  // namespace

class TstWriteRead : public QObject {
    Q_OBJECT
private slots:
    void complete_write()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QCOMPARE(f.link().write_radio(), OperationResult::Ok);

        QCOMPARE(f.commands(), QByteArray("X") + QByteArray(25, 'W') + QByteArray("E"));
        QCOMPARE(f.channel_bytes('W'), zero_to_24());
        QCOMPARE(f.requests().first().toHex(' '), QByteArray::fromHex("58060000010319007B").toHex(' '));
        QCOMPARE(f.radio().state(), sim_default_radio_state());

        QCOMPARE(f.host.statuses(), (QStringList{"Writing......", "Write OK"}));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QStringLiteral("Write OK"));
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Write OK"));
        QCOMPARE(f.host.progress_caption, QStringLiteral("Write data to Radio"));
        QCOMPARE(f.host.progress_values(), steps_of(6, 26));
        QVERIFY(!f.host.progress_shown);
        QVERIFY(f.host.buttons_enabled);
        QCOMPARE(f.host.button_changes, (QList<bool>{false, true}));
        QCOMPARE(f.host.timers[HostTimer::Timer1], (RecordingHost::TimerState{true, 1000}));
        QVERIFY(f.host.timers[HostTimer::Timer2].enabled);
        QCOMPARE(f.link().state().link_idle, 1);
        QCOMPARE(f.link().state().progress_value, 0);
        QVERIFY(!f.link().busy());
    }

    void complete_read()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.radio().set_state(distinct_radio());
        QCOMPARE(f.link().read_radio(), OperationResult::Ok);

        QCOMPARE(f.commands(), QByteArray("S") + QByteArray(25, 'R'));
        QCOMPARE(f.channel_bytes('R'), zero_to_24());
        for (int i = 0; i < kRowCount; ++i) {
            const RowFields expected{canonical_frequency(400 + 6.25 * (9370 + i) / 1000),
                                     canonical_frequency(400 + 5.0 * (9000 + 10 * i) / 1000),
                                     f.plan.codes.name_at(i + 1), QStringLiteral("OFF"),
                                     i % 2 == 0 ? QStringLiteral("wide") : QStringLiteral("narrow")};
            QCOMPARE(fields(f.plan.rows[i]), expected);
        }
        QCOMPARE(f.plan.rows[0].rx_freq, QStringLiteral("458.56250"));
        QCOMPARE(f.plan.settings.busy_lock, QStringLiteral("ON"));
        QCOMPARE(f.plan.settings.region_text, QStringLiteral("2:CHINA"));
        QCOMPARE(f.plan.channel_count, QStringLiteral("20"));

        QCOMPARE(f.host.statuses(), (QStringList{"Reading......", "Read OK"}));
        QCOMPARE(f.host.message_texts(), QStringList{"Read OK"});
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Read OK"));
        QCOMPARE(f.host.progress_caption, QStringLiteral("Read data from Radio"));
        QCOMPARE(f.host.progress_values(), steps_of(3, 25));
        QVERIFY(f.host.buttons_enabled);
        QCOMPARE(f.host.timers[HostTimer::Timer1], (RecordingHost::TimerState{true, 1000}));
        QCOMPARE(f.link().state().link_idle, 1);
        QVERIFY(!f.link().timer3().enabled());
    }

    // What a write puts into the radio, a read brings back unchanged.
    void write_then_read_round_trip_data()
    {
        QTest::addColumn<int>("region");       // -1: the default plan as it starts
        QTest::addColumn<QString>("model");
        QTest::newRow("default plan") << -1 << "1:Normal";
        QTest::newRow("USA") << 0 << "1:Normal";
        QTest::newRow("CHINA") << 1 << "1:Normal";
        QTest::newRow("Taiwan") << 2 << "1:Normal";
        QTest::newRow("custom") << 3 << "1:Normal";
        QTest::newRow("Professional with inverted codes") << -1 << "2:Professional";
    }
    void write_then_read_round_trip()
    {
        QFETCH(int, region);
        QFETCH(QString, model);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        if (model != f.plan.settings.model) {
            f.plan.settings.model = model;
            f.plan.switch_model();
            f.plan.settings.tx_enable = QStringLiteral("Disable");
            f.plan.settings.fsk = QStringLiteral("ON");
            for (int i = 0; i < kRowCount; ++i) {
                f.plan.rows[i].rx_code = f.plan.codes.name_at(265 - 10 * i);
                f.plan.rows[i].tx_code = f.plan.codes.name_at(11 * i);
                f.plan.rows[i].bandwidth = QStringLiteral("wide");
            }
        }
        if (region >= 0) {
            f.plan.settings.region_text = region_list().at(region);
            f.plan.settings.region_index = qint16(region);
            f.plan.apply_region_preset();
        }
        QCOMPARE(f.link().write_radio(), OperationResult::Ok);
        const ChannelPlan written = f.plan;

        f.plan = ChannelPlan();
        f.host.clear();
        QCOMPARE(f.link().read_radio(), OperationResult::Ok);
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(fields(f.plan.rows[i]), fields(written.rows[i]));
        QCOMPARE(f.plan.settings, written.settings);
        QCOMPARE(f.plan.channel_count, written.channel_count);
    }
};

QTEST_GUILESS_MAIN(TstWriteRead)
#include "tst_write_read.moc"
