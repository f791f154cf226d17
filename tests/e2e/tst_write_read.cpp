// SPDX-License-Identifier: GPL-3.0-or-later
// Complete writes and reads over a pseudo-terminal, through the product's
// serial port, against the simulated radio.

#include <QTest>

#include "plan/channel_plan.h"
#include "sim/sim_radio_state.h"
#include "radio_plans.h"
#include "support/sim_link_fixture.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// Runs complete writes and reads through a started SimLinkFixture and checks both ends: the
// commands and channel bytes the simulated radio received with the state it ended in, and the
// statuses, messages, progress and buttons the host was given. The fixture must start before its
// link is used. The round trip writes f.plan, keeps a copy, puts a fresh plan in its place, reads
// over the same link and compares the two. The expected progress comes from steps_of, zero
// followed by count multiples of step, so steps_of(3, 25) runs 0, 3, 6 up to 75.
QList<int> steps_of(int step, int count)
{
    QList<int> list{0};
    for (int i = 1; i <= count; ++i)
        list.append(i * step);
    return list;
}

}  // namespace

class TstWriteRead : public QObject {
    Q_OBJECT
private slots:
    void complete_write()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QVERIFY(written(f.operations()).ok());

        QCOMPARE(f.commands(), QByteArray("X") + QByteArray(25, 'W') + QByteArray("E"));
        QCOMPARE(f.channel_bytes('W'), zero_to(24));
        // The first byte, 58, is the letter X, and the last is the sum of the bytes before it: 58
        // + 06 + 01 + 03 + 19 = 7B in hex.
        QCOMPARE(f.requests().first().toHex(' '), QByteArray::fromHex("58060000010319007B").toHex(' '));
        // The plan was not edited, so this holds as long as the default plan and the simulator's
        // default state describe the same channels and settings. Changing one default without the
        // other breaks it.
        QCOMPARE(f.radio().state(), sim_default_radio_state());

        QCOMPARE(f.host.statuses(), (QStringList{"Writing......", "Write OK"}));
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(f.host.messages[0].text, QStringLiteral("Write OK"));
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Write OK"));
        QCOMPARE(f.host.progress_caption, QStringLiteral("Write data to Radio"));
        // A write sends 27 commands (one X, 25 W, one E), yet the bar moves 26 times by 6, from 0
        // to 156.
        QCOMPARE(f.host.progress_values(), steps_of(6, 26));
        // The last step fills the bar.
        QCOMPARE(f.host.progress_full_scale, 6 * 26);
        QVERIFY(!f.host.progress_shown);
        QVERIFY(f.host.buttons_enabled);
        // The buttons go off once and come back once, in that order; a second toggle would fail
        // here even if the end state were right.
        QCOMPARE(f.host.button_changes, (QList<bool>{false, true}));
        QVERIFY(!f.link().busy());
    }

    void complete_read()
    {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.radio().set_state(distinct_radio());
        QVERIFY(read_back(f.operations()).ok());

        QCOMPARE(f.commands(), QByteArray("S") + QByteArray(25, 'R'));
        QCOMPARE(f.channel_bytes('R'), zero_to(24));
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(fields(f.plan.rows[i]), distinct_radio_row(f.plan, i));
        // Literal texts, as a check that does not pass through distinct_radio_row.
        QCOMPARE(f.plan.rows[0].rx_freq, QStringLiteral("458.56250"));
        QCOMPARE(f.plan.settings.busy_lock, QStringLiteral("ON"));
        QCOMPARE(f.plan.settings.region_text, QStringLiteral("2:CHINA"));
        // All 25 records are read although the radio reports 20 channels in use.
        QCOMPARE(f.plan.channel_count, QStringLiteral("20"));

        QCOMPARE(f.host.statuses(), (QStringList{"Reading......", "Read OK"}));
        QCOMPARE(f.host.message_texts(), QStringList{"Read OK"});
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("Read OK"));
        QCOMPARE(f.host.progress_caption, QStringLiteral("Read data from Radio"));
        QCOMPARE(f.host.progress_values(), steps_of(3, 25));
        QCOMPARE(f.host.progress_full_scale, 3 * 25);
        QVERIFY(f.host.buttons_enabled);
        QVERIFY(!f.link().busy());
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
        // The model text is set before switch_model, and the codes are looked up after it, so that
        // the names come from the list of the new model.
        if (model != f.plan.settings.model) {
            f.plan.settings.model = model;
            f.plan.switch_model();
            f.plan.settings.tx_enable = QStringLiteral("Disable");
            f.plan.settings.fsk = QStringLiteral("ON");
            for (int i = 0; i < kRowCount; ++i) {
                // Over the 25 rows Rx goes down from position 265 to 25 and Tx up from 0 to 264.
                // The two positions never meet in one row, so a swap of Rx and Tx would show.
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
        QVERIFY(written(f.operations()).ok());
        // The copy is needed because f.plan is replaced below. From here on its name hides the
        // helper written(), so the write has to come first.
        const ChannelPlan written = f.plan;

        // A fresh plan drops the edited values, so those found after the read must have come from
        // the radio.
        f.plan = ChannelPlan();
        f.host.clear();
        QVERIFY(read_back(f.operations()).ok());
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(fields(f.plan.rows[i]), fields(written.rows[i]));
        QCOMPARE(f.plan.settings, written.settings);
        QCOMPARE(f.plan.channel_count, written.channel_count);
    }
};

QTEST_GUILESS_MAIN(TstWriteRead)
#include "tst_write_read.moc"
