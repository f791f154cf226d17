// SPDX-License-Identifier: GPL-3.0-or-later
// The two code lists, the offered list and the model switch.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

// Drives ChannelPlan through switch_model() and checks what the switch does to the stored code
// slots, the offered list and the rows. The tests write settings.model first and then call
// switch_model(), which reads that text and refills the slots. Lookups by position and by name
// work on the same slots, but they are bounded by last_offered_position(), so stored slots and
// offered codes are two different sets. A switch also resets the codes in the rows and refreshes
// the frequencies, which the last two tests pin down.
class CodeLists : public QObject {
    Q_OBJECT
private slots:
    void offered_entries_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        const QString normal = QStringLiteral("1:Normal");
        const QString pro = QStringLiteral("2:Professional");
        QTest::newRow("normal off") << normal << 0 << "OFF";
        QTest::newRow("normal first tone") << normal << 1 << "67.0";
        QTest::newRow("normal 100 Hz") << normal << 12 << "100";
        QTest::newRow("normal last tone") << normal << 38 << "250.3";
        QTest::newRow("normal first dcs") << normal << 39 << "D023";
        QTest::newRow("normal last offered") << normal << 99 << "D503";
        // Position 2 already differs between the models: the professional list puts 69.3 there, so
        // a position means nothing without the model it was taken under.
        QTest::newRow("pro 69.3") << pro << 2 << "69.3";
        QTest::newRow("pro last of the set") << pro << 50 << "254.1";
        QTest::newRow("pro extra tones") << pro << 51 << "95.2";
        QTest::newRow("pro last extra") << pro << 55 << "245.1";
        QTest::newRow("pro first dcs") << pro << 56 << "D023";
        QTest::newRow("pro last dcs") << pro << 160 << "D754";
        QTest::newRow("pro first inverted") << pro << 161 << "I023";
        // The inverted block repeats the D block 105 places further on: D023 at 56 pairs with I023
        // at 161, and D754 at 160 with I754 at 265. I036 at 166 is the sixth of its block.
        QTest::newRow("pro inverted D036") << pro << 166 << "I036";
        QTest::newRow("pro last inverted") << pro << 265 << "I754";
    }
    void offered_entries()
    {
        QFETCH(QString, model);
        QFETCH(int, position);
        QFETCH(QString, name);
        ChannelPlan plan;
        plan.settings.model = model;
        plan.switch_model();
        QCOMPARE(plan.offered_codes().at(position), name);
        QCOMPARE(plan.codes.name_at(position), name);
        // Names and positions must map back to each other, which holds only while no name is
        // listed twice among the offered codes.
        QCOMPARE(plan.codes.position_of(name), position);
    }

    void list_sizes()
    {
        ChannelPlan plan;
        QCOMPARE(plan.offered_codes().size(), 100);
        QCOMPARE(plan.codes.code_slots()[121], QStringLiteral("D754"));
        QCOMPARE(plan.codes.position_of(QStringLiteral("D506")), 100);   // stored, not offered
        // name_at() stops at the last offered position, 99 here, and answers an empty text beyond
        // it, even though slot 100 is filled.
        QCOMPARE(plan.codes.name_at(100), QString());

        plan.settings.model = QStringLiteral("2:Professional");
        plan.switch_model();
        QCOMPARE(plan.codes.last_offered_position(), qint16(265));
        QCOMPARE(plan.offered_codes().size(), 266);
        QCOMPARE(plan.offered_codes().removeDuplicates(), 0);
        // A name that is not found gives the position after the last offered one: 265 + 1 = 266
        // here, and 100 under the normal model.
        QCOMPARE(plan.codes.position_of(QStringLiteral("nope")), 266);
    }

    // The normal list fills slots 0 to 121 only, so going back from the professional one leaves
    // 122 to 265 as they were. The lookup must not reach those leftovers: I023 still sits in slot
    // 161, yet its position comes back as 100, the answer for a name not found.
    void switching_back_leaves_stale_slots()
    {
        ChannelPlan plan;
        plan.settings.model = QStringLiteral("2:Professional");
        plan.switch_model();
        plan.settings.model = QStringLiteral("1:Normal");
        plan.switch_model();
        QCOMPARE(plan.codes.last_offered_position(), qint16(99));
        QCOMPARE(plan.offered_codes(), ChannelPlan().offered_codes());
        QCOMPARE(plan.codes.code_slots()[121], QStringLiteral("D754"));
        QCOMPARE(plan.codes.code_slots()[122], QStringLiteral("D413"));
        QCOMPARE(plan.codes.code_slots()[265], QStringLiteral("I754"));
        QCOMPARE(plan.codes.position_of(QStringLiteral("I023")), 100);
    }

    void unknown_model_text_selects_normal()
    {
        ChannelPlan plan;
        plan.settings.model = QStringLiteral("2:Professional");
        plan.switch_model();
        // The model text is matched with its letter case. Going to the professional list first
        // makes the fall back to 100 entries visible.
        plan.settings.model = QStringLiteral("2:professional");
        plan.switch_model();
        QCOMPARE(plan.offered_codes().size(), 100);
    }

    void switch_resets_every_code_and_closes_choosers()
    {
        ChannelPlan plan;
        plan.channel_count = QStringLiteral("5");
        plan.enable_rows_in_use();
        plan.rows[2].rx_code = QStringLiteral("67.0");
        plan.rows[20].tx_code = QStringLiteral("D023");   // beyond the rows in use
        plan.rows[7].rx_chooser = {true, QStringLiteral("71.9")};
        plan.rows[7].tx_chooser = {true, QStringLiteral("74.4")};
        plan.rows[9].bandwidth = QStringLiteral("wide");
        plan.rows[9].rx_freq = QStringLiteral("455");

        plan.settings.model = QStringLiteral("2:Professional");
        plan.switch_model();
        for (const ChannelRow& row : plan.rows) {
            QCOMPARE(row.rx_code, QStringLiteral("OFF"));
            QCOMPARE(row.tx_code, QStringLiteral("OFF"));
            QCOMPARE(row.rx_chooser, (CodeChooser{false, QStringLiteral("OFF")}));
            QCOMPARE(row.tx_chooser, (CodeChooser{false, QStringLiteral("OFF")}));
        }
        QCOMPARE(plan.rows[9].bandwidth, QStringLiteral("wide"));
        // The reset spares the bandwidth and the frequency's value, but the refreshes inside the
        // switch rewrite 455 in its five-decimal form.
        QCOMPARE(plan.rows[9].rx_freq, QStringLiteral("455.00000"));
        QCOMPARE(plan.rows[9].tx_freq, ChannelPlan().rows[9].tx_freq);
    }

    void switch_refreshes_as_often_as_the_chooser_events_do()
    {
        // Off both rasters: the first refresh moves it down to 538.675 with
        // flag 0, and only a further refresh finds that on the 6.25 kHz
        // raster. The switch refreshes once per row and once more at its end.
        ChannelPlan plan;
        plan.rows[4].rx_freq = QStringLiteral("538.6751");
        // The copy takes one refresh by itself, so that its flag 0 can be set against the flag 1
        // that the repeated refreshes of the switch reach from the same text.
        ChannelPlan once = plan;
        QVERIFY(once.refresh_frequencies());
        QCOMPARE(once.rows[4].rx_step_flag, qint16(0));

        plan.switch_model();
        QCOMPARE(plan.rows[4].rx_freq, QStringLiteral("538.67500"));
        QCOMPARE(plan.rows[4].rx_step_flag, qint16(1));
    }
};

QTEST_APPLESS_MAIN(CodeLists)
#include "tst_code_tables.moc"
