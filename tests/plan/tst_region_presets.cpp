// SPDX-License-Identifier: GPL-3.0-or-later
// The four region presets and the rows they leave alone.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// A plan whose rows all differ from anything a preset writes.
ChannelPlan edited_plan()
{
    ChannelPlan plan;
    for (ChannelRow& row : plan.rows) {
        // Both texts are canonical and on the fine raster (70 / 0.00625 = 11200 and 21 / 0.00625 =
        // 3360), so the refresh inside pick_region does not alter them and rows beyond the preset
        // can be compared as text.
        row.rx_freq = QStringLiteral("470.00000");
        row.tx_freq = QStringLiteral("471.00000");
        row.rx_code = QStringLiteral("67.0");
        row.tx_code = QStringLiteral("D023");
        row.bandwidth = QStringLiteral("wide");
    }
    plan.settings.tx_enable = QStringLiteral("Disable");
    plan.settings.busy_lock = QStringLiteral("ON");
    plan.settings.fsk = QStringLiteral("ON");
    plan.settings.model = QStringLiteral("2:Professional");
    plan.switch_model();
    // Set again after switch_model, so that whatever that call leaves in the rows, they enter the
    // test with a code other than the "OFF" a preset writes.
    for (ChannelRow& row : plan.rows)
        row.rx_code = QStringLiteral("67.0");
    return plan;
}

}  // namespace

// Applies presets to a plan full of foreign values and checks both sides of the border: rows below
// the preset's count are rewritten and enabled, rows from there on keep their texts and are only
// disabled.
class RegionPresets : public QObject {
    Q_OBJECT
private slots:
    void preset_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("sample");   // rows 0, 1, n-1
        QTest::newRow("USA") << "1:USA" << "USA" << 22
                             << QStringList{"462.56250", "462.58750", "462.72500"};
        // Rows are 12.5 kHz apart, so row 19 is 409.75 + 19 * 0.0125 = 409.9875.
        QTest::newRow("CHINA") << "2:CHINA" << "CHINA" << 20
                               << QStringList{"409.75000", "409.76250", "409.98750"};
        QTest::newRow("Taiwan") << "3:Taiwan" << "Taiwan" << 14
                                << QStringList{"467.51250", "467.52500", "467.67500"};
        // Starts at 400.125, not at the 450.125 of a new plan, and ends at 400.125 + 24 * 0.5 =
        // 412.125.
        QTest::newRow("custom") << "4:custom" << "Custom" << 25
                                << QStringList{"400.12500", "400.62500", "412.12500"};
        // A text that matches no region gets the custom preset and its caption.
        QTest::newRow("text outside the list") << "" << "Custom" << 25
                                               << QStringList{"400.12500", "400.62500", "412.12500"};
    }
    void preset()
    {
        QFETCH(QString, region);
        QFETCH(QString, caption);
        QFETCH(int, count);
        QFETCH(QStringList, sample);

        // Kept unchanged as the reference for everything the preset must not touch.
        const ChannelPlan before = edited_plan();
        ChannelPlan plan = before;
        plan.pick_region(region);

        QCOMPARE(plan.window_caption, caption);
        QCOMPARE(plan.channel_count, QString::number(count));
        QCOMPARE(plan.rows[0].rx_freq, sample[0]);
        QCOMPARE(plan.rows[1].rx_freq, sample[1]);
        QCOMPARE(plan.rows[count - 1].rx_freq, sample[2]);
        for (int i = 0; i < count; ++i) {
            const ChannelRow& row = plan.rows[i];
            QCOMPARE(row.tx_freq, row.rx_freq);
            // Three digits, the point and five decimals: the preset writes canonical text itself.
            QCOMPARE(row.rx_freq.size(), 9);
            QCOMPARE(row.rx_code, QStringLiteral("OFF"));
            QCOMPARE(row.tx_code, QStringLiteral("OFF"));
            QCOMPARE(row.bandwidth, QStringLiteral("narrow"));
            QVERIFY(row.enabled);
        }
        // Does not run for the 25-row presets. Step flags are left out of the comparison because
        // the refresh in pick_region writes them in these rows too.
        for (int i = count; i < kRowCount; ++i) {
            const ChannelRow& row = plan.rows[i];
            QCOMPARE(row.rx_freq, before.rows[i].rx_freq);
            QCOMPARE(row.tx_freq, before.rows[i].tx_freq);
            QCOMPARE(row.rx_code, before.rows[i].rx_code);
            QCOMPARE(row.tx_code, before.rows[i].tx_code);
            QCOMPARE(row.bandwidth, before.rows[i].bandwidth);
            QVERIFY(!row.enabled);
        }
        QCOMPARE(plan.settings.model, before.settings.model);
        QCOMPARE(plan.settings.tx_enable, before.settings.tx_enable);
        QCOMPARE(plan.settings.busy_lock, before.settings.busy_lock);
        QCOMPARE(plan.settings.fsk, before.settings.fsk);
        QCOMPARE(plan.codes, before.codes);

        // Every preset frequency is on the 6.25 kHz raster and within the write
        // limits; the empty region text, which a read gives for a region byte
        // the list does not know, goes back as it came.
        const auto preset_rows = plan.rows;
        QVERIFY(plan.refresh_frequencies());
        QCOMPARE(plan.check_plan(), std::nullopt);
        for (int i = 0; i < count; ++i) {
            // Both sides count whole fine steps, even below the Tx base: 409.75 is 9.75 / 0.00625
            // = 1560 steps for Rx and -40.25 / 0.00625 = -6440 for Tx.
            QCOMPARE(plan.rows[i].rx_step_flag, qint16(1));
            QCOMPARE(plan.rows[i].tx_step_flag, qint16(1));
            QCOMPARE(plan.rows[i].rx_freq, preset_rows[i].rx_freq);
        }

        // The same region again gives the same plan.
        ChannelPlan again = plan;
        again.pick_region(region);
        QCOMPARE(again, plan);
    }

    void usa_frequencies_in_channel_order()
    {
        ChannelPlan plan;
        plan.pick_region(QStringLiteral("1:USA"));
        // The order is not ascending: seven channels from 462.5625 and seven from 467.5625 come
        // first, then row 14 goes back to 462.55. The three samples in preset_data would miss two
        // swapped rows in between.
        const QStringList expected = {
            "462.56250", "462.58750", "462.61250", "462.63750", "462.66250", "462.68750",
            "462.71250", "467.56250", "467.58750", "467.61250", "467.63750", "467.66250",
            "467.68750", "467.71250", "462.55000", "462.57500", "462.60000", "462.62500",
            "462.65000", "462.67500", "462.70000", "462.72500"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(plan.rows[i].rx_freq, expected[i]);
    }

    void preset_without_prior_refresh_commits_nothing_and_keeps_open_choosers()
    {
        // apply_region_preset alone is the preset; the refresh before it is the
        // caller's (pick_region). An open chooser in a preset row shows "OFF".
        ChannelPlan plan;
        // Row 2 is inside the 14 Taiwan rows. A commit would have closed the chooser and moved
        // "67.0" into tx_code.
        plan.rows[2].tx_chooser = {true, QStringLiteral("67.0")};
        // apply_region_preset takes no argument and goes by this text, so it has to be set first.
        plan.settings.region_text = QStringLiteral("3:Taiwan");
        plan.apply_region_preset();
        QCOMPARE(plan.rows[2].tx_chooser, (CodeChooser{true, QStringLiteral("OFF")}));
        QCOMPARE(plan.settings.region_index, qint16(2));
    }
};

QTEST_APPLESS_MAIN(RegionPresets)
#include "tst_region_presets.moc"
