// The link's own steps on a recording port: the port set-up, the transmit
// path, the receive event, the reply timer's give-up, the one-operation rule
// and the bounds on every wait.

#include <QElapsedTimer>
#include <QThread>
#include <QTest>
#include <QTimer>

#include "link/frames.h"
#include "link/link.h"
#include "link/receiver.h"
#include "plan/channel_plan.h"
#include "support/recording_link.h"

using namespace tarvex;
using tarvex::test::RecordingHost;
using tarvex::test::RecordingSerialPort;

namespace {

using Bench = tarvex::test::RecordingLink;

// Runs `action` from the event loop `ms` after the caller starts waiting.
void later(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, std::move(action));
}

}  // namespace

class TstLinkCore : public QObject {
    Q_OBJECT
private slots:
    void Set_Com_steps_in_order()
    {
        Bench b;
        b.link->Set_Com(1);
        b.link->Set_Com(3);
        const QStringList open_steps = {"CommPort 1", "open", "clear input", "clear output", "RThreshold 0"};
        QStringList expected = open_steps;
        expected << "close" << "CommPort 3" << "open" << "clear input" << "clear output" << "RThreshold 0";
        QCOMPARE(b.port->calls, expected);
        QVERIFY(b.link->port_open());
    }

    void Set_Com_failure_reaches_the_caller_and_leaves_the_port_closed()
    {
        Bench b;
        b.open();
        b.port->open_error = kErrorNoSuchPort;
        try {
            b.link->Set_Com(7);
            QFAIL("no error");
        } catch (const PortError& e) {
            QCOMPARE(e.number(), kErrorNoSuchPort);
        }
        QVERIFY(!b.link->port_open());
        QCOMPARE(b.port->calls, (QStringList{"close", "CommPort 7", "open"}));
    }

    void send_uart_steps()
    {
        Bench b;
        b.open();
        build_end_frame(b.link->state());
        QElapsedTimer clock;
        clock.start();
        b.link->send_uart();
        QVERIFY(clock.elapsed() >= kSettleMs);
        QCOMPARE(b.port->calls, (QStringList{"RThreshold 0", "clear output", "clear input", "write 45",
                                             "write 00", "write 45", "drop input", "RThreshold 1"}));
        // The output count was polled until the line had drained.
        QCOMPARE(b.port->out_pending, 0);
        QVERIFY(b.port->out_polls >= 4);
    }

    // Bytes that come in while a frame goes out (its own echo) are dropped
    // before receive events are switched on.
    void echo_while_sending_never_reaches_the_receiver()
    {
        Bench b;
        b.open();
        build_end_frame(b.link->state());
        later(5, [&b] { b.port->arrive(QByteArray::fromHex("450045")); });
        b.link->send_uart();
        QCOMPARE(b.port->input, QByteArray());
        QCOMPARE(b.link->state().reply_flag, 0);
    }

    // A busy machine looks at the port late: bytes that came in after the
    // settle time are the radio's answer, even when the program only sees
    // them afterwards, and bytes from before the frame never count.
    void late_look_keeps_what_came_after_the_settle_time()
    {
        Bench b;
        b.open();
        b.port->arrive(QByteArray::fromHex("4100"));   // left over from an earlier exchange
        build_end_frame(b.link->state());
        const auto sent = SerialPort::Clock::now();
        // Once the frame has drained (the port counts one byte down per look):
        later(10, [&b, sent] {
            b.port->arrive(QByteArray::fromHex("450045"), sent + std::chrono::milliseconds(3));
            // The reply's start came in at 35 ms; the program stalled until 50 ms.
            b.port->arrive(QByteArray::fromHex("4100"), sent + std::chrono::milliseconds(kSettleMs + 15));
            QThread::msleep(40);
        });
        b.link->send_uart();
        QCOMPARE(b.port->input, QByteArray::fromHex("4100"));
    }

    void send_uart_with_the_port_closed()
    {
        Bench b;
        build_end_frame(b.link->state());
        b.link->send_uart();
        QCOMPARE(b.port->calls, QStringList());
        QCOMPARE(b.host.messages.size(), 1);
        QCOMPARE(b.host.messages[0].text, QStringLiteral("Please check COM Port"));
        QCOMPARE(b.host.messages[0].caption, QStringLiteral("NOTE"));
        QCOMPARE(b.host.messages[0].icon, MessageIcon::Warning);
    }

    void send_if_running_needs_a_running_write_or_read()
    {
        Bench b;
        b.open();
        build_end_frame(b.link->state());
        b.link->state().link_idle = 0;
        b.host.buttons_enabled = true;
        b.link->send_if_running();
        b.link->state().link_idle = 1;
        b.host.buttons_enabled = false;
        b.link->send_if_running();
        QCOMPARE(b.port->written, QByteArray());
        b.link->state().link_idle = 0;
        b.link->send_if_running();
        QCOMPARE(b.port->written, QByteArray::fromHex("450045"));
    }

