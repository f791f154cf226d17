// SPDX-License-Identifier: GPL-3.0-or-later
// The link's own steps on a recording port: the port set-up, the transmit
// path, the receive event, the reply timer's give-up, the one-operation rule
// and the bounds on every wait.

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "link/frames.h"
#include "link/link.h"
#include "link/receiver.h"
#include "plan/channel_plan.h"
#include "support/recording_link.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

using Bench = tarvex::test::RecordingLink;

// Runs `action` from the event loop `ms` after the caller starts waiting.
void later(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, std::move(action));
}

// Runs `action` on the event loop's next turn once the first frame is out and
// the link waits for its reply (the port's receive events switched on): a
// point in the link's steps, however late a busy machine gets there.
void once_waiting(Bench& b, std::function<void()> action)
{
    b.port->on_call = [action = std::move(action), done = false](const QString& call) mutable {
        if (done || call != QLatin1String("RThreshold 1"))
            return;
        done = true;
        QTimer::singleShot(0, action);
    };
}

// Hands every reply the link accepts over to `payloads`, as test mode does.
void collect_replies(Link& link, QList<ReplyPayload>& payloads)
{
    QObject::connect(&link, &Link::report_received, &link,
                     [&payloads](const ReplyPayload& payload) { payloads.append(payload); });
    link.hand_over_reports(true);
}

}  // namespace

class TstLinkCore : public QObject {
    Q_OBJECT
private slots:
    void open_port_steps_in_order()
    {
        Bench b;
        b.link->open_port(1);
        b.link->open_port(3);
        const QStringList open_steps = {"CommPort 1", "open", "clear input", "clear output", "RThreshold 0"};
        QStringList expected = open_steps;
        expected << "close" << "CommPort 3" << "open" << "clear input" << "clear output" << "RThreshold 0";
        QCOMPARE(b.port->calls, expected);
        QVERIFY(b.link->port_open());
    }

    void open_port_failure_reaches_the_caller_and_leaves_the_port_closed()
    {
        Bench b;
        b.open();
        b.port->open_error = kErrorNoSuchPort;
        try {
            b.link->open_port(7);
            QFAIL("no error");
        } catch (const PortError& e) {
            QCOMPARE(e.number(), kErrorNoSuchPort);
        }
        QVERIFY(!b.link->port_open());
        QCOMPARE(b.port->calls, (QStringList{"close", "CommPort 7", "open"}));
    }

    void transmit_frame_steps()
    {
        Bench b;
        b.open();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(frame_sent(*b.link, build_end_frame).ok());
        // The settle time runs from the frame's end: its last two bytes take 2 ms.
        QVERIFY(clock.elapsed() >= kSettleMs + 2);
        QCOMPARE(b.port->calls, (QStringList{"RThreshold 0", "clear output", "clear input", "write 45",
                                             "write 00", "write 45", "drop input", "RThreshold 1"}));
        // The output count was looked at until the line had drained.
        QVERIFY(b.port->out_polls >= 2);
        QCOMPARE(b.port->out_buffer_count(), 0);
    }

    // Bytes that come in while a frame goes out (its own echo) are dropped
    // before receive events are switched on.
    void echo_while_sending_never_reaches_the_receiver()
    {
        Bench b;
        b.open();
        QList<ReplyPayload> replies;
        collect_replies(*b.link, replies);
        b.port->echo = true;
        frame_sent(*b.link, build_end_frame);
        QCOMPARE(b.port->input, QByteArray());
        QCOMPARE(replies.size(), 0);
    }

    // Before a reply the line settles in the port: an echo that comes in
    // meanwhile is dropped as it comes, and the reply after it is taken.
    void echo_before_a_reply_is_dropped_as_it_comes()
    {
        Bench b;
        b.open();
        b.port->answers.push_back(QByteArray::fromHex("4404808030" "2D" "A5"));
        b.port->echo = true;
        ReplyPayload reply{};
        QVERIFY(exchanged(*b.link, build_threshold_read_frame, false, [&](const ReplyPayload& r) { reply = r; }).ok());
        QCOMPARE(reply[2], qint16(0x30));
    }

