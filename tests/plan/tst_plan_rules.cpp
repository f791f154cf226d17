// SPDX-License-Identifier: GPL-3.0-or-later
// The write-time rules and their exact messages.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// Expected messages are compared character for character, including this spelling and the
// full-width comma U+FF0C, so a change here alone breaks the rows that use it. An empty text or a
// range fault puts "Num" and the channel number in front; a text that is too long gives it bare.
const QString kError = QStringLiteral("Channl Frequency Input error\uFF0CPlease edit again");

}  // namespace

// Changes a default ChannelPlan in one or a few places, calls check_plan and compares the
// violation it returns, if any, with the expected row and text. Most slots are table driven: QTest
// pairs a slot with the one of the same name plus _data and runs it once per table row. Together
// they also pin the order of the checks: frequencies first, then the codes and bandwidth of the
// channels, then the settings. Several tests plant a second fault to show which one is told first.
class PlanRules : public QObject {
    Q_OBJECT
private slots:
    // The other tests start from this same plan, so a default that failed by itself would upset
    // their expected results too.
    void default_plan_passes() { QCOMPARE(ChannelPlan().check_plan(), std::nullopt); }

    void one_row_data()
    {
        // Index from 0, while the messages count channels from 1: row 11 is told as "Num12" and
        // "Channel 12".
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        // A value of -1 expects a violation tied to no row, as for a text that is too long, even
        // though its detail still names the channel. The -2 is this table's own mark, tested
        // before any violation is looked at.
        QTest::addColumn<int>("violation_row");   // -2: the plan passes
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");   // which channel, side and text
        const QString outside = " is outside 400 to 490 MHz.";
        // Both ends of the range belong to it: 400.00000 and 490.00000 pass, while 399.99999 and
        // 490.00001 are refused.
        QTest::newRow("lowest rx passes") << 0 << "400.00000" << "400.00000" << -2 << "" << "";
        QTest::newRow("highest rx passes") << 0 << "490.00000" << "490.00000" << -2 << "" << "";
        // The same 300.00000 is refused as an Rx frequency in passes_run_in_order.
        QTest::newRow("tx has no range") << 3 << "450.00000" << "300.00000" << -2 << "" << "";
        QTest::newRow("rx just below") << 0 << "399.99999" << "450.00000" << 0 << "Num1" + kError
                                       << "Channel 1 Rx frequency \"399.99999\"" + outside;
        QTest::newRow("rx just above") << 11 << "490.00001" << "450.00000" << 11 << "Num12" + kError
                                       << "Channel 12 Rx frequency \"490.00001\"" + outside;
        QTest::newRow("rx empty") << 24 << "" << "450.00000" << 24 << "Num25" + kError
                                  << "Channel 25 Rx frequency is empty.";
        QTest::newRow("tx empty") << 9 << "450.00000" << "" << 9 << "Num10" + kError
                                  << "Channel 10 Tx frequency is empty.";
        // Three digits, a point and six decimals make 10 characters. The value 450 is in range, so
        // only the length can refuse it.
        QTest::newRow("ten characters") << 4 << "450.000000" << "450.00000" << -1 << kError
                                        << "Channel 5 Rx frequency \"450.000000\" is longer than 9 characters.";
        // The limit of 9 holds for Tx as well, and the minus sign counts: 1 + 3 + 1 + 5 = 10. The
        // next row drops one digit, reaches exactly 9 and passes, negative or not.
        QTest::newRow("ten characters in tx") << 4 << "450.00000" << "-450.00000" << -1 << kError
                                              << "Channel 5 Tx frequency \"-450.00000\" is longer than 9 characters.";
        QTest::newRow("nine characters pass") << 4 << "450.00000" << "-45.00000" << -2 << "" << "";
        QTest::newRow("no leading number counts as 0") << 6 << "abc" << "450.00000" << 6 << "Num7" + kError
                                                       << "Channel 7 Rx frequency \"abc\"" + outside;
        // Reading stops at the x and gives 450.0, which is in range. The "abc" above gives 0, so
        // it is refused as below 400 and not as a text that is no number.
        QTest::newRow("leading number read") << 6 << "450.0x" << "450.00000" << -2 << "" << "";
    }
    void one_row()
    {
        // Each QFETCH name and type must match an addColumn of the data slot; a mismatch shows
        // only when the test runs.
        QFETCH(int, row);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(int, violation_row);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        ChannelPlan plan;
        plan.rows[row].rx_freq = rx;
        plan.rows[row].tx_freq = tx;
        // The copy shows that check_plan only looks and does not correct the plan. It is compared
        // before the early return, so passing rows are covered too.
        const ChannelPlan before = plan;
        const auto violation = plan.check_plan();
        QCOMPARE(plan, before);
        if (violation_row == -2) {
            QCOMPARE(violation, std::nullopt);
            return;
        }
        // QVERIFY leaves the function when it fails, so the lines below do not dereference an
        // empty optional.
        QVERIFY(violation);
        QCOMPARE(violation->row, violation_row);
        QCOMPARE(violation->message, message);
        QCOMPARE(violation->detail, detail);
    }

