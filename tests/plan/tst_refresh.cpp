// SPDX-License-Identifier: GPL-3.0-or-later
// The default plan and the refresh operations: raster flags, canonical texts,
// rows in use, region lookup, and what a refresh does with a text that is no number.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// Checks how a plan starts out and what its refresh calls do to frequency texts, step flags,
// enabled rows and code choosers. Tests build their own plans, edit a few fields, make the call
// and compare the fields afterwards, so they share no state and need no order. A refresh goes
// through the Rx texts from row 0 up, then the Tx texts, and formats the texts last. The first
// text that is no number ends it, and what was done up to there stays done. The value below shows
// where it stopped, because a row that still holds it was not reached.
constexpr qint16 kUntouched = -7;   // a flag value no refresh ever writes

// A fresh plan holds flag 0, which a refresh can write too, so without this marking a skipped row
// could pass for a judged one.
void mark_flags_untouched(ChannelPlan& plan)
{
    for (ChannelRow& row : plan.rows)
        row.rx_step_flag = row.tx_step_flag = kUntouched;
}

}  // namespace

class Refresh : public QObject {
    Q_OBJECT
private slots:
    // Row frequencies rise by 0.5 MHz from 450.125, so row 24 holds 450.125 + 24 * 0.5 = 462.125.
    void default_plan()
    {
        const ChannelPlan plan;
        QCOMPARE(plan.rows[0].rx_freq, QStringLiteral("450.12500"));
        QCOMPARE(plan.rows[1].rx_freq, QStringLiteral("450.62500"));
        QCOMPARE(plan.rows[24].rx_freq, QStringLiteral("462.12500"));
        for (const ChannelRow& row : plan.rows) {
            QCOMPARE(row.tx_freq, row.rx_freq);
            QCOMPARE(row.rx_code, QStringLiteral("OFF"));
            QCOMPARE(row.tx_code, QStringLiteral("OFF"));
            QCOMPARE(row.bandwidth, QStringLiteral("narrow"));
            QVERIFY(row.enabled);
            QVERIFY(!row.rx_chooser.open && !row.tx_chooser.open);
            // Nothing has judged the rows yet. Row 0 lies (450.125 - 400) / 0.00625 = 8020 whole
            // fine steps above the Rx base, so the first refresh turns this 0 into 1.
            QCOMPARE(row.rx_step_flag, qint16(0));
        }
        QCOMPARE(plan.channel_count, QStringLiteral("25"));
        QCOMPARE(plan.freq_step, QStringLiteral("100"));
        QCOMPARE(plan.settings, RadioSettings{});
        QCOMPARE(plan.settings.region_text, QStringLiteral("4:custom"));
        // The index counts from 0 while the digit in the text counts from 1, hence 3 for
        // "4:custom".
        QCOMPARE(plan.settings.region_index, qint16(3));
        QCOMPARE(plan.band_base, qint16(400));
        QCOMPARE(plan.codes.last_offered_position(), qint16(99));
    }

    // Qt Test calls this first and then runs raster once for each row added. The expected flag is
    // 1 when the offset from the base (400 for Rx, 450 for Tx) is a whole number of 6.25 kHz
    // steps, and 0 otherwise.
    void raster_data()
    {
        QTest::addColumn<bool>("rx");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after_flags");     // text after set_step_flags
        QTest::addColumn<QString>("after_refresh");   // text after refresh_frequencies
        QTest::addColumn<int>("flag");
        QTest::newRow("6.25 kHz raster") << true << "462.56250" << "462.56250" << "462.56250" << 1;
        // The offset 62.55 is 10008 steps of 6.25 kHz and 12510 steps of 5 kHz; the finer raster
        // wins.
        QTest::newRow("on both rasters") << true << "462.55000" << "462.55000" << "462.55000" << 1;
        // 50.005 / 0.005 = 10001 is whole but 50.005 / 0.00625 = 8000.8 is not, so the text stays
        // and the flag is 0.
        QTest::newRow("5 kHz raster") << true << "450.00500" << "450.00500" << "450.00500" << 0;
        QTest::newRow("whole MHz") << true << "455.00000" << "455.00000" << "455.00000" << 1;
        // 50.003 / 0.005 = 10000.6 drops to 10000 steps, which is 450. The flag stays 0 although
        // 450 itself is on the fine raster.
        QTest::newRow("off raster moves down") << true << "450.00300" << "450" << "450.00000" << 0;
        // The offset -0.001 is -0.2 coarse steps and goes down to -1, giving 399.995. Cutting
        // toward zero would lift the frequency to 400, into the band.
        QTest::newRow("off raster just below base") << true << "399.99900" << "399.995" << "399.99500" << 0;
        QTest::newRow("tx below its base moves down") << false << "449.99900" << "449.995" << "449.99500" << 0;
        QTest::newRow("tx off raster above base") << false << "462.56300" << "462.56" << "462.56000" << 0;
        // Empty text is taken as 0, and -400 / 0.00625 = -64000 is whole, so the flag is 1. For Tx
        // it is -450 / 0.00625 = -72000.
        QTest::newRow("empty rx") << true << "" << "0" << "000.00000" << 1;
        QTest::newRow("empty tx") << false << "" << "0" << "000.00000" << 1;
        QTest::newRow("short form") << true << "450.1" << "450.1" << "450.10000" << 1;
    }
    void raster()
    {
        QFETCH(bool, rx);
        QFETCH(QString, text);
        QFETCH(QString, after_flags);
        QFETCH(QString, after_refresh);
        QFETCH(int, flag);

        // One refresh each: a moved frequency is judged before its move, so a
        // second refresh may find it on the finer raster.
        const int row = 7;
        ChannelPlan flagged;
        (rx ? flagged.rows[row].rx_freq : flagged.rows[row].tx_freq) = text;
        // Copied before either call so that both start from the same text. After set_step_flags
        // the copy would hold the moved "450" and be flagged 1 instead of 0.
        ChannelPlan refreshed = flagged;

        QVERIFY(flagged.set_step_flags());
        const ChannelRow& f = flagged.rows[row];
        QCOMPARE(rx ? f.rx_freq : f.tx_freq, after_flags);
        QCOMPARE(rx ? f.rx_step_flag : f.tx_step_flag, qint16(flag));

        QVERIFY(refreshed.refresh_frequencies());
        const ChannelRow& r = refreshed.rows[row];
        QCOMPARE(rx ? r.rx_freq : r.tx_freq, after_refresh);
        QCOMPARE(rx ? r.rx_step_flag : r.tx_step_flag, qint16(flag));
    }