    // A busy machine looks at the port late: bytes that came in after the
    // settle time are the radio's answer, even when the program only sees
    // them afterwards, and bytes from before the frame never count.
    void late_look_keeps_what_came_after_the_settle_time()
    {
        Bench b;
        b.open();
        b.port->arrive(QByteArray::fromHex("4100"));   // left over from an earlier exchange
        // The program looks at the line only now, after both came in: the
        // echo before the line had settled, the reply's start 15 ms after.
        b.port->before_drop = [&b](SerialPort::Clock::time_point settled) {
            b.port->arrive(QByteArray::fromHex("450045"), settled - std::chrono::milliseconds(kSettleMs - 3));
            b.port->arrive(QByteArray::fromHex("4100"), settled + std::chrono::milliseconds(15));
        };
        frame_sent(*b.link, build_end_frame);
        QCOMPARE(b.port->input, QByteArray::fromHex("4100"));
    }

    // A busy machine may take a looping cable's echo in only after the settle
    // time, with the reply right behind it. The echo is known by its bytes:
    // this threshold write holds 0x46 0x05, which reads as the head and length
    // of a reply that would swallow the real one.
    void echo_taken_in_after_the_settle_time_is_no_reply()
    {
        Bench b;
        b.open();
        b.port->before_drop = [&b](SerialPort::Clock::time_point settled) {
            b.port->arrive(b.port->written, settled + std::chrono::milliseconds(2));
        };
        b.port->answers.push_back(QByteArray::fromHex("410041"));
        const auto threshold_write = [](LinkState& state) { build_threshold_write_frame(state, 0x46, 0x05); };
        QVERIFY(exchanged(*b.link, threshold_write).ok());
        QCOMPARE(b.port->written, QByteArray::fromHex("590800008080460580002C"));
    }

    // A frame holding a value that is no byte never reaches the line: it is
    // refused whole, and the port is not touched.
    void transmit_frame_refuses_a_frame_that_does_not_fit()
    {
        Bench b;
        b.open();
        const Outcome sent = frame_sent(*b.link, [](LinkState& state) { put_frame(state, command::kMonitor, {300}); });
        QCOMPARE(sent.kind(), OutcomeKind::BadInput);
        QCOMPARE(b.port->written, QByteArray());
        QCOMPARE(b.port->calls, QStringList());
        QVERIFY(!b.link->busy());
    }

    void transmit_frame_with_the_port_closed()
    {
        Bench b;
        int said_closed = 0;
        QObject::connect(b.link.get(), &Link::port_closed_at_send, [&said_closed] { ++said_closed; });
        frame_sent(*b.link, build_end_frame);
        QCOMPARE(said_closed, 1);
        QCOMPARE(b.port->calls, QStringList());
    }

    // The frames of a write go out only while it runs: a progress window
    // closed before the first frame has ended it, and nothing is sent.
    void write_sends_nothing_once_its_progress_window_is_closed()
    {
        Bench b;
        b.open();
        b.host.on_progress = [&b](int, bool visible) {
            if (visible)
                b.operations->progress_window_closed();
        };
        QCOMPARE(written(*b.operations).kind(), OutcomeKind::Cancelled);
        QCOMPARE(b.port->written, QByteArray());
        QVERIFY(b.host.buttons_enabled);
    }

    void receive_event_parses_every_waiting_byte()
    {
        Bench b;
        b.open();
        QList<ReplyPayload> replies;
        collect_replies(*b.link, replies);
        b.port->set_rthreshold(1);
        b.port->arrive(QByteArray::fromHex("410041" "4102102073"));
        QCOMPARE(replies.size(), 2);
        QCOMPARE(replies[1][0], qint16(0x10));
        QCOMPARE(replies[1][1], qint16(0x20));
        QCOMPARE(b.port->input, QByteArray());
    }

    // The receive event stops the reply timer; only the end of a frame (or a dropped
    // byte) starts it again. A reply that takes longer than the interval to
    // come in whole is still the reply: no attempt is made meanwhile.
    void reply_timer_suspended_mid_frame()
    {
        // Product intervals: the rest of the reply comes 100 ms after the
        // reply timer would have ticked and 450 ms before the watchdog is due.
        // Both times count from the same moment, the request being out, and
        // the event loop runs due timers in the order they fall due, so a
        // busy machine delays them alike and never swaps them.
        Bench b(1.0);
        b.open();
        const int interval = b.link->scaled_interval(kShortReplyInterval);
        b.port->answers.push_back(QByteArray::fromHex("4404"));
        b.port->on_call = [&, done = false](const QString& call) mutable {
            if (done || call != QLatin1String("RThreshold 1"))
                return;
            done = true;
            later(interval / 2, [&b] { b.port->arrive(QByteArray::fromHex("8080302D")); });
            later(interval + kSettleMs + 100, [&b] { b.port->arrive(QByteArray::fromHex("A5")); });
        };
        QVERIFY(exchanged(*b.link, build_threshold_read_frame).ok());
        QCOMPARE(b.port->written, QByteArray::fromHex("54030000075E"));
    }

