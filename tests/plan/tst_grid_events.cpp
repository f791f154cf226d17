// SPDX-License-Identifier: GPL-3.0-or-later
// The plan side of the grid's events: opening and committing code choosers,
// chooser picks, the bandwidth toggle, the fill buttons and the key filter.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

// Calls ChannelPlan's handlers in the order a grid would and checks the rows afterwards. A code
// chooser holds its own text beside the cell's code: opening copies the cell into it, picks change
// only the chooser, and a later opening on the same side or refresh_and_commit_choosers() writes
// the text back to the cell. Several of these calls also format or refresh the frequencies, and
// how far they go depends on the side. The remaining tests cover the handlers that work without
// choosers: bandwidth, fill and the key filter.
class GridEvents : public QObject {
    Q_OBJECT
private slots:
    void opening_a_tx_chooser_commits_the_other_tx_choosers_only()
    {
        ChannelPlan plan;
        plan.open_code_chooser(Side::Tx, 3);
        plan.set_tx_chooser_text(3, QStringLiteral("67.0"));
        // A Tx pick takes two calls, the text and then the refresh, while an Rx pick is the single
        // call on_rx_chooser_text_changed(). Neither writes the cell.
        plan.refresh_after_choice();
        plan.open_code_chooser(Side::Rx, 7);
        plan.on_rx_chooser_text_changed(7, QStringLiteral("D023"));
        QCOMPARE(plan.rows[3].tx_code, QStringLiteral("OFF"));   // picked, not yet committed

        // Opening row 5 is what commits row 3: its text 67.0 goes to the cell and its chooser
        // closes. The Rx chooser in row 7 stays open with D023 uncommitted, because the two sides
        // are kept apart.
        plan.open_code_chooser(Side::Tx, 5);
        QCOMPARE(plan.rows[3].tx_code, QStringLiteral("67.0"));
        QVERIFY(!plan.rows[3].tx_chooser.open);
        QCOMPARE(plan.rows[5].tx_chooser, (CodeChooser{true, QStringLiteral("OFF")}));
        QCOMPARE(plan.rows[7].rx_chooser, (CodeChooser{true, QStringLiteral("D023")}));
        QCOMPARE(plan.rows[7].rx_code, QStringLiteral("OFF"));
    }

    void opening_an_rx_chooser_commits_the_other_rx_choosers_only()
    {
        ChannelPlan plan;
        plan.open_code_chooser(Side::Tx, 4);
        plan.set_tx_chooser_text(4, QStringLiteral("71.9"));
        plan.open_code_chooser(Side::Rx, 4);   // same row: both open at once
        plan.on_rx_chooser_text_changed(4, QStringLiteral("D999"));
        plan.open_code_chooser(Side::Rx, 6);
        QCOMPARE(plan.rows[4].rx_code, QStringLiteral("D999"));   // typed codes are kept
        QVERIFY(!plan.rows[4].rx_chooser.open);
        // The Tx chooser shares row 4 with the Rx chooser just committed and is still left open,
        // so the commit goes by side and not by row.
        QCOMPARE(plan.rows[4].tx_chooser, (CodeChooser{true, QStringLiteral("71.9")}));
        QCOMPARE(plan.rows[4].tx_code, QStringLiteral("OFF"));
        QVERIFY(plan.rows[6].rx_chooser.open);
    }

    // If opening did not copy the cell, the next commit would overwrite the stored code with
    // whatever the chooser held before, even when the user picked nothing.
    void an_open_chooser_starts_from_its_cell()
    {
        ChannelPlan plan;
        plan.rows[2].tx_code = QStringLiteral("D025");
        plan.rows[2].rx_code = QStringLiteral("88.5");
        plan.open_code_chooser(Side::Tx, 2);
        plan.open_code_chooser(Side::Rx, 2);
        QCOMPARE(plan.rows[2].tx_chooser.text, QStringLiteral("D025"));
        QCOMPARE(plan.rows[2].rx_chooser.text, QStringLiteral("88.5"));
    }

    void reset_text_commits_both_columns()
    {
        ChannelPlan plan;
        plan.open_code_chooser(Side::Rx, 0);
        plan.on_rx_chooser_text_changed(0, QStringLiteral("D999"));
        plan.open_code_chooser(Side::Tx, 24);
        plan.set_tx_chooser_text(24, QStringLiteral("254.1"));
        // Unlike an opening, this commits both sides in one call. The rows used are the first and
        // the last, 0 and 24, so a loop that stops short at either end shows up.
        plan.refresh_and_commit_choosers();
        QCOMPARE(plan.rows[0].rx_code, QStringLiteral("D999"));
        // 254.1 is not among the codes of the normal model, which this plan still has: the commit
        // copies the text without looking it up.
        QCOMPARE(plan.rows[24].tx_code, QStringLiteral("254.1"));
    }

