// SPDX-License-Identifier: GPL-3.0-or-later
// A read or a write against a radio that misbehaves, a port that goes away and
// a user who does not wait: each ends in bounded time with its own texts. A
// read changes only the rows of the channels that came; after a write the
// radio holds exactly the channels it acknowledged. One table covers both
// operations, so a fault handled on one side and missed on the other shows.

#include <QTest>
#include <QTimer>

#include <functional>

#include "radio_plans.h"
#include "support/sim_link_fixture.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

Q_DECLARE_METATYPE(tarvex::SimRadioOptions)

namespace {

const QString kTimeout = QStringLiteral("Transmission Error，Check Radio");

// Time scales of the rows. A radio that never gives a good answer is given up
// at the tests' usual scale. Where the radio answers some requests in time and
// lets others time out, half the product's intervals (500 ms for the settings
// request of a read, 2.5 s for the others): a busy machine that delays the
// simulated radio's answers by ten times its latency still gets them in
// before the reply timer. Where every request is answered, intervals longer
// than ended() waits: no time-out can end such a run.
constexpr double kNothingAnswered = kTestTimeScale;
constexpr double kAnswersThenTimeOut = 0.5;

// What tells one operation from the other: its requests on the wire, its
// texts, how the test prepares the radio and checks the channels afterwards.
struct Operation {
    char settings_request;
    char channel_request;
    QByteArray closing_request;
    QString progress_status;
    QString ok_text;
    // The texts a failure adds once channels have crossed the wire.
    QStringList lost_mid_run;
    std::function<Outcome(PlanOperations&)> run;
    std::function<void(SimLinkFixture&)> prepare;
    // Checks the channels after `channels` of them crossed the wire.
    std::function<void(SimLinkFixture&, int channels)> verify_channels;
};

enum class Op { Read, Write };

// Rows below `read` hold the radio's channels, the others what they held before.
void verify_rows(SimLinkFixture& f, int read)
{
    const ChannelPlan before;
    for (int i = 0; i < kRowCount; ++i) {
        const RowFields expected = i < read ? distinct_radio_row(f.plan, i) : fields(before.rows[i]);
        QCOMPARE(fields(f.plan.rows[i]), expected);
    }
    if (read == 0)
        QCOMPARE(f.plan.settings, ChannelPlan().settings);
}

// The radio holds the plan's records for channels below `written`, its own
// defaults from there on.
void verify_radio_channels(SimLinkFixture& f, int written)
{
    const SimRadioState radio = f.radio().state();
    const SimRadioState factory = sim_default_radio_state();
    for (int i = 0; i < kRowCount; ++i) {
        const SimChannelRecord expected = i < written ? record_of(f.plan, i) : factory.channels[i];
        QVERIFY2(radio.channels[i] == expected, qPrintable(QStringLiteral("channel %1").arg(i)));
    }
}

const Operation& operation(Op op)
{
    static const Operation read{
        'S', 'R', QByteArray(), QStringLiteral("Reading......"), QStringLiteral("Read OK"),
        {QStringLiteral("Read Error")},
        [](PlanOperations& link) { return read_back(link); },
        [](SimLinkFixture& f) { f.radio().set_state(distinct_radio()); },
        &verify_rows,
    };
    static const Operation write{
        'X', 'W', QByteArray("E"), QStringLiteral("Writing......"), QStringLiteral("Write OK"),
        {},
        [](PlanOperations& link) { return written(link); },
        [](SimLinkFixture& f) { apply_usa(f.plan); },
        &verify_radio_channels,
    };
    return op == Op::Read ? read : write;
}

const Operation& other(Op op)
{
    return operation(op == Op::Read ? Op::Write : Op::Read);
}

QByteArray settings_attempts(Op op, int attempts)
{
    return QByteArray(attempts, operation(op).settings_request);
}

QByteArray channel_requests(Op op, int count)
{
    return QByteArray(count, operation(op).channel_request);
}

// The requests of a run that completes after `attempts` settings attempts.
QByteArray complete(Op op, int attempts = 1)
{
    return settings_attempts(op, attempts) + channel_requests(op, kRowCount) + operation(op).closing_request;
}

// The status texts of an operation the radio never finished: its progress
// text, then the time-out's two.
QStringList timeout_statuses(Op op)
{
    return {operation(op).progress_status, QStringLiteral("Transmission Error"), QStringLiteral("COM")};
}

// The texts of a failure after channels have crossed the wire.
QStringList lost_statuses(Op op)
{
    return timeout_statuses(op) + operation(op).lost_mid_run;
}

QStringList lost_messages(Op op)
{
    return QStringList{kTimeout} + operation(op).lost_mid_run;
}

const char* name(Op op)
{
    return op == Op::Read ? "read" : "write";
}

QByteArray row_name(Op op, const char* what)
{
    return QByteArray(name(op)) + ": " + what;
}

// Runs `action` the first time the progress bar reaches `value`.
void at_progress(SimLinkFixture& f, int value, const std::function<void()>& action)
{
    f.host.on_progress = [value, action, done = false](int reached, bool) mutable {
        if (reached == value && !done) {
            done = true;
            action();
        }
    };
}

const QList<Op> kOperations = {Op::Read, Op::Write};

}  // namespace