    void receive_event_parses_every_waiting_byte()
    {
        Bench b;
        b.open();
        b.port->set_rthreshold(1);
        b.port->arrive(QByteArray::fromHex("410041" "4102102073"));
        QCOMPARE(b.link->state().reply_flag, 1);
        QCOMPARE(b.link->state().rx_count, qint16(2));
        QCOMPARE(b.port->input, QByteArray());
        // A frame ended, so the reply timer runs again.
        QVERIFY(b.link->timer3().enabled());
    }

    // The receive event stops Timer3; only the end of a frame (or a dropped
    // byte) starts it again, so it stays stopped while a frame is incomplete.
    void reply_timer_suspended_mid_frame()
    {
        Bench b;
        b.open();
        b.port->set_rthreshold(1);
        b.link->timer3().set_interval(kLongReplyInterval);
        b.link->timer3().set_enabled(true);
        b.port->arrive(QByteArray::fromHex("4402"));
        QVERIFY(!b.link->timer3().enabled());
        b.port->arrive(QByteArray::fromHex("0102"));
        QVERIFY(!b.link->timer3().enabled());
        b.port->arrive(QByteArray::fromHex("49"));
        QVERIFY(b.link->timer3().enabled());
        QCOMPARE(b.link->state().reply_flag, 1);
    }

    void monitor_mode_hands_every_reply_over()
    {
        Bench b;
        b.open();
        b.port->set_rthreshold(1);
        QList<int> seen;
        b.link->set_display_Monit([&b, &seen] { seen.append(b.link->state().rx_payload[0]); });
        b.link->state().monitor_mode = 1;
        b.port->arrive(QByteArray::fromHex("46020103" "4C" "46020200" "4A"));
        QCOMPARE(seen, (QList<int>{1, 2}));
        QCOMPARE(b.link->state().reply_flag, 0);

        b.link->state().monitor_mode = 0;
        b.port->arrive(QByteArray::fromHex("46020103" "4C"));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(b.link->state().reply_flag, 1);
    }

    // The give-up tick while the main window's write or read runs: window back,
    // the message, buttons back, status "COM", Timer3 off.
    void give_up_during_a_main_operation()
    {
        Bench b;
        b.host.buttons_enabled = false;
        b.host.timers[HostTimer::Timer1].enabled = false;
        b.host.timers[HostTimer::Timer2].enabled = false;
        b.host.progress_shown = true;
        b.link->state().op_stage = 2;
        b.link->state().progress_value = 42;
        b.link->timer3().set_interval(kLongReplyInterval);
        b.link->timer3().set_enabled(true);
        bool buttons_during_message = true;
        b.host.on_message = [&](const RecordingHost::Message&) { buttons_during_message = b.host.buttons_enabled; };

        emit b.link->timer3().tick();

        QCOMPARE(b.link->state().op_abort, qint16(1));
        QCOMPARE(b.link->state().progress_value, 0);
        QVERIFY(b.host.timers[HostTimer::Timer1].enabled);
        QVERIFY(b.host.timers[HostTimer::Timer2].enabled);
        QVERIFY(!b.host.progress_shown);
        QVERIFY(!b.host.progress_visible);
        QCOMPARE(b.host.status_texts, (QStringList{"", "Transmission Error", "", "COM"}));
        QCOMPARE(b.host.messages.size(), 1);
        QCOMPARE(b.host.messages[0].text, QStringLiteral("Transmission Error，Check Radio"));
        QCOMPARE(b.host.messages[0].caption, QStringLiteral("NOTE"));
        QCOMPARE(b.host.messages[0].icon, MessageIcon::Warning);
        QVERIFY(!buttons_during_message);
        QVERIFY(b.host.buttons_enabled);
        QVERIFY(!b.link->timer3().enabled());
    }

    void give_up_without_a_main_operation_says_nothing()
    {
        Bench b;
        b.host.buttons_enabled = true;
        b.host.progress_shown = true;
        b.link->state().op_stage = 2;
        emit b.link->timer3().tick();
        QCOMPARE(b.link->state().op_abort, qint16(1));
        QVERIFY(b.host.messages.isEmpty());
        QVERIFY(b.host.status_texts.isEmpty());
        QVERIFY(!b.host.progress_shown);
    }

