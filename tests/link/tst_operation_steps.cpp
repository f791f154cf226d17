// SPDX-License-Identifier: GPL-3.0-or-later
// The write and the read as tables of steps: the frame, the reply rule and
// what follows a give-up of every row, and the write's own copy of its plan
// run against a scripted radio.

#include <QTest>

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/operation_steps.h"
#include "link/step_operation.h"
#include "plan/channel_plan.h"
#include "support/operation_end.h"
#include "support/recording_link.h"
#include "support/recording_serial_port.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// One row as the tests read it: the frame it builds, how it is answered,
// what a give-up leads to and how far it moves the bar.
struct Row {
    QByteArray head;           // command byte and frame byte 2 (the channel)
    int attempts = 0;          // 0: no reply awaited
    int interval_ms = 0;
    bool quiet_first = false;
    OperationStep::Unanswered unanswered = OperationStep::Unanswered::End;
    int progress = 0;
};

Row row_of(const OperationStep& step)
{
    LinkState state;
    step.build(state);
    Row row;
    row.head = QByteArray(1, char(state.tx_frame[0]));
    if (state.tx_len > 3)
        row.head.append(char(state.tx_frame[2]));
    if (step.reply) {
        row.attempts = step.reply->attempts;
        row.interval_ms = step.reply->interval_ms;
        row.quiet_first = step.reply->quiet_first;
    }
    row.unanswered = step.unanswered;
    row.progress = step.progress;
    return row;
}

void compare_rows(const StepTable& steps, const QList<Row>& expected)
{
    QCOMPARE(int(steps.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const Row row = row_of(steps[i]);
        const Row& want = expected[i];
        QVERIFY2(row.head == want.head && row.attempts == want.attempts && row.interval_ms == want.interval_ms
                     && row.quiet_first == want.quiet_first && row.unanswered == want.unanswered
                     && row.progress == want.progress,
                 qPrintable(QStringLiteral("row %1 (%2)").arg(i).arg(QString::fromLatin1(row.head.toHex()))));
    }
}

// A table run as an operation over a port whose answers are scripted, one
// per frame (an empty one: silence from then on).
struct Run {
    Outcome outcome;
    int failed_row = -1;
    QByteArray commands;   // the command byte of every frame sent
    QList<int> progress;
};

Run run(StepTable steps, const QList<QByteArray>& answers)
{
    auto owned = std::make_unique<RecordingSerialPort>();
    RecordingSerialPort& port = *owned;
    FrameChannel channel(std::move(owned));
    channel.set_time_scale(0.02);
    channel.open(1);
    channel.begin();
    port.answers.assign(answers.begin(), answers.end());
    StepOperation operation(std::move(steps));
    Run result;
    QObject::connect(&operation, &StepOperation::progress, [&result](int value) { result.progress.append(value); });
    bool done = false;
    QObject::connect(&operation, &StepOperation::finished, [&](const Outcome& outcome) {
        result.outcome = outcome;
        done = true;
    });
    operation.start(channel);
    if (!QTest::qWaitFor([&done] { return done; }, 60000))
        return result;
    result.failed_row = operation.failed_row();
    for (int i = 0; i < port.written.size(); i += quint8(port.written.at(i + 1)) + 3)
        result.commands.append(port.written.at(i));
    return result;
}

QByteArray channel_head(char command, int channel)
{
    return QByteArray(1, command) + QByteArray(1, char(channel));
}

}  // namespace

class TstOperationSteps : public QObject {
    Q_OBJECT
private slots:
    // The settings three times 5 s apart, each channel once, "E" with no reply.
    void write_table()
    {
        ChannelPlan plan;
        plan.set_step_flags();
        const StepTable steps = write_steps(plan);
        QList<Row> expected{{QByteArray("X\0", 2), 3, kLongReplyInterval, true, OperationStep::Unanswered::End, 6}};
        for (int channel = 0; channel < kRowCount; ++channel)
            expected.append({channel_head('W', channel), 1, kLongReplyInterval, false, OperationStep::Unanswered::End, 6});
        expected.append({QByteArray("E"), 0, 0, false, OperationStep::Unanswered::End, 0});
        compare_rows(steps, expected);
        QCOMPARE(full_scale(steps), 156);
    }

    // The settings three times 1 s apart, the reply timer ticking once more
    // after a give-up; each channel once, a give-up there ends in "Read Error".
    void read_table()
    {
        ChannelPlan target;
        const StepTable steps = read_steps(target);
        QList<Row> expected{{QByteArray("S\0", 2), 3, kShortReplyInterval, true, OperationStep::Unanswered::TickOnce, 0}};
        for (int channel = 0; channel < kRowCount; ++channel)
            expected.append(
                {channel_head('R', channel), 1, kLongReplyInterval, false, OperationStep::Unanswered::ReadError, 3});
        compare_rows(steps, expected);
        QCOMPARE(full_scale(steps), 75);
    }

    // Replies in, an outcome out: where the table stops, and what went out.
    void tables_run_as_operations()
    {
        const QByteArray ack = QByteArray::fromHex("410041");
        ChannelPlan plan;
        plan.set_step_flags();

        const Run whole = run(write_steps(plan), QList<QByteArray>(1 + kRowCount, ack));
        QVERIFY(whole.outcome.ok());
        QCOMPARE(whole.commands, QByteArray("X") + QByteArray(kRowCount, 'W') + "E");
        QCOMPARE(whole.progress.size(), 1 + kRowCount);
        QCOMPARE(whole.progress.last(), 156);

        // Silent from channel 10 on: the write stops at its row, "E" unsent.
        const Run cut = run(write_steps(plan), QList<QByteArray>(1 + 10, ack) << QByteArray());
        QCOMPARE(cut.outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(cut.outcome.detail(), QStringLiteral("The radio did not answer channel 11 (\"W\")."));
        QCOMPARE(cut.failed_row, 11);
        QCOMPARE(cut.commands, QByteArray("X") + QByteArray(11, 'W'));

        // A silent radio: the read asks three times for its settings.
        ChannelPlan target;
        const Run silent = run(read_steps(target), {QByteArray()});
        QCOMPARE(silent.outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(silent.failed_row, 0);
        QCOMPARE(silent.commands, QByteArray("SSS"));
    }

    // The radio is written with the plan as it stood when the write began:
    // an edit made while the write runs does not reach the frames.
    void the_write_keeps_its_own_plan()
    {
        RecordingLink b;
        b.open();
        for (int i = 0; i < 1 + kRowCount; ++i)
            b.port->answers.push_back(QByteArray::fromHex("410041"));
        const QString before = b.plan.rows[0].rx_freq;
        b.port->on_call = [&b, edited = false](const QString& call) mutable {
            if (edited || call != QLatin1String("RThreshold 1"))
                return;
            edited = true;
            b.plan.rows[0].rx_freq = QStringLiteral("470.00000");
        };
        QVERIFY(written(*b.operations).ok());

        ChannelPlan meant;
        meant.rows[0].rx_freq = before;
        meant.set_step_flags();
        LinkState frame;
        frame.channel_in_hand = 0;
        build_channel_frame(frame, meant);
        const QByteArray first_channel = b.port->written.mid(9, 12);
        QCOMPARE(first_channel, frame_bytes(frame));
    }
};

QTEST_GUILESS_MAIN(TstOperationSteps)
#include "tst_operation_steps.moc"
