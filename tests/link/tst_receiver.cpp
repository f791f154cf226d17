// SPDX-License-Identifier: GPL-3.0-or-later
// The reply receiver fed byte by byte.

#include <QTest>

#include "link/receiver.h"

using namespace tarvex;

Q_DECLARE_METATYPE(QList<int>)

namespace {

struct Fed {
    int accepted = 0;   // frames with a good checksum
    int resets = 0;     // times the reply timer was re-armed
};

Fed feed(LinkState& state, const QByteArray& bytes)
{
    Fed fed;
    for (char c : bytes) {
        const ReceiveStep step = receive_byte(state, quint8(c));
        fed.accepted += step.accepted;
        fed.resets += step.reset;
    }
    return fed;
}

QList<int> payload(const LinkState& state)
{
    QList<int> bytes;
    for (int i = 0; i < state.rx_count; ++i)
        bytes.append(state.rx_payload[i]);
    return bytes;
}

class QueueSource : public ByteSource {
public:
    explicit QueueSource(QByteArray bytes) : bytes_(std::move(bytes)) {}
    int read_byte() override
    {
        if (bytes_.isEmpty())
            return -1;
        const int b = quint8(bytes_.at(0));
        bytes_.remove(0, 1);
        return b;
    }
private:
    QByteArray bytes_;
};

}  // namespace

class TstReceiver : public QObject {
    Q_OBJECT
private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<QList<int>>("payload");
        QTest::addColumn<int>("resets");

        QTest::newRow("empty payload") << QByteArray::fromHex("410041") << 1 << QList<int>{} << 1;
        QTest::newRow("two bytes") << QByteArray::fromHex("4102102073") << 1 << QList<int>{0x10, 0x20} << 1;
        QTest::newRow("bad checksum") << QByteArray::fromHex("4102102074") << 0 << QList<int>{0x10, 0x20} << 1;
        // Heads outside "=".."F" are dropped one by one (each drop re-arms the timer).
        QTest::newRow("heads 0x47 and 0x3C dropped") << QByteArray::fromHex("473C410041") << 1
                                                     << QList<int>{} << 3;
        QTest::newRow("heads 0x3D and 0x46 taken") << QByteArray::fromHex("3D003D460046") << 2
                                                   << QList<int>{} << 2;
        // Length 18 drops the frame; the search for a head goes on inside its payload.
        QTest::newRow("length 18 then resync") << QByteArray::fromHex("4112" "410155" "97") << 1
                                               << QList<int>{0x55} << 2;
        QTest::newRow("length 17 is taken")
            << (QByteArray::fromHex("4111") + QByteArray(17, '\x01') + QByteArray(1, char(0x41 + 0x11 + 17)))
            << 1 << QList<int>(17, 1) << 1;
        QTest::newRow("two replies back to back") << QByteArray::fromHex("410041" "4401074C") << 2
                                                  << QList<int>{0x07} << 2;
        QTest::newRow("cut off mid-frame") << QByteArray::fromHex("440310") << 0 << QList<int>{0x10} << 0;
    }
    void frames()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, accepted);
        QFETCH(QList<int>, payload);
        QFETCH(int, resets);
        LinkState state;
        const Fed fed = feed(state, bytes);
        QCOMPARE(fed.accepted, accepted);
        QCOMPARE(::payload(state), payload);
        QCOMPARE(fed.resets, resets);
    }

    // A short reply leaves the older entries past its length in place.
    void stale_entries()
    {
        LinkState state;
        QCOMPARE(feed(state, QByteArray::fromHex("4103010203" "4A")).accepted, 1);
        QCOMPARE(feed(state, QByteArray::fromHex("4101094B")).accepted, 1);
        QCOMPARE(state.rx_count, qint16(1));
        QCOMPARE(state.rx_payload[0], qint16(9));
        QCOMPARE(state.rx_payload[1], qint16(2));
        QCOMPARE(state.rx_payload[2], qint16(3));
    }

    // Any byte after a frame clears rx_count, so the accepted frame's length
    // is handed out with the step that accepted it.
    void accepted_length_survives_following_noise()
    {
        LinkState state;
        int length = -1;
        for (char c : QByteArray::fromHex("4102102073" "00" "17")) {
            const ReceiveStep step = receive_byte(state, quint8(c));
            if (step.accepted)
                length = step.length;
        }
        QCOMPARE(length, 2);
        QCOMPARE(state.rx_count, qint16(0));
    }

    // A frame left incomplete is continued by whatever comes next.
    void never_reset_from_outside()
    {
        LinkState state;
        feed(state, QByteArray::fromHex("4102"));
        QCOMPARE(state.rx_state, qint16(2));
        const Fed fed = feed(state, QByteArray::fromHex("102073"));
        QCOMPARE(fed.accepted, 1);
    }

    void byte_source()
    {
        LinkState state;
        QueueSource source(QByteArray::fromHex("410041"));
        ReceiveStep step;
        for (int i = 0; i < 3; ++i) {
            step = receive_byte(state, source);
            QVERIFY(step.consumed);
        }
        QVERIFY(step.accepted);
        QVERIFY(!receive_byte(state, source).consumed);
    }
};

QTEST_GUILESS_MAIN(TstReceiver)
#include "tst_receiver.moc"
