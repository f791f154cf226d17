// SPDX-License-Identifier: GPL-3.0-or-later
// Link::cancel(): whoever must stop now (the program closing, the console tool
// interrupted) ends the running operation at once. Nothing more is sent, the
// operation returns Cancelled without a time-out message, and the link and
// the window are free again.

#include <QTest>
#include <QTimer>

#include "link/frames.h"
#include "link/link.h"
#include "ops/service_operations.h"
#include "support/recording_link.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The acknowledgement a radio sends for a written frame.
const QByteArray kAck = QByteArray::fromHex("410041");

// The command byte of each frame written; a frame is its head, length byte,
// payload and checksum.
QByteArray frame_heads(const QByteArray& written)
{
    QByteArray heads;
    for (qsizetype i = 0; i + 1 < written.size(); i += quint8(written.at(i + 1)) + 3)
        heads.append(written.at(i));
    return heads;
}

class NoIdView : public IdView {
public:
    QString id_text() const override { return QStringLiteral("40000"); }
    void set_id_text(const QString&) override {}
    void set_id_colour(IdBoxColour) override {}
    int success_count() const override { return 0; }
    void set_success_count(int) override {}
    void set_write_enabled(bool) override {}
    void set_read_enabled(bool) override {}
};

enum class Operation { Write, Read, ThresholdExchange, WriteId };

// Runs the operation and says how it ended.
OutcomeKind run(Operation operation, tarvex::test::RecordingLink& b)
{
    Link& link = *b.link;
    switch (operation) {
    case Operation::Write:
        return written(*b.operations).kind();
    case Operation::Read:
        return read_back(*b.operations).kind();
    case Operation::ThresholdExchange:
        return exchanged(link, build_threshold_read_frame).kind();
    case Operation::WriteId: {
        NoIdView view;
        return service_done(&write_id, link, view).kind();
    }
    }
    return OutcomeKind::TransmissionError;
}

}  // namespace

Q_DECLARE_METATYPE(Operation)

class TstLinkCancel : public QObject {
    Q_OBJECT
private slots:
    void cancel_ends_the_operation_at_once_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("acknowledged");      // frames the radio answers before it falls silent
        QTest::addColumn<int>("cancel_at_frame");   // cancel() once this many frames are on the wire
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("write, waiting for channel 4")
            << Operation::Write << 4 << 5 << QByteArray("XWWWW");
        // The radio answers everything: cancel() comes while the third frame
        // settles, and its answer, already on the way, is not taken.
        QTest::newRow("write, while a frame settles")
            << Operation::Write << 27 << 3 << QByteArray("XWW");
        QTest::newRow("read, waiting for the settings") << Operation::Read << 0 << 1 << QByteArray("S");
        QTest::newRow("service exchange, waiting") << Operation::ThresholdExchange << 0 << 1 << QByteArray("T");
        QTest::newRow("write ID, waiting") << Operation::WriteId << 0 << 1 << QByteArray("Z");
    }

    void cancel_ends_the_operation_at_once()
    {
        QFETCH(Operation, operation);
        QFETCH(int, acknowledged);
        QFETCH(int, cancel_at_frame);
        QFETCH(QByteArray, sent);

        // Ended at once: the reply intervals are longer than ended() waits,
        // so a wait that ended through its time-out fails the test.
        test::RecordingLink b(kBeyondEndedScale);
        b.open();
        for (int i = 0; i < acknowledged; ++i)
            b.port->answers.push_back(kAck);

        // The cancel comes from the event loop, on its next turn once the
        // frame's first byte is on the wire.
        bool cancelled = false;
        b.port->on_call = [&](const QString& call) {
            if (cancelled || !call.startsWith(QLatin1String("write "))
                || frame_heads(b.port->written).size() < cancel_at_frame)
                return;
            cancelled = true;
            QTimer::singleShot(0, b.link.get(), [&b] { b.link->cancel(); });
        };

        QCOMPARE(run(operation, b), OutcomeKind::Cancelled);
        QVERIFY(cancelled);

        // Nothing more goes out, now or later.
        QTest::qWait(50);
        QCOMPARE(frame_heads(b.port->written), sent);
        // No time-out message, and everything free again.
        QCOMPARE(b.host.message_texts(), QStringList());
        QVERIFY(!b.link->busy());
        QVERIFY(b.host.buttons_enabled);
        QVERIFY(!b.host.progress_shown);
    }

    // A cancel() with nothing running leaves nothing behind: the next operation runs whole.
    void cancel_while_idle_is_harmless()
    {
        test::RecordingLink b;
        b.open();
        b.link->cancel();
        for (int i = 0; i < 27; ++i)
            b.port->answers.push_back(kAck);
        QVERIFY(written(*b.operations).ok());
        QCOMPARE(frame_heads(b.port->written), QByteArray("X" + QByteArray(25, 'W') + "E"));
    }
};

QTEST_GUILESS_MAIN(TstLinkCancel)
#include "tst_link_cancel.moc"
