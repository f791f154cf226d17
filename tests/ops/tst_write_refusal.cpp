// SPDX-License-Identifier: GPL-3.0-or-later
// "Would the write refuse this plan?" asked once for every front: the write
// itself, the read that backs a radio up before it, the fleet's check before
// any radio. What it answers is what the write then does.

#include <QTest>

#include "ops/write_refusal.h"
#include "plan/channel_plan.h"

using namespace tarvex;

namespace {
using Reason = WriteRefusal::Reason;
constexpr int kNoRefusal = -1;
}  // namespace

class TstWriteRefusal : public QObject {
    Q_OBJECT
private slots:
    void refusal_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("words");   // the message (Rules) or the failure's detail
        QTest::newRow("a plan that travels") << "" << "" << kNoRefusal << "";
        QTest::newRow("Rx below the band")
            << "rx" << "399.99" << int(Reason::Rules) << "Num7Channl Frequency Input error，Please edit again";
        QTest::newRow("99 channels")
            << "count" << "99" << int(Reason::Rules)
            << "The total number of channels \"99\" cannot be sent to the radio: it must be a whole number from 1 to 25.";
        QTest::newRow("Rx no number")
            << "rx" << "4OO" << int(Reason::NotANumber) << "Channel 7 Rx frequency \"4OO\" is not a number.";
        QTest::newRow("Tx no number")
            << "tx" << "abc" << int(Reason::NotANumber) << "Channel 7 Tx frequency \"abc\" is not a number.";
    }
    void refusal()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, reason);
        QFETCH(QString, words);
        ChannelPlan plan;
        if (field == "rx")
            plan.rows[6].rx_freq = text;
        else if (field == "tx")
            plan.rows[6].tx_freq = text;
        else if (field == "count")
            plan.channel_count = text;
        const ChannelPlan before = plan;

        const std::optional<WriteRefusal> refusal = write_refusal(plan);
        QCOMPARE(plan.rows[6], before.rows[6]);   // asked on a copy
        if (reason == kNoRefusal) {
            QVERIFY(!refusal);
            return;
        }
        QVERIFY(refusal);
        QCOMPARE(int(refusal->reason), reason);
        QCOMPARE(refusal->reason == Reason::Rules ? refusal->message : refusal->failure.detail(), words);
        if (refusal->reason != Reason::Rules)
            QCOMPARE(refusal->failure.kind(), OutcomeKind::BadInput);
    }
};

QTEST_GUILESS_MAIN(TstWriteRefusal)
#include "tst_write_refusal.moc"