    // A Tx opening only formats the Rx column; an Rx opening formats both and
    // its change of text runs the full refresh, raster move included.
    void refresh_on_opening_data()
    {
        QTest::addColumn<bool>("rx_opening");
        QTest::addColumn<QString>("rx_after");
        QTest::addColumn<QString>("tx_after");
        QTest::addColumn<bool>("row_12_enabled");
        // Opening on the Tx side turns 450.003 into 450.00300 and leaves the Tx text 450.1 alone.
        // The rows are not enabled anew either, so row 12 keeps its initial state although the
        // count already says 12.
        QTest::newRow("tx") << false << "450.00300" << "450.1" << true;
        // Opening on the Rx side moves 450.003 down to 450.00000, the nearest point below it on
        // both the 5 and the 6.25 kHz raster, and applies the typed count as well.
        QTest::newRow("rx") << true << "450.00000" << "450.10000" << false;
    }
    void refresh_on_opening()
    {
        QFETCH(bool, rx_opening);
        QFETCH(QString, rx_after);
        QFETCH(QString, tx_after);
        QFETCH(bool, row_12_enabled);
        ChannelPlan plan;
        plan.rows[1].rx_freq = QStringLiteral("450.003");
        plan.rows[1].tx_freq = QStringLiteral("450.1");
        plan.channel_count = QStringLiteral("12");   // typed, no event yet
        plan.open_code_chooser(rx_opening ? Side::Rx : Side::Tx, 0);
        QCOMPARE(plan.rows[1].rx_freq, rx_after);
        QCOMPARE(plan.rows[1].tx_freq, tx_after);
        // Rows count from 0, so index 12 is the thirteenth row and the first one a count of 12
        // switches off.
        QCOMPARE(plan.rows[12].enabled, row_12_enabled);
    }

