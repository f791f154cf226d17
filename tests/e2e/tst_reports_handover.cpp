// SPDX-License-Identifier: GPL-3.0-or-later
// A radio left reporting (the test window's Start, never stopped) keeps
// sending report frames. The receiver takes any good frame as the reply it
// waits for, so an operation started meanwhile must first stop the reports:
// otherwise a threshold read shows report bytes and a write counts a report
// as the radio's acknowledgement.

#include <QtTest>

#include "ops/service_operations.h"
#include "support/sim_link_fixture.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

class Thresholds : public ThresholdView {
public:
    QString narrow_text() const override { return QStringLiteral("42"); }
    QString wide_text() const override { return QStringLiteral("40"); }
    void show_thresholds(int n, int w) override { narrow = n; wide = w; }
    int narrow = -1;
    int wide = -1;
};

SimRadioOptions reporting_radio()
{
    SimRadioOptions options = steady_radio_options();
    options.report_interval_ms = 20;   // a report lands in nearly every wait
    return options;
}

}  // namespace

class ReportsHandover : public QObject {
    Q_OBJECT
private slots:
    void operation_stops_running_reports_first_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("registers") << int(MonitorMode::Registers);
        QTest::newRow("battery") << int(MonitorMode::Battery);
    }
    void operation_stops_running_reports_first() {
        QFETCH(int, mode);
        SimLinkFixture f(reporting_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        QVERIFY(service_done(&start_monitor, f.link(), MonitorMode(mode)).ok());
        QTRY_VERIFY(f.radio().state().report_mode != SimReportMode::Off);

        // The radio now holds other thresholds than any report could show.
        SimRadioState radio = f.radio().state();
        radio.rssi_narrow = 61;
        radio.rssi_wide = 57;
        f.radio().set_state(radio);

        Thresholds view;
        QVERIFY(service_done(&read_thresholds, f.link(), view).ok());
        QCOMPARE(view.narrow, 61);
        QCOMPARE(view.wide, 57);
        QCOMPARE(f.commands(), QByteArray("UUT"));
        QCOMPARE(f.requests().at(1), QByteArray::fromHex("55010056"));
        QCOMPARE(f.radio().state().report_mode, SimReportMode::Off);
    }

    void write_is_not_acknowledged_by_reports() {
        SimLinkFixture f(reporting_radio());
        QVERIFY2(f.start(), qPrintable(f.error()));
        QVERIFY(service_done(&start_monitor, f.link(), MonitorMode::Registers).ok());
        QTRY_VERIFY(f.radio().state().report_mode != SimReportMode::Off);
        QVERIFY(written(f.operations()).ok());
        QCOMPARE(f.commands(), QByteArray("UUX" + QByteArray(25, 'W') + "E"));
    }

    void stopped_reports_are_not_stopped_again() {
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QVERIFY(service_done(&start_monitor, f.link(), MonitorMode::Battery).ok());
        QVERIFY(service_done(&stop_monitor, f.link(), false).ok());
        Thresholds view;
        QVERIFY(service_done(&read_thresholds, f.link(), view).ok());
        QCOMPARE(f.commands(), QByteArray("UUT"));
    }
};

QTEST_MAIN(ReportsHandover)
#include "tst_reports_handover.moc"