Q_DECLARE_METATYPE(Op)

class TstOperationFaults : public QObject {
    Q_OBJECT
private slots:
    void radio_faults_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<SimRadioOptions>("radio");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("commands");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<double>("time_scale");

        const auto timed_out = int(OutcomeKind::TimedOut);
        const auto silent_radio = options([](auto& o) { o.silent = true; });
        const auto bad_checksum = options([](auto& o) { o.bad_checksum = true; });
        const auto cut_short = options([](auto& o) { o.cut_short = true; });

        // The faults the radio never gets past: the settings request is tried
        // three times, or the radio goes quiet in the middle.
        for (Op op : kOperations) {
            // A reply cut short is no reply either, and the half of it that came
            // before the next attempt is dropped when that attempt goes out: it
            // never joins the head of the next reply into one that passes.
            for (const auto& [what, radio] : {std::pair{"silent radio", silent_radio}, {"bad checksum", bad_checksum},
                                              {"replies cut short", cut_short}}) {
                QTest::newRow(row_name(op, what)) << op << radio << timed_out << settings_attempts(op, 3) << 0
                                                  << timeout_statuses(op) << QStringList{kTimeout}
                                                  << kNothingAnswered;
            }
        }
        QTest::newRow("read: silent from channel 12")
            << Op::Read << options([](auto& o) { o.stop_at_channel = 12; }) << timed_out
            << settings_attempts(Op::Read, 1) + channel_requests(Op::Read, 13) << 12 << lost_statuses(Op::Read)
            << lost_messages(Op::Read) << kAnswersThenTimeOut;
        QTest::newRow("write: silent from channel 10")
            << Op::Write << options([](auto& o) { o.stop_at_channel = 10; }) << timed_out
            << settings_attempts(Op::Write, 1) + channel_requests(Op::Write, 11) << 10 << lost_statuses(Op::Write)
            << lost_messages(Op::Write) << kAnswersThenTimeOut;

