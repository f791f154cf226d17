// SPDX-License-Identifier: GPL-3.0-or-later
// What differs between two plans: every field kind found, in channel order
// then settings, and each said in one line in the tool's words.

#include <QTest>

#include "plan/plan_differences.h"

using namespace tarvex;

// Builds pairs of plans in memory and checks plan_differences on them. One slot pins that state
// outside a plan's contents yields an empty list. The other changes many fields, then checks one
// raw entry and the lines that difference_lines makes from the whole list.
class PlanDifferencesTest : public QObject {
    Q_OBJECT
private slots:
    void same_plans_have_no_differences();
    void every_field_in_order_and_words();
};

void PlanDifferencesTest::same_plans_have_no_differences()
{
    ChannelPlan a;
    ChannelPlan b;
    // State that is no part of what a plan holds: flags, choosers closed, enabled.
    b.rows[3].rx_step_flag = 1;
    b.rows[4].tx_chooser = {false, QStringLiteral("D023")};
    QVERIFY(plan_differences(a, b).isEmpty());
}

void PlanDifferencesTest::every_field_in_order_and_words()
{
    // Both plans start from the defaults, so the left side of an expected line is a default,
    // except for ch 7, where a is set to D023 by hand. Rows count from 0 and channels from 1:
    // rows[24] is told as ch 25.
    ChannelPlan a;
    ChannelPlan b;
    // FSK is set first but expected last, and row 24 is set before row 0, so a list in order of
    // assignment would fail.
    b.settings.fsk = QStringLiteral("ON");
    b.rows[24].bandwidth = QStringLiteral("wide");
    b.rows[6].tx_code = QStringLiteral("I023");
    a.rows[6].tx_code = QStringLiteral("D023");
    b.rows[0].rx_freq = QStringLiteral("451.00000");
    b.rows[0].tx_freq = QStringLiteral("452.00000");
    b.rows[0].rx_code = QString();
    b.settings.model = QStringLiteral("2:Professional");
    b.settings.region_text = QStringLiteral("1:USA");
    b.channel_count = QStringLiteral("7");
    b.freq_step = QStringLiteral("200");
    b.settings.tx_enable = QStringLiteral("Disable");
    b.settings.busy_lock = QStringLiteral("ON");

    const QList<PlanDifference> differences = plan_differences(a, b);
    // Index 2 is the Rx code because channel 1 also differs in Rx and Tx MHz, which come first.
    // The entry keeps the empty text itself; "(empty)" appears only in the line.
    QCOMPARE(differences[2], (PlanDifference{0, PlanField::RxCode, QStringLiteral("OFF"), QString()}));
    QCOMPARE(difference_lines(differences),
             (QStringList{"ch 1  Rx MHz  450.12500 -> 451.00000",
                          "ch 1  Tx MHz  450.12500 -> 452.00000",
                          "ch 1  Rx code  OFF -> (empty)",
                          "ch 7  Tx code  D023 -> I023",
                          "ch 25  Band  narrow -> wide",
                          "Model  1:Normal -> 2:Professional",
                          "Region  4:custom -> 1:USA",
                          "Channels in use  25 -> 7",
                          "Fill step  100 -> 200",
                          "Transmit  Enable -> Disable",
                          "Busy-channel lock  OFF -> ON",
                          "FSK  OFF -> ON"}));
}

QTEST_APPLESS_MAIN(PlanDifferencesTest)
#include "tst_plan_differences.moc"