    // The rules are three passes: an empty text anywhere comes before a long
    // text anywhere, which comes before a range fault anywhere.
    void passes_run_in_order()
    {
        // Three faults stand in the plan at once, and each repair uncovers the next: the empty Tx
        // in row 20, then the 11 characters in row 2, told as -1, then the range fault in row 1. A
        // single pass from the first row down would tell row 1 first.
        ChannelPlan plan;
        plan.rows[1].rx_freq = QStringLiteral("300.00000");
        plan.rows[2].rx_freq = QStringLiteral("450.0000000");
        // A null QString counts as empty, just like the "" in one_row_data.
        plan.rows[20].tx_freq = QString();
        QCOMPARE(plan.check_plan()->row, 20);
        plan.rows[20].tx_freq = QStringLiteral("450.00000");
        QCOMPARE(plan.check_plan()->row, -1);
        plan.rows[2].rx_freq = QStringLiteral("450.00000");
        QCOMPARE(plan.check_plan()->row, 1);
    }

    // The codes and the bandwidth of each channel, after its frequencies: a
    // code from the list on offer for the model, "narrow" or "wide".
    void channel_texts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("field");   // rx_code, tx_code or bandwidth of channel 2
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");   // empty: the plan passes
        // Builds the whole expected message. Channel 2 is fixed in it because channel_texts writes
        // to rows[1].
        const auto refusal = [](const QString& what, const QString& text, const QString& allowed) {
            return "The channel 2 " + what + " \"" + text + "\" cannot be sent to the radio: it must be " + allowed + ".";
        };
        const QString normal_list = "a code of the 1:Normal list";
        QTest::newRow("Normal code passes") << "1:Normal" << "rx_code" << "D503" << "";
        QTest::newRow("inverted code in Normal") << "1:Normal" << "rx_code" << "I023"
                                                 << refusal("Rx code", "I023", normal_list);
        QTest::newRow("code stored but not offered") << "1:Normal" << "tx_code" << "D754"
                                                     << refusal("Tx code", "D754", normal_list);
        QTest::newRow("no code at all") << "1:Normal" << "rx_code" << "hello" << refusal("Rx code", "hello", normal_list);
        // Codes are matched whole: a blank at the end is not trimmed, and the i023 below is not
        // taken for I023.
        QTest::newRow("trailing blank") << "1:Normal" << "tx_code" << "D023 " << refusal("Tx code", "D023 ", normal_list);
        QTest::newRow("inverted code in Professional") << "2:Professional" << "rx_code" << "I754" << "";
        QTest::newRow("Professional list named") << "2:Professional" << "rx_code" << "i023"
                                                 << refusal("Rx code", "i023", "a code of the 2:Professional list");
        // What a read gives for a code byte the list does not know.
        QTest::newRow("empty code, as read, passes") << "1:Normal" << "tx_code" << "" << "";
        QTest::newRow("wide passes") << "1:Normal" << "bandwidth" << "wide" << "";
        QTest::newRow("capital Wide") << "1:Normal" << "bandwidth" << "Wide"
                                      << refusal("bandwidth", "Wide", "narrow or wide");
        QTest::newRow("W") << "1:Normal" << "bandwidth" << "W" << refusal("bandwidth", "W", "narrow or wide");
        // Empty is refused here, although an empty code passes.
        QTest::newRow("empty bandwidth") << "1:Normal" << "bandwidth" << "" << refusal("bandwidth", "", "narrow or wide");
    }
    void channel_texts()
    {
        QFETCH(QString, model);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ChannelPlan plan;
        plan.settings.model = model;
        // The model is set before this call and the text under test after it, so nothing the call
        // does to the rows can replace that text.
        plan.switch_model();
        // A reference, so the assignment below changes the plan itself. Any field name other than
        // rx_code and tx_code lands in bandwidth, so a misspelt name in the table would test the
        // bandwidth.
        ChannelRow& row = plan.rows[1];
        (field == "rx_code" ? row.rx_code : field == "tx_code" ? row.tx_code : row.bandwidth) = text;
        // With this fault planted, every table row must give a violation. For a text that passes,
        // a message about the region proves that the check got beyond the channel texts.
        plan.settings.region_text = QStringLiteral("5:Mars");   // told after the channels
        const auto violation = plan.check_plan();
        QVERIFY(violation);
        if (message.isEmpty()) {
            QVERIFY(violation->message.startsWith("The region"));
            return;
        }
        QCOMPARE(violation->row, 1);
        QCOMPARE(violation->message, message);
        // A frequency fault in a later channel is told first.
        plan.rows[24].rx_freq = QStringLiteral("300.00000");
        // Row 1 still holds its refused text, so 24 shows that the frequencies of later rows are
        // checked before the codes and bandwidth of earlier ones.
        QCOMPARE(plan.check_plan()->row, 24);
    }

    // After the rows, the settings the radio must be able to hold: a region of
    // the list and a whole number of channels from 1 to 25.
    void settings_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");   // empty: the plan passes
        const auto count_refusal = [](const QString& value) {
            return "The total number of channels \"" + value
                   + "\" cannot be sent to the radio: it must be a whole number from 1 to 25.";
        };
        // The table covers the list between its rows: 1:USA, 3:Taiwan and 2:CHINA pass here, and
        // 4:custom gets as far as the count check further down.
        QTest::newRow("every region of the list passes") << "1:USA" << "25" << "";
        QTest::newRow("one channel passes") << "3:Taiwan" << "1" << "";
        // The count is judged by its value and not by its digits: 14.0 is whole and passes, 1.5 is
        // refused.
        QTest::newRow("a whole number written with a point passes") << "2:CHINA" << "14.0" << "";
        QTest::newRow("region in no list")
            << "5:Mars" << "25"
            << "The region \"5:Mars\" cannot be sent to the radio: it must be one of "
               "1:USA, 2:CHINA, 3:Taiwan, 4:custom.";
        // What a read gives for a region byte the list does not know goes back as it came.
        QTest::newRow("empty region, as read, passes") << "" << "25" << "";
        QTest::newRow("a blank is no empty region") << " " << "25"
                                                    << "The region \" \" cannot be sent to the radio: it must be one "
                                                       "of 1:USA, 2:CHINA, 3:Taiwan, 4:custom.";
        // Both values are wrong, and only the region is told.
        QTest::newRow("region before the count") << "usa" << "99"
                                                 << "The region \"usa\" cannot be sent to the radio: it must be "
                                                    "one of 1:USA, 2:CHINA, 3:Taiwan, 4:custom.";
        // The nearest whole numbers outside the range are 26 and, below, 0; the passing rows use
        // its ends, 25 and 1.
        QTest::newRow("26 channels") << "4:custom" << "26" << count_refusal("26");
        QTest::newRow("99 channels") << "4:custom" << "99" << count_refusal("99");
        QTest::newRow("no channel") << "4:custom" << "0" << count_refusal("0");
        QTest::newRow("half a channel") << "4:custom" << "1.5"
                                        << count_refusal("1.5");
        // An empty count is refused, unlike an empty region.
        QTest::newRow("no number") << "4:custom" << "" << count_refusal("");
    }
    // The model, Tx and the two switches travel as one bit each: only the exact
    // texts of their lists are sent, named with their line in the channel file.
    void switch_settings_data()
    {
        // Each refused row has one wrong setting among valid ones, so the message must name that
        // setting and its own line: 1 for the model, 130 for Tx, 131 for BusyCh Lock and 132 for
        // FSK.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("fsk");
        QTest::addColumn<QString>("message");   // empty: the plan passes
        QTest::newRow("exact texts pass") << "2:Professional" << "Disable" << "ON" << "ON" << "";
        QTest::newRow("Tx in lower case") << "1:Normal" << "disable" << "OFF" << "OFF"
                                          << "The Tx setting \"disable\" (channel file line 130) cannot be sent to "
                                             "the radio: it must be Enable or Disable.";
        QTest::newRow("BusyCh Lock On") << "1:Normal" << "Enable" << "On" << "OFF"
                                        << "The BusyCh Lock setting \"On\" (channel file line 131) cannot be sent "
                                           "to the radio: it must be OFF or ON.";
        QTest::newRow("FSK on") << "1:Normal" << "Enable" << "OFF" << "on"
                                << "The FSK setting \"on\" (channel file line 132) cannot be sent to the radio: "
                                   "it must be OFF or ON.";
        // The rows keep their default codes, and the refusal must be about the model itself, not
        // about a code missing from its list.
        QTest::newRow("a model in no list") << "3:Super" << "Enable" << "OFF" << "OFF"
                                            << "The model setting \"3:Super\" (channel file line 1) cannot be sent "
                                               "to the radio: it must be 1:Normal or 2:Professional.";
        QTest::newRow("an empty switch") << "1:Normal" << "Enable" << "" << "OFF"
                                         << "The BusyCh Lock setting \"\" (channel file line 131) cannot be sent "
                                            "to the radio: it must be OFF or ON.";
    }
    void switch_settings()
    {
        QFETCH(QString, model);
        QFETCH(QString, tx);
        QFETCH(QString, busy);
        QFETCH(QString, fsk);
        QFETCH(QString, message);
        ChannelPlan plan;
        plan.settings.model = model;
        // A new plan starts as 1:Normal, so that model needs no call. For 3:Super only the text
        // changes and the rest stays as built.
        if (model == QStringLiteral("2:Professional"))
            plan.switch_model();
        plan.settings.tx_enable = tx;
        plan.settings.busy_lock = busy;
        plan.settings.fsk = fsk;
        const auto violation = plan.check_plan();
        // No violation becomes an empty text, which equals the empty message of a passing row, so
        // one comparison serves both outcomes.
        QCOMPARE(violation ? violation->message : QString(), message);
    }

    // Its table is settings_data above; QTest joins the two by name, so the slots in between do
    // not matter.
    void settings()
    {
        QFETCH(QString, region);
        QFETCH(QString, count);
        QFETCH(QString, message);
        ChannelPlan plan;
        plan.settings.region_text = region;
        plan.channel_count = count;
        const auto violation = plan.check_plan();
        if (message.isEmpty()) {
            QCOMPARE(violation, std::nullopt);
            return;
        }
        QVERIFY(violation);
        // The region and the count belong to no channel, hence -1.
        QCOMPARE(violation->row, -1);
        QCOMPARE(violation->message, message);
        // A frequency fault in any row is told first.
        plan.rows[24].rx_freq = QStringLiteral("300.00000");
        // The refused region or count is still in the plan, so 24 shows that the frequencies are
        // checked before the settings.
        QCOMPARE(plan.check_plan()->row, 24);
    }
};

// Runs the slots without creating an application object, which is enough here because the tests
// only handle plain values. The .moc include below is needed because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_APPLESS_MAIN(PlanRules)
#include "tst_plan_rules.moc"