        // The faults that the settings retries and the receiver ride out:
        // every one ends in a complete run.
        struct Ridden {
            const char* name;
            std::function<void(SimRadioOptions&)> fault;
            int settings_attempts;
            double time_scale;
        };
        const Ridden ridden[] = {
            {"answers from the second attempt", [](auto& o) { o.answer_from = 2; }, 2, kAnswersThenTimeOut},
            {"answers from the third attempt", [](auto& o) { o.answer_from = 3; }, 3, kAnswersThenTimeOut},
            {"noise before every reply", [](auto& o) { o.noise = true; o.idle_noise = true; }, 1, kBeyondEndedScale},
            {"echo of every byte", [](auto& o) { o.echo = true; }, 1, kBeyondEndedScale},
            // The echo handed over only after the settle time, where a reply
            // would be: a busy machine does that to an echo that came in time.
            {"echo after the settle time", [](auto& o) { o.echo = true; o.echo_delay_ms = 50; o.latency_ms = 100; },
             1, kBeyondEndedScale},
            {"line paced at 9600 baud", [](auto& o) { o.pace = true; }, 1, kBeyondEndedScale},
        };
        for (Op op : kOperations) {
            for (const Ridden& row : ridden) {
                QTest::newRow(row_name(op, row.name))
                    << op << options(row.fault) << int(OutcomeKind::Ok) << complete(op, row.settings_attempts)
                    << kRowCount << QStringList{operation(op).progress_status, operation(op).ok_text}
                    << QStringList{operation(op).ok_text} << row.time_scale;
            }
        }
    }
    void radio_faults()
    {
        QFETCH(Op, op);
        QFETCH(SimRadioOptions, radio);
        QFETCH(int, result);
        QFETCH(QByteArray, commands);
        QFETCH(int, channels);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, messages);
        QFETCH(double, time_scale);
        const Operation& operation = ::operation(op);

        SimLinkFixture f(radio, time_scale);
        QVERIFY2(f.start(), qPrintable(f.error()));
        operation.prepare(f);
        const Outcome end = operation.run(f.operations());
        QCOMPARE(int(end.kind()), result);
        if (result == int(OutcomeKind::TimedOut)) {
            // What went unanswered, as data: the request, its channel, how
            // often it went out, and for a write how far the radio took it.
            QVERIFY(end.link_failure());
            const LinkFailure& failure = *end.link_failure();
            const bool midway = channels > 0;
            QCOMPARE(failure.kind, LinkFailure::Kind::TimedOut);
            QCOMPARE(char(failure.command), midway ? operation.channel_request : commands.at(0));
            QCOMPARE(failure.channel, midway ? channels : 0);
            QCOMPARE(failure.attempt, midway ? 1 : 3);
            QCOMPARE(failure.reach.has_value(), op == Op::Write);
            if (failure.reach) {
                QCOMPARE(failure.reach->settings_taken, midway);
                QCOMPARE(failure.reach->channels_taken, channels);
            }
        } else {
            QVERIFY(!end.link_failure());
        }

        QCOMPARE(f.commands(), commands);
        QCOMPARE(f.host.statuses(), statuses);
        QCOMPARE(f.host.message_texts(), messages);
        QVERIFY(f.host.buttons_enabled);
        QVERIFY(!f.host.progress_shown);
        QVERIFY(!f.link().busy());

        if (op == Op::Write) {
            if (result != int(OutcomeKind::Ok)) {
                QCOMPARE(f.host.messages[0].caption, QStringLiteral("NOTE"));
                QCOMPARE(f.host.messages[0].icon, MessageIcon::Warning);
            }
            // The window is back in every case.
            QVERIFY(!f.link().busy());
            // A garbled reply may still have stored a channel the radio never
            // acknowledged: the radio's channels say nothing there.
            if (radio.cut_short || radio.bad_checksum)
                return;
        }
        operation.verify_channels(f, channels);
    }

    // A closed port. A read refuses at once and shows nothing else; a write
    // tries each settings attempt, the transmit path says so every time, and
    // then the reply timer gives up.
    void port_closed_sends_nothing_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<OutcomeKind>("result");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("read") << Op::Read << OutcomeKind::PortClosed << QStringList()
                              << QStringList{"please check COM Port"};
        QTest::newRow("write") << Op::Write << OutcomeKind::TimedOut << timeout_statuses(Op::Write)
                               << QStringList{"Please check COM Port", "Please check COM Port",
                                              "Please check COM Port", kTimeout};
    }
    void port_closed_sends_nothing()
    {
        QFETCH(Op, op);
        QFETCH(OutcomeKind, result);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, messages);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.link().close_port();
        QCOMPARE(operation(op).run(f.operations()).kind(), result);
        QCOMPARE(f.commands(), QByteArray());
        QCOMPARE(f.host.message_texts(), messages);
        QCOMPARE(f.host.statuses(), statuses);
        if (op == Op::Read) {
            QCOMPARE(f.host.messages[0].caption, QString());
            QVERIFY(f.host.status_texts.isEmpty());
            QVERIFY(f.host.button_changes.isEmpty());
            QVERIFY(f.host.progress_calls.isEmpty());
            QCOMPARE(f.host.plan_changes, 0);
        }
    }

    // The cable pulled in the middle: the operation ends at once as a time-out.
    void line_hung_up_midway_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<int>("hang_up_at");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("read") << Op::Read << 3 * 5 << 5 << lost_statuses(Op::Read) << lost_messages(Op::Read);
        QTest::newRow("write") << Op::Write << 6 * 6 << -1 << lost_statuses(Op::Write) << lost_messages(Op::Write);
    }
    void line_hung_up_midway()
    {
        QFETCH(Op, op);
        QFETCH(int, hang_up_at);
        QFETCH(int, channels);
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, messages);
        // Given up at once: the reply intervals are longer than ended() waits,
        // so only the hang-up can have ended the wait.
        SimLinkFixture f(steady_radio_options(), kBeyondEndedScale);
        QVERIFY2(f.start(), qPrintable(f.error()));
        operation(op).prepare(f);
        bool hung_up = false;
        at_progress(f, hang_up_at, [&] {
            f.hang_up();
            hung_up = true;
        });
        QCOMPARE(operation(op).run(f.operations()).kind(), OutcomeKind::TimedOut);
        QVERIFY(hung_up);
        QVERIFY(!f.link().port_open());
        QCOMPARE(f.host.statuses(), statuses);
        QCOMPARE(f.host.message_texts(), messages);
        QVERIFY(f.host.buttons_enabled);
        if (!operation(op).closing_request.isEmpty())
            QVERIFY(!f.commands().contains(operation(op).closing_request));
        if (channels >= 0)
            operation(op).verify_channels(f, channels);
    }

    void second_operation_refused_data()
    {
        QTest::addColumn<Op>("op");
        for (Op op : kOperations)
            QTest::newRow(name(op)) << op;
    }
    void second_operation_refused()
    {
        QFETCH(Op, op);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        QList<OutcomeKind> refused;
        at_progress(f, 30, [&] {
            QTimer::singleShot(0, [&] {
                refused << operation(op).run(f.operations()).kind() << other(op).run(f.operations()).kind();
            });
        });
        QVERIFY(operation(op).run(f.operations()).ok());
        QCOMPARE(refused, QList<OutcomeKind>(2, OutcomeKind::Refused));
        QCOMPARE(f.commands(), complete(op));
        QCOMPARE(f.host.message_texts(), QStringList{operation(op).ok_text});
    }

    // Closing the progress window gives the buttons back and stops the reply
    // timer; the wait in progress ends at once, and the operation says it was
    // cancelled and what it left, not that the radio failed. The radio goes
    // quiet at a channel, the window is closed once that request has reached
    // it, and the reply intervals are longer than ended() waits: only the
    // close can have ended the wait.
    void progress_window_closed_mid_wait_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("quiet_from");   // the channel whose request goes unanswered
        QTest::addColumn<int>("channels");     // the channels to check afterwards (-1: none)
        QTest::newRow("read") << Op::Read << "Read cancelled"
                              << "Read cancelled. The channels read before it stopped are in the window: "
                                 "read again for the whole plan."
                              << 2 << 2;
        QTest::newRow("write") << Op::Write << "Write cancelled"
                               << "Write cancelled. The radio may now hold a partial plan: write it again."
                               << 2 << -1;
    }
    void progress_window_closed_mid_wait()
    {
        QFETCH(Op, op);
        QFETCH(QString, status);
        QFETCH(QString, message);
        QFETCH(int, quiet_from);
        QFETCH(int, channels);
        SimLinkFixture f(options([&](auto& o) { o.stop_at_channel = quiet_from; }), kBeyondEndedScale);
        QVERIFY2(f.start(), qPrintable(f.error()));
        operation(op).prepare(f);
        const char request = operation(op).channel_request;
        bool closed = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (closed || f.radio().frame_count(quint8(request)) <= quiet_from)
                return;
            closed = true;
            f.operations().progress_window_closed();
        });
        watch.start(1);
        QCOMPARE(operation(op).run(f.operations()).kind(), OutcomeKind::Cancelled);
        QVERIFY(closed);
        QCOMPARE(f.host.statuses(), (QStringList{operation(op).progress_status, status, "COM"}));
        QCOMPARE(f.host.message_texts(), QStringList{message});
        QVERIFY(f.host.buttons_enabled);
        if (!operation(op).closing_request.isEmpty())
            QVERIFY(!f.commands().contains(operation(op).closing_request));
        QCOMPARE(f.commands().count(request), quiet_from + 1);
        if (channels >= 0)
            operation(op).verify_channels(f, channels);
    }

    // A frequency whose step count the "W" frame cannot carry is refused before
    // anything is sent, naming the channel.
    void frequency_the_frame_cannot_carry_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("message");
        QTest::newRow("Tx below 400 MHz") << 6 << "399.99000"
                                          << "Num7Channl Tx Frequency out of range，Please edit again";
        QTest::newRow("Tx far above the band") << 11 << "700.00000"
                                               << "Num12Channl Tx Frequency out of range，Please edit again";
    }
    void frequency_the_frame_cannot_carry()
    {
        QFETCH(int, row);
        QFETCH(QString, tx);
        QFETCH(QString, message);
        SimLinkFixture f;
        QVERIFY2(f.start(), qPrintable(f.error()));
        f.plan.rows[row].tx_freq = tx;
        QCOMPARE(written(f.operations()).kind(), OutcomeKind::BadInput);
        QCOMPARE(f.commands(), QByteArray());
        QCOMPARE(f.host.message_texts(), QStringList{message});
        QCOMPARE(f.host.messages[0].caption, QStringLiteral("NOTE"));
        QCOMPARE(f.host.messages[0].icon, MessageIcon::Warning);
        QVERIFY(f.host.button_changes.isEmpty());
        QVERIFY(f.host.statuses().isEmpty());
        QCOMPARE(f.radio().state(), sim_default_radio_state());
    }
};

QTEST_GUILESS_MAIN(TstOperationFaults)
#include "tst_operation_faults.moc"