    void monitor_mode_hands_every_reply_over()
    {
        Bench b;
        b.open();
        b.port->set_rthreshold(1);
        QList<ReplyPayload> replies;
        collect_replies(*b.link, replies);
        QVERIFY(b.link->handing_over_reports());
        b.port->arrive(QByteArray::fromHex("46020103" "4C" "46020200" "4A"));
        QCOMPARE(replies.size(), 2);
        QCOMPARE(replies[0][0], qint16(1));
        QCOMPARE(replies[1][0], qint16(2));

        b.link->hand_over_reports(false);
        QVERIFY(!b.link->handing_over_reports());
        b.port->arrive(QByteArray::fromHex("46020103" "4C"));
        QCOMPARE(replies.size(), 2);
    }

    void give_up_without_a_main_operation_says_nothing()
    {
        Bench b;
        b.open();
        const Outcome outcome = exchanged(*b.link, build_threshold_read_frame);
        QCOMPARE(outcome.kind(), OutcomeKind::TimedOut);
        QVERIFY(outcome.notices().isEmpty());
        QVERIFY(b.host.messages.isEmpty());
        QVERIFY(b.host.status_texts.isEmpty());
        QVERIFY(b.host.progress_calls.isEmpty());
    }

    // A silent radio: the service exchange sends three times, about one
    // (scaled) second apart, and fails.
    void service_exchange_attempts()
    {
        Bench b;
        b.open();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(exchanged(*b.link, build_threshold_read_frame).kind(), OutcomeKind::TimedOut);
        QCOMPARE(b.port->written, QByteArray::fromHex("54030000075E").repeated(3));
        const int interval = b.link->scaled_interval(kShortReplyInterval);
        QVERIFY(clock.elapsed() >= 3 * interval - 10);
        QVERIFY(!b.link->busy());
    }

    void service_exchange_succeeds_on_any_good_reply()
    {
        Bench b;
        b.open();
        b.port->answers.push_back(QByteArray::fromHex("4404808030" "2D" "A5"));
        ReplyPayload reply{};
        QVERIFY(exchanged(*b.link, build_threshold_read_frame, true, [&](const ReplyPayload& r) { reply = r; }).ok());
        QCOMPARE(reply[2], qint16(0x30));
        QCOMPARE(b.port->written.size(), 6);
    }

    void service_exchange_reports_a_builder_error()
    {
        Bench b;
        b.open();
        const auto failing = [](LinkState&) { throw CodecError("not a number"); };
        const Outcome outcome = exchanged(*b.link, failing);
        QCOMPARE(outcome.kind(), OutcomeKind::BadInput);
        QVERIFY(outcome.link_failure());
        QCOMPARE(outcome.link_failure()->kind, LinkFailure::Kind::FrameRefused);
        QCOMPARE(outcome.link_failure()->port_detail, QStringLiteral("not a number"));
        QCOMPARE(b.port->written, QByteArray());
        QVERIFY(!b.link->busy());
    }

    // While one operation waits, every other request is refused and sends nothing.
    void second_operation_refused()
    {
        Bench b;
        b.open();
        QList<OutcomeKind> refused;
        QByteArray written_meanwhile;
        once_waiting(b, [&] {
            const QByteArray before = b.port->written;
            refused << written(*b.operations).kind() << read_back(*b.operations).kind()
                    << exchanged(*b.link, build_id_read_frame).kind()
                    << frame_sent(*b.link, [](LinkState& state) { build_monitor_frame(state, 0); }).kind();
            QVERIFY(!b.link->run(std::make_unique<ServiceExchange>(&build_id_read_frame, false),
                                 QStringLiteral("service exchange")));
            written_meanwhile = b.port->written.mid(before.size());
        });
        QCOMPARE(exchanged(*b.link, build_threshold_read_frame).kind(), OutcomeKind::TimedOut);
        QCOMPARE(refused, QList<OutcomeKind>(4, OutcomeKind::Refused));
        QCOMPARE(written_meanwhile, QByteArray());
    }