    void channel_count_choice_enables_rows_and_keeps_clean_texts()
    {
        ChannelPlan plan;
        // Refreshing beforehand brings the texts to their settled form, so any difference after
        // the choice would come from the choice itself.
        plan.refresh_frequencies();
        const ChannelPlan refreshed = plan;
        plan.channel_count = QStringLiteral("14");
        plan.refresh_after_choice();
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(plan.rows[i].enabled, i < 14);
            QCOMPARE(plan.rows[i].rx_freq, refreshed.rows[i].rx_freq);
            QCOMPARE(plan.rows[i].tx_freq, refreshed.rows[i].tx_freq);
        }
    }

    // Row 0 cannot be read as a number, and that keeps the refresh from moving row 3, which would
    // otherwise go from 450.003 to 450.00000. Formatting on opening is more lenient: it passes
    // over abc, leaves it as typed, and still formats the row after it.
    void chooser_events_with_a_bad_frequency_change_no_other_row()
    {
        ChannelPlan plan;
        plan.rows[0].tx_freq = QStringLiteral("abc");
        plan.rows[3].tx_freq = QStringLiteral("450.003");
        plan.refresh_after_choice();
        plan.on_rx_chooser_text_changed(2, QStringLiteral("67.0"));
        plan.open_code_chooser(Side::Rx, 2);
        QCOMPARE(plan.rows[0].tx_freq, QStringLiteral("abc"));
        QCOMPARE(plan.rows[3].tx_freq, QStringLiteral("450.00300"));   // formatted on opening, not moved
    }

    // Valid rows run from 0 to 24. The calls try the first index past the end, a far one and
    // negative ones, and the whole plan is compared so that a write into some other row would be
    // seen too.
    void out_of_range_rows_are_ignored()
    {
        ChannelPlan plan;
        const ChannelPlan before = plan;
        plan.open_code_chooser(Side::Tx, 25);
        plan.open_code_chooser(Side::Rx, -1);
        plan.set_tx_chooser_text(99, QStringLiteral("67.0"));
        plan.on_rx_chooser_text_changed(25, QStringLiteral("67.0"));
        plan.toggle_bandwidth(-3);
        QCOMPARE(plan, before);
    }

    void bandwidth_toggle_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("narrow") << "narrow" << "wide";
        QTest::newRow("wide") << "wide" << "narrow";
        // Only the exact text "wide" turns into "narrow"; an empty cell or another letter case
        // becomes "wide". A cell with odd text is therefore back to a known value after one click.
        QTest::newRow("empty") << "" << "wide";
        QTest::newRow("other letter case") << "Wide" << "wide";
    }
    void bandwidth_toggle()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ChannelPlan plan;
        plan.rows[8].bandwidth = before;
        plan.toggle_bandwidth(8);
        QCOMPARE(plan.rows[8].bandwidth, after);
    }

    void fill_data()
    {
        QTest::addColumn<bool>("rx");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row24");
        // The step is in kHz and the frequencies in MHz, and row i gets the first frequency plus i
        // steps. With 100 kHz, row 24 is 450.125 + 24 x 0.1 = 452.525.
        QTest::newRow("rx step 100") << true << "450.12500" << "100" << "450.22500" << "452.52500";
        QTest::newRow("rx step 900") << true << "450.12500" << "900" << "451.02500" << "471.72500";
        QTest::newRow("tx step 250") << false << "460.00000" << "250" << "460.25000" << "466.00000";
        // Steps may have a fraction: 450.1 + 0.0125 gives 450.1125 in row 1, and 24 steps add 0.3
        // MHz in row 24.
        QTest::newRow("first row not canonical") << true << "450.1" << "12.5" << "450.11250" << "450.40000";
    }
    void fill()
    {
        QFETCH(bool, rx);
        QFETCH(QString, first);
        QFETCH(QString, step);
        QFETCH(QString, row1);
        QFETCH(QString, row24);
        ChannelPlan plan;
        // Only three rows are in use, yet the checks below run over the full grid: a fill ignores
        // the channel count.
        plan.channel_count = QStringLiteral("3");
        plan.enable_rows_in_use();
        (rx ? plan.rows[0].rx_freq : plan.rows[0].tx_freq) = first;
        plan.freq_step = step;
        const ChannelPlan before = plan;
        QVERIFY(plan.fill_frequencies(rx ? Side::Rx : Side::Tx));
        for (int i = 0; i < kRowCount; ++i) {
            const ChannelRow& row = plan.rows[i];
            const QString filled = rx ? row.rx_freq : row.tx_freq;
            const QString other = rx ? row.tx_freq : row.rx_freq;
            const ChannelRow& old = before.rows[i];
            QCOMPARE(other, rx ? old.tx_freq : old.rx_freq);
            // The flag belongs to the refresh. Its staying the same shows that a fill writes texts
            // and does not settle them on a raster.
            QCOMPARE(row.rx_step_flag, old.rx_step_flag);
            // Three digits, the point and five decimals make nine characters, as in 450.22500.
            QCOMPARE(filled.size(), 9);
        }
        const auto& filled_of = [rx](const ChannelRow& row) { return rx ? row.rx_freq : row.tx_freq; };
        // Row 0 supplies the start value and is rewritten as well, so 450.1 becomes 450.10000.
        QCOMPARE(filled_of(plan.rows[0]), canonical_frequency(first));
        QCOMPARE(filled_of(plan.rows[1]), row1);
        QCOMPARE(filled_of(plan.rows[24]), row24);
    }

    void fill_with_no_number_changes_nothing_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("step");
        // The step is "1OO" with two letters O, which must be refused as a whole and not read as
        // 1.
        QTest::newRow("step") << "450.12500" << "1OO";
        QTest::newRow("empty step") << "450.12500" << "";
        QTest::newRow("first frequency") << "abc" << "100";
        QTest::newRow("empty first frequency") << "" << "100";
    }
    void fill_with_no_number_changes_nothing()
    {
        QFETCH(QString, first);
        QFETCH(QString, step);
        ChannelPlan plan;
        plan.rows[0].tx_freq = first;
        plan.freq_step = step;
        const ChannelPlan before = plan;
        // The return value is the only sign of a refused fill, since the plan stays exactly as it
        // was, row 0 included.
        QVERIFY(!plan.fill_frequencies(Side::Tx));
        QCOMPARE(plan, before);
    }

    void rx_frequency_key_filter_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << QChar(u'0') << true;
        QTest::newRow("9") << QChar(u'9') << true;
        QTest::newRow("point") << QChar(u'.') << true;
        // Backspace and delete arrive as control characters 8 and 127 and have to be let through,
        // or the field could not be corrected. Enter, 13, is turned away.
        QTest::newRow("backspace") << QChar(8) << true;
        QTest::newRow("delete") << QChar(127) << true;
        QTest::newRow("enter") << QChar(13) << false;
        QTest::newRow("letter") << QChar(u'x') << false;
        QTest::newRow("comma") << QChar(u',') << false;
        QTest::newRow("minus") << QChar(u'-') << false;
        // U+FF15 counts as a digit in Unicode, so a filter built on QChar::isDigit() would let it
        // in; the accepted digits are the ASCII ones.
        QTest::newRow("full-width digit") << QChar(0xFF15) << false;
    }
    void rx_frequency_key_filter()
    {
        QFETCH(QChar, key);
        QFETCH(bool, accepted);
        QCOMPARE(ChannelPlan::rx_freq_key_accepted(key), accepted);
    }
};

QTEST_APPLESS_MAIN(GridEvents)
#include "tst_grid_events.moc"