    // A silent radio: the service exchange sends three times, about one
    // (scaled) second apart, and fails.
    void service_exchange_attempts()
    {
        Bench b;
        b.open();
        QElapsedTimer clock;
        clock.start();
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::TimedOut);
        QCOMPARE(b.port->written, QByteArray::fromHex("54030000075E").repeated(3));
        const int interval = b.link->timer3().scaled(kShortReplyInterval);
        QVERIFY(clock.elapsed() >= 3 * interval - 10);
        QVERIFY(clock.elapsed() < 3 * interval + 2000);
        QVERIFY(!b.link->busy());
    }

    void service_exchange_succeeds_on_any_good_reply()
    {
        Bench b;
        b.open();
        b.link->state().op_stage = 0;
        b.port->answers.push_back(QByteArray::fromHex("4404808030" "2D" "A5"));
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::Ok);
        QCOMPARE(b.link->state().rx_payload[2], qint16(0x30));
        QCOMPARE(b.port->written.size(), 6);
    }

    void service_exchange_reports_a_builder_error()
    {
        Bench b;
        b.open();
        const auto failing = [](LinkState&) { throw CodecError("not a number"); };
        QCOMPARE(b.link->service_exchange(failing), OperationResult::TransmissionError);
        QCOMPARE(b.port->written, QByteArray());
        QVERIFY(!b.link->busy());
    }

    // While one operation waits, every other request is refused and sends nothing.
    void second_operation_refused()
    {
        Bench b;
        b.open();
        QList<OperationResult> refused;
        QByteArray written_meanwhile;
        later(20, [&] {
            const QByteArray before = b.port->written;
            refused << b.link->write_radio() << b.link->read_radio()
                    << b.link->service_exchange(build_id_read_frame);
            QVERIFY(!b.link->claim(OperationKind::Service));
            build_monitor_frame(b.link->state(), 0);
            b.link->send_uart();
            written_meanwhile = b.port->written.mid(before.size());
        });
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::TimedOut);
        QCOMPARE(refused, (QList<OperationResult>{OperationResult::Refused, OperationResult::Refused,
                                                  OperationResult::Refused}));
        QCOMPARE(written_meanwhile, QByteArray());
    }

    void lease_keeps_the_link_for_a_whole_click()
    {
        Bench b;
        b.open();
        Link::Lease lease = b.link->claim(OperationKind::Service);
        QVERIFY(lease);
        QVERIFY(b.link->busy());
        QCOMPARE(b.link->write_radio(), OperationResult::Refused);
        QCOMPARE(b.link->service_exchange(build_id_read_frame), OperationResult::Refused);
        b.port->answers.push_back(QByteArray::fromHex("410041"));
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(lease, build_id_read_frame), OperationResult::Ok);
        lease.release();
        QVERIFY(!b.link->busy());
    }

    // A reply that stops part-way keeps Timer3 stopped; the wait still ends,
    // counted as a time-out like any other.
    void reply_cut_off_mid_frame_ends_in_bounded_time()
    {
        Bench b;
        b.open();
        b.port->answers.push_back(QByteArray::fromHex("4403"));
        QElapsedTimer clock;
        clock.start();
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::TimedOut);
        QVERIFY(clock.elapsed() < 10 * b.link->timer3().scaled(kShortReplyInterval));
        QCOMPARE(b.port->written.size(), 18);
    }

    // Noise that keeps arriving re-arms Timer3 again and again; the watchdog ends the wait.
    void endless_noise_ends_in_bounded_time()
    {
        Bench b;
        b.open();
        QTimer noise;
        QObject::connect(&noise, &QTimer::timeout, [&b] { b.port->arrive(QByteArray(1, '\x00')); });
        noise.start(10);
        QElapsedTimer clock;
        clock.start();
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::TimedOut);
        QVERIFY(clock.elapsed() < 10 * b.link->timer3().scaled(kShortReplyInterval));
    }

    void port_lost_during_a_wait_ends_it_at_once()
    {
        Bench b;
        b.link->set_time_scale(1.0);
        b.open();
        later(30, [&b] { b.port->lose(); });
        QElapsedTimer clock;
        clock.start();
        b.link->state().op_stage = 0;
        QCOMPARE(b.link->service_exchange(build_threshold_read_frame), OperationResult::TimedOut);
        QVERIFY(clock.elapsed() < kShortReplyInterval / 2);
        QCOMPARE(b.link->state().op_abort, qint16(1));
    }

    void progress_window_closed_outside_an_operation()
    {
        Bench b;
        b.host.buttons_enabled = false;
        b.link->timer3().set_interval(kLongReplyInterval);
        b.link->timer3().set_enabled(true);
        b.link->state().progress_value = 30;
        b.link->progress_window_closed();
        QVERIFY(b.host.buttons_enabled);
        QVERIFY(!b.link->timer3().enabled());
        QCOMPARE(b.link->state().progress_value, 0);
        QCOMPARE(b.host.progress_value, 0);
        QCOMPARE(b.host.timers[HostTimer::Timer1], (RecordingHost::TimerState{true, 1000}));
        QVERIFY(b.host.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLinkCore)
#include "tst_link_core.moc"