    // The decoder of a service call runs while the exchange still owns the
    // link: nothing else can slip in between the reply and what it shows.
    void service_decoder_runs_before_the_link_is_free()
    {
        Bench b;
        b.open();
        b.port->answers.push_back(QByteArray::fromHex("4404075BCD158C"));
        bool busy_while_decoding = false;
        QVERIFY(exchanged(*b.link, build_id_read_frame, true, [&](const ReplyPayload&) {
                    busy_while_decoding = b.link->busy();
                }).ok());
        QVERIFY(busy_while_decoding);
        QVERIFY(!b.link->busy());
    }

    // A reply that stops part-way keeps the reply timer stopped; the wait still
    // ends through the watchdog (ended() fails the test when it never does),
    // counted as a time-out like any other.
    void reply_cut_off_mid_frame_ends_in_bounded_time()
    {
        Bench b;
        b.open();
        b.port->answers.push_back(QByteArray::fromHex("4403"));
        QCOMPARE(exchanged(*b.link, build_threshold_read_frame).kind(), OutcomeKind::TimedOut);
        QCOMPARE(b.port->written.size(), 18);
    }

    // Noise that keeps arriving re-arms the reply timer again and again; the
    // watchdog ends the wait. A byte comes in on every turn of the event loop,
    // so the noise never pauses however busy the machine is, and the wait can
    // only end through the watchdog (ended() fails the test when it never does).
    void endless_noise_ends_in_bounded_time()
    {
        Bench b;
        b.open();
        int heard_while_waiting = 0;
        QTimer noise;
        QObject::connect(&noise, &QTimer::timeout, [&] {
            heard_while_waiting += b.port->rthreshold() == 1 ? 1 : 0;
            b.port->arrive(QByteArray(1, '\x00'));
        });
        noise.start(10);
        QCOMPARE(exchanged(*b.link, build_threshold_read_frame).kind(), OutcomeKind::TimedOut);
        noise.stop();
        QVERIFY(heard_while_waiting > 0);
        QCOMPARE(b.port->written, QByteArray::fromHex("54030000075E").repeated(3));
        QVERIFY(!b.link->busy());
    }

    // Ended at once: the reply intervals are longer than ended() waits, so
    // only the loss can have ended the wait.
    void port_lost_during_a_wait_ends_it_at_once()
    {
        Bench b(kBeyondEndedScale);
        b.open();
        once_waiting(b, [&b] { b.port->lose(); });
        QCOMPARE(exchanged(*b.link, build_threshold_read_frame).kind(), OutcomeKind::TimedOut);
        QCOMPARE(b.port->written, QByteArray::fromHex("54030000075E"));
    }

    // One link per port, all on one thread, as a fleet of radios is written:
    // both writes start at once, run at the same time and both end whole.
    void links_run_side_by_side_on_one_thread()
    {
        Bench benches[2];
        QList<Outcome> ends[2];
        for (int i = 0; i < 2; ++i) {
            Bench& b = benches[i];
            b.open();
            for (int k = 0; k < 2 + kRowCount; ++k)
                b.port->answers.push_back(QByteArray::fromHex("410041"));
            QObject::connect(b.link.get(), &Link::finished, b.link.get(),
                             [&ends, i](const Outcome& outcome) { ends[i].append(outcome); });
        }
        for (Bench& b : benches)
            QVERIFY(b.operations->start_write());
        QVERIFY(benches[0].link->busy() && benches[1].link->busy());
        QTRY_VERIFY_WITH_TIMEOUT(ends[0].size() == 1 && ends[1].size() == 1, 30000);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(ends[i].first().kind(), OutcomeKind::Ok);
            QCOMPARE(benches[i].port->written.size(), 9 + kRowCount * 12 + 3);   // "X", 25 "W", "E"
            QVERIFY(!benches[i].link->busy());
        }
    }

    void progress_window_closed_outside_an_operation()
    {
        Bench b;
        b.host.progress_value = 30;
        b.operations->progress_window_closed();
        QVERIFY(b.host.buttons_enabled);
        QCOMPARE(b.host.progress_value, 0);
        QVERIFY(b.host.messages.isEmpty());
        QVERIFY(!b.link->busy());
    }
};

QTEST_GUILESS_MAIN(TstLinkCore)
#include "tst_link_core.moc"
