// SPDX-License-Identifier: GPL-3.0-or-later
// The band and the two rasters at their edges: where the refresh puts a
// frequency and which raster it flags, on the Rx side (measured from the
// bottom of the band) and the Tx side (measured from 450 MHz), and where the
// write-time range rule draws the line. The expected answers are those the
// plan gave before its band and rasters were gathered in one place.

#include <QTest>

#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

constexpr int kRow = 6;

}  // namespace

class Tuning : public QObject {
    Q_OBJECT
private slots:
    void edge_frequencies_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rx_text");
        QTest::addColumn<int>("rx_flag");
        QTest::addColumn<QString>("tx_text");
        QTest::addColumn<int>("tx_flag");
        QTest::addColumn<QString>("write_rule");   // the rule that stops a write, empty when none
        const auto add = [](const char* name, const char* text, const char* rx_text, int rx_flag,
                            const char* tx_text, int tx_flag, const char* write_rule) {
            QTest::newRow(name) << text << rx_text << rx_flag << tx_text << tx_flag << write_rule;
        };
        add("just below the band", "399.99999", "399.99500", 0, "399.99500", 0, "range");
        add("one fine step below the band", "399.99375", "399.99375", 1, "399.99375", 1, "range");
        add("bottom of the band", "400", "400.00000", 1, "400.00000", 1, "");
        add("off both rasters above the bottom", "400.00001", "400.00000", 0, "400.00000", 0, "");
        add("moved down to the bottom", "400.00300", "400.00000", 0, "400.00000", 0, "");
        add("first coarse step", "400.005", "400.00500", 0, "400.00500", 0, "");
        add("first fine step", "400.00625", "400.00625", 1, "400.00625", 1, "");
        add("Tx moves down below its base", "449.99900", "449.99500", 0, "449.99500", 0, "");
        add("coarse step below the Tx base", "449.995", "449.99500", 0, "449.99500", 0, "");
        add("moved down to the Tx base", "450.00300", "450.00000", 0, "450.00000", 0, "");
        add("fine only", "458.5625", "458.56250", 1, "458.56250", 1, "");
        add("on both rasters", "462.5500", "462.55000", 1, "462.55000", 1, "");
        // The offset in single precision lands the Rx side on a fine step;
        // from 450 MHz the Tx side does not, and moves down.
        add("single precision puts Rx on the fine raster", "462.562501", "462.56250", 1, "462.56000", 0, "length");
        add("last fine step in the band", "489.99375", "489.99375", 1, "489.99375", 1, "");
        add("moved down inside the band", "489.99999", "489.99500", 0, "489.99500", 0, "");
        add("top of the band", "490", "490.00000", 1, "490.00000", 1, "");
        add("exponent at the top", "4.9e2", "490.00000", 1, "490.00000", 1, "");
        add("just above the band", "490.00001", "490.00000", 0, "490.00000", 0, "range");
        add("fine step above the band", "490.00625", "490.00625", 1, "490.00625", 1, "range");
        add("zero", "0", "000.00000", 1, "000.00000", 1, "range");
        add("below zero", "-5", "-005.00000", 1, "-005.00000", 1, "range");
    }
    void edge_frequencies()
    {
        QFETCH(QString, text);
        QFETCH(QString, rx_text);
        QFETCH(int, rx_flag);
        QFETCH(QString, tx_text);
        QFETCH(int, tx_flag);
        QFETCH(QString, write_rule);
        ChannelPlan plan;
        plan.rows[kRow].rx_freq = plan.rows[kRow].tx_freq = text;

        const std::optional<PlanViolation> violation = plan.check_plan();
        QCOMPARE(violation.has_value(), !write_rule.isEmpty());
        if (violation)
            QCOMPARE(violation->row, write_rule == QLatin1String("range") ? kRow : -1);

        QVERIFY(plan.refresh_frequencies());
        const ChannelRow& row = plan.rows[kRow];
        QCOMPARE(row.rx_freq, rx_text);
        QCOMPARE(int(row.rx_step_flag), rx_flag);
        QCOMPARE(row.tx_freq, tx_text);
        QCOMPARE(int(row.tx_step_flag), tx_flag);
    }
};

QTEST_APPLESS_MAIN(Tuning)
#include "tst_tuning.moc"