    void refresh_of_a_clean_plan_changes_no_text()
    {
        ChannelPlan plan;
        // This one is on the 5 kHz raster only, the next is 17.7125 / 0.00625 = 2834 fine steps
        // above the Tx base; neither has to move.
        plan.rows[3].rx_freq = QStringLiteral("450.00500");
        plan.rows[4].tx_freq = QStringLiteral("467.71250");
        const auto before = plan.rows;
        QVERIFY(plan.refresh_frequencies());
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(plan.rows[i].rx_freq, before[i].rx_freq);
            QCOMPARE(plan.rows[i].tx_freq, before[i].tx_freq);
        }
    }

    void text_no_number_in_tx_pass_stops_there()
    {
        ChannelPlan plan;
        mark_flags_untouched(plan);
        plan.rows[2].rx_freq = QStringLiteral("450.1");
        plan.rows[5].tx_freq = QStringLiteral("abc");
        plan.rows[4].tx_freq = QStringLiteral("450.00300");   // reached: moved
        plan.rows[6].tx_freq = QStringLiteral("450.00300");   // not reached
        QVERIFY(!plan.refresh_frequencies());
        // The Rx pass was complete before the Tx pass met "abc", so no row keeps the marker here.
        for (const ChannelRow& row : plan.rows)
            QCOMPARE(row.rx_step_flag, qint16(1));
        // The move made before the stop is not taken back, and the text keeps the short form that
        // set_step_flags leaves.
        QCOMPARE(plan.rows[4].tx_freq, QStringLiteral("450"));
        QCOMPARE(plan.rows[4].tx_step_flag, qint16(0));
        QCOMPARE(plan.rows[5].tx_freq, QStringLiteral("abc"));
        QCOMPARE(plan.rows[5].tx_step_flag, kUntouched);
        QCOMPARE(plan.rows[6].tx_freq, QStringLiteral("450.00300"));
        QCOMPARE(plan.rows[6].tx_step_flag, kUntouched);
        // A failed refresh formats nothing.
        QCOMPARE(plan.rows[2].rx_freq, QStringLiteral("450.1"));
    }

    void text_no_number_in_rx_pass_leaves_tx_pass_alone()
    {
        ChannelPlan plan;
        mark_flags_untouched(plan);
        plan.rows[0].rx_freq = QString();
        plan.rows[10].rx_freq = QStringLiteral("4..5");
        plan.rows[11].rx_freq = QString();
        plan.rows[0].tx_freq = QStringLiteral("450.00300");
        QVERIFY(!plan.set_step_flags());
        // The empty text of row 0 was rewritten before the pass stopped at row 10, while the
        // equally empty row 11 stays as it was.
        QCOMPARE(plan.rows[0].rx_freq, QStringLiteral("0"));
        QCOMPARE(plan.rows[9].rx_step_flag, qint16(1));
        QCOMPARE(plan.rows[10].rx_step_flag, kUntouched);
        QCOMPARE(plan.rows[11].rx_freq, QString());
        QCOMPARE(plan.rows[0].tx_freq, QStringLiteral("450.00300"));
        for (const ChannelRow& row : plan.rows)
            QCOMPARE(row.tx_step_flag, kUntouched);
    }

    void offset_beyond_single_precision_counts_as_no_number()
    {
        ChannelPlan plan;
        // 1e40 is a finite double, but a float ends near 3.4e38, so the offset overflows and the
        // row is treated like "abc" with its text kept.
        plan.rows[0].rx_freq = QStringLiteral("1e40");
        QVERIFY(!plan.set_step_flags());
        QCOMPARE(plan.rows[0].rx_freq, QStringLiteral("1e40"));
    }

    void reset_text_commits_choosers_even_when_refresh_fails()
    {
        ChannelPlan plan;
        plan.rows[1].tx_freq = QStringLiteral("abc");
        // These rows come after the failing row 1, so the commit cannot depend on how far the
        // refresh got.
        plan.rows[3].tx_chooser = {true, QStringLiteral("67.0")};
        plan.rows[4].rx_chooser = {true, QStringLiteral("D999")};
        QVERIFY(!plan.refresh_and_commit_choosers());
        QCOMPARE(plan.rows[3].tx_code, QStringLiteral("67.0"));
        QCOMPARE(plan.rows[4].rx_code, QStringLiteral("D999"));
        QVERIFY(!plan.rows[3].tx_chooser.open);
        QVERIFY(!plan.rows[4].rx_chooser.open);
    }

    void reset_text_commits_open_choosers_only()
    {
        ChannelPlan plan;
        // A closed chooser still carries a text, but it must not reach the row, whose code stays
        // "OFF".
        plan.rows[3].tx_chooser = {false, QStringLiteral("67.0")};
        plan.rows[8].rx_chooser = {true, QStringLiteral("D023")};
        plan.rows[8].tx_chooser = {true, QStringLiteral("71.9")};
        QVERIFY(plan.refresh_and_commit_choosers());
        QCOMPARE(plan.rows[3].tx_code, QStringLiteral("OFF"));
        QCOMPARE(plan.rows[8].rx_code, QStringLiteral("D023"));
        QCOMPARE(plan.rows[8].tx_code, QStringLiteral("71.9"));
        for (const ChannelRow& row : plan.rows)
            QVERIFY(!row.rx_chooser.open && !row.tx_chooser.open);
    }

    void rows_in_use_data()
    {
        QTest::addColumn<QString>("channel_count");
        QTest::addColumn<int>("enabled");
        QTest::newRow("14") << "14" << 14;
        QTest::newRow("25") << "25" << 25;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("above the list") << "40" << 25;
        QTest::newRow("zero keeps one row") << "0" << 1;
        QTest::newRow("negative keeps one row") << "-3" << 1;
        QTest::newRow("fraction cut to whole") << "14.7" << 14;
        // A new plan has all 25 rows enabled, so 25 here means that no row was disabled.
        QTest::newRow("no number leaves all rows") << "abc" << 25;
        QTest::newRow("empty leaves all rows") << "" << 25;
    }
    void rows_in_use()
    {
        QFETCH(QString, channel_count);
        QFETCH(int, enabled);
        ChannelPlan plan;
        plan.channel_count = channel_count;
        plan.rows[20].rx_chooser.open = true;
        plan.enable_rows_in_use();
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(plan.rows[i].enabled, i < enabled);
        // The limits apply to the rows only: "40" or "14.7" stays in the field as typed.
        QCOMPARE(plan.channel_count, channel_count);
        QVERIFY(plan.rows[20].rx_chooser.open);   // disabling leaves choosers alone
    }

    void region_index_data()
    {
        QTest::addColumn<QString>("region_text");
        QTest::addColumn<int>("index");
        QTest::newRow("USA") << "1:USA" << 0;
        QTest::newRow("CHINA") << "2:CHINA" << 1;
        QTest::newRow("Taiwan") << "3:Taiwan" << 2;
        QTest::newRow("custom") << "4:custom" << 3;
        // An unknown text gets 4, one past the last list position. The match is on the whole text,
        // so "1:usa" ends there as well.
        QTest::newRow("not in the list") << "5:Mars" << 4;
        QTest::newRow("letter case matters") << "1:usa" << 4;
        QTest::newRow("empty") << "" << 4;
    }
    void region_index()
    {
        QFETCH(QString, region_text);
        QFETCH(int, index);
        ChannelPlan plan;
        // Zeroed so that the 400 and 450 checked below can come only from the update; they are the
        // same for every region, even an unknown one.
        plan.band_base = 0;
        plan.tx_base = 0;
        plan.settings.region_text = region_text;
        plan.update_region_and_bases();
        QCOMPARE(plan.settings.region_index, qint16(index));
        QCOMPARE(plan.band_base, qint16(400));
        QCOMPARE(plan.tx_base, qint16(450));
    }

    void choice_lists()
    {
        QCOMPARE(region_list(), QStringList({"1:USA", "2:CHINA", "3:Taiwan", "4:custom"}));
        QCOMPARE(channel_count_list().size(), 25);
        QCOMPARE(channel_count_list().first(), QStringLiteral("1"));
        QCOMPARE(channel_count_list().last(), QStringLiteral("25"));
        QCOMPARE(freq_step_list(), QStringList({"100", "200", "300", "400", "500", "600", "700", "800", "900"}));
    }
};

// Runs the slots without an application object. The include after it brings in the moc output,
// which a Q_OBJECT class declared in a .cpp file needs.
QTEST_APPLESS_MAIN(Refresh)
#include "tst_refresh.moc"
