// SPDX-License-Identifier: GPL-3.0-or-later
// The frame channel's reply rules on a recording port: how often a request
// goes out, which replies answer it, and how a step ends when nothing will.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "link/frame_channel.h"
#include "link/frames.h"
#include "support/recording_serial_port.h"

using namespace tarvex;
using namespace tarvex::test;

Q_DECLARE_METATYPE(tarvex::ChannelFailure)

namespace {

struct Bench {
    Bench() : Bench(std::make_unique<RecordingSerialPort>()) {}
    explicit Bench(std::unique_ptr<RecordingSerialPort> owned)
        : port(owned.get()), channel(std::make_unique<FrameChannel>(std::move(owned)))
    {
        channel->set_time_scale(0.02);
        channel->open(1);
        channel->begin();
    }
    // Waits for the step to end: true for a reply or a settled frame.
    bool ended()
    {
        const bool came = QTest::qWaitFor([this] { return !replied.isEmpty() || !sent.isEmpty() || !failed.isEmpty(); },
                                          30000);
        return came && failed.isEmpty();
    }
    ChannelFailure failure() const { return failed.first().first().value<ChannelFailure>(); }

    RecordingSerialPort* port = nullptr;
    std::unique_ptr<FrameChannel> channel;
    QSignalSpy replied{channel.get(), &FrameChannel::replied};
    QSignalSpy sent{channel.get(), &FrameChannel::sent};
    QSignalSpy failed{channel.get(), &FrameChannel::failed};
};

const QByteArray kSettingsRequest = QByteArray::fromHex("53030000045A");
const QByteArray kAcknowledgement = QByteArray::fromHex("410041");
const QByteArray kSettingsReply = QByteArray::fromHex("4103010203" "4A");

}  // namespace

class TstFrameChannel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<ChannelFailure>(); }

    // A silent radio: the request goes out as often as the rule allows, all
    // alike, and the step fails once, as a time-out after the last attempt.
    void attempts_of_a_rule_data()
    {
        QTest::addColumn<int>("attempts");
        QTest::newRow("first request of an operation") << 3;
        QTest::newRow("a later request") << 1;
    }
    void attempts_of_a_rule()
    {
        QFETCH(int, attempts);
        Bench b;
        b.channel->exchange(build_settings_request, ReplyRule{kShortReplyInterval, attempts, true});
        QVERIFY(!b.ended());
        QCOMPARE(b.failed.size(), 1);
        QCOMPARE(b.failure().kind, ChannelFailure::Kind::TimedOut);
        QCOMPARE(b.failure().attempt, attempts);
        QCOMPARE(b.failure().command, command::kSettingsRead);
        QCOMPARE(b.port->written, kSettingsRequest.repeated(attempts));
        QCOMPARE(b.channel->state(), ChannelState::Idle);
    }

    // A reply only counts when its length fits the request: the
    // acknowledgement of some earlier frame does not answer "S", and the
    // request goes out again; the settings that follow do answer it.
    void only_a_reply_that_fits_answers()
    {
        Bench b;
        b.port->answers = {kAcknowledgement, kSettingsReply};
        b.channel->exchange(build_settings_request, ReplyRule{kShortReplyInterval, 3, true});
        QVERIFY(b.ended());
        QCOMPARE(b.replied.size(), 1);
        QCOMPARE(b.port->written, kSettingsRequest.repeated(2));
        QCOMPARE(b.channel->reply()[0], qint16(1));
        QCOMPARE(b.channel->reply()[2], qint16(3));
    }

    // Cancelled while the line is waited quiet: nothing goes out. Stopped
    // while the reply is awaited: the attempts left are not made.
    void cancel_and_stop_end_the_step_at_once()
    {
        Bench cancelled;
        cancelled.channel->exchange(build_settings_request, ReplyRule{kLongReplyInterval, 3, true});
        cancelled.channel->cancel();
        QVERIFY(!cancelled.ended());
        QCOMPARE(cancelled.failure().kind, ChannelFailure::Kind::Cancelled);
        QCOMPARE(cancelled.port->written, QByteArray());

        Bench stopped;
        stopped.port->on_call = [&stopped](const QString& call) {
            if (call == QLatin1String("RThreshold 1"))
                stopped.channel->stop();
        };
        stopped.channel->exchange(build_settings_request, ReplyRule{kLongReplyInterval, 3, true});
        QVERIFY(!stopped.ended());
        QCOMPARE(stopped.failure().kind, ChannelFailure::Kind::Stopped);
        QCOMPARE(stopped.port->written, kSettingsRequest);
    }

    // A frame with no reply awaited has been sent once the port says its
    // bytes have left and the line has settled 20 ms after them; only then
    // are replies let in.
    void a_frame_is_sent_once_the_line_has_settled()
    {
        Bench b;
        QElapsedTimer clock;
        clock.start();
        b.channel->send(build_end_frame);
        QCOMPARE(b.channel->state(), ChannelState::Settling);
        QVERIFY(b.ended());
        QVERIFY(clock.elapsed() >= kSettleMs);
        QCOMPARE(b.port->written, QByteArray::fromHex("450045"));
        QCOMPARE(b.port->settings_calls().mid(b.port->settings_calls().size() - 2),
                 QStringList({"drop input", "RThreshold 1"}));
    }
};

QTEST_GUILESS_MAIN(TstFrameChannel)
#include "tst_frame_channel.moc"
