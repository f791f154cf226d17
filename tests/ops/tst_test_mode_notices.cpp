// SPDX-License-Identifier: GPL-3.0-or-later
// What test mode's Start and Stop tell the user when the port is closed: the
// link only says the frame found it closed; the operation words it, and the
// window tells it through its host.

#include <QTest>

#include "ops/service_operations.h"
#include "support/operation_end.h"
#include "support/recording_link.h"

using namespace tarvex;
using namespace tarvex::test;

class TstTestModeNotices : public QObject {
    Q_OBJECT
private slots:
    void monitor_frame_with_the_port_closed()
    {
        RecordingLink b;
        const Outcome sent = service_done(&send_monitor_frame, *b.link, MonitorMode::Registers);
        QCOMPARE(sent.kind(), OutcomeKind::PortClosed);
        QVERIFY(sent.link_failure());
        QCOMPARE(sent.link_failure()->kind, LinkFailure::Kind::PortClosed);
        QCOMPARE(b.port->calls, QStringList());
        QVERIFY(b.host.messages.isEmpty());   // nothing is shown until the front tells it
        b.host.tell(sent);
        QCOMPARE(b.host.messages.size(), 1);
        QCOMPARE(b.host.messages[0].text, QStringLiteral("Please check COM Port"));
        QCOMPARE(b.host.messages[0].caption, QStringLiteral("NOTE"));
        QCOMPARE(b.host.messages[0].icon, MessageIcon::Warning);
        QVERIFY(!b.link->busy());
    }
};

QTEST_GUILESS_MAIN(TstTestModeNotices)
#include "tst_test_mode_notices.moc"
