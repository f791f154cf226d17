// SPDX-License-Identifier: GPL-3.0-or-later
// The write and the read as tables of steps: the frame, the reply rule and
// what follows a give-up of every row; the tables run against a scripted
// channel (replies in, an outcome out); and the write's own copy of its plan.

#include <QTest>

#include "link/channel_codec.h"
#include "link/frames.h"
#include "link/link.h"
#include "link/operation_steps.h"
#include "link/settings_codec.h"
#include "link/step_operation.h"
#include "plan/channel_plan.h"
#include "support/operation_end.h"
#include "support/recording_link.h"
#include "support/scripted_step_channel.h"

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

// A table run as an operation over a scripted channel: one answer per
// exchange (nothing: silence from then on).
struct Run {
    Outcome outcome;
    int failed_row = -1;
    std::optional<ChannelFailure> failure;
    QByteArray commands;   // the command byte of every frame sent, one per attempt
    QList<int> progress;
    std::size_t rows_done = 0;
};

using Replies = QList<std::optional<QByteArray>>;

Run run(StepTable steps, const Replies& replies, const std::function<void(StepOperation&)>& meanwhile = {})
{
    ScriptedStepChannel channel;
    channel.replies.assign(replies.begin(), replies.end());
    StepOperation operation(channel, std::move(steps));
    Run result;
    QObject::connect(&operation, &StepOperation::progress, [&](int value) {
        result.progress.append(value);
        if (meanwhile)
            meanwhile(operation);
    });
    int ends = 0;
    QObject::connect(&operation, &StepOperation::finished, [&](const Outcome& outcome) {
        result.outcome = outcome;
        ++ends;
    });
    operation.start();
    if (!QTest::qWaitFor([&ends] { return ends > 0; }, 10000))
        return result;
    // Exactly one end, and nothing goes out after it.
    const int sent = int(channel.frames_sent.size());
    QTest::qWait(10);
    if (ends != 1 || channel.frames_sent.size() != sent)
        result.outcome = Outcome(OutcomeKind::BadReply, QStringLiteral("more after the end"));
    result.failed_row = operation.failed_row();
    result.failure = operation.failure();
    result.commands = channel.commands_sent();
    result.rows_done = operation.rows_done();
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
        const QByteArray ack;   // the write's acknowledgement: a frame with no payload
        ChannelPlan plan;
        plan.set_step_flags();

        const Run whole = run(write_steps(plan), Replies(1 + kRowCount, ack));
        QVERIFY(whole.outcome.ok());
        QCOMPARE(whole.commands, QByteArray("X") + QByteArray(kRowCount, 'W') + "E");
        QCOMPARE(whole.progress.size(), 1 + kRowCount);
        QCOMPARE(whole.progress.last(), 156);
        QCOMPARE(whole.rows_done, std::size_t(kRowCount + 2));

        // Silent from channel 11 on: the write stops at its row, "E" unsent.
        const Run cut = run(write_steps(plan), Replies(1 + 10, ack) << std::nullopt);
        QCOMPARE(cut.outcome.kind(), OutcomeKind::TimedOut);
        QVERIFY(cut.outcome.link_failure());
        QCOMPARE(cut.outcome.link_failure()->kind, LinkFailure::Kind::TimedOut);
        QCOMPARE(cut.outcome.link_failure()->command, quint8('W'));
        QCOMPARE(cut.outcome.link_failure()->channel, 10);
        QCOMPARE(cut.failed_row, 11);
        QVERIFY(cut.failure);
        QCOMPARE(cut.failure->command, quint8('W'));
        QCOMPARE(cut.failure->channel, 10);
        QCOMPARE(cut.commands, QByteArray("X") + QByteArray(11, 'W'));

        // A silent radio: the read asks three times for its settings.
        ChannelPlan target;
        const Run silent = run(read_steps(target), {std::nullopt});
        QCOMPARE(silent.outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(silent.failed_row, 0);
        QCOMPARE(silent.failure->attempt, 3);
        QCOMPARE(silent.commands, QByteArray("SSS"));
        QVERIFY(silent.outcome.link_failure());
        QCOMPARE(silent.outcome.link_failure()->command, quint8('S'));
        QCOMPARE(silent.outcome.link_failure()->attempt, 3);
    }

    // A reply of a length the request does not take answers nothing: an
    // acknowledgement is no channel record, so the read gives up there.
    void a_reply_that_does_not_fit_answers_nothing()
    {
        ChannelPlan target;
        const Run read = run(read_steps(target), {QByteArray(kSettingsRecordLength, '\0'), QByteArray()});
        QCOMPARE(read.outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(read.failed_row, 1);
        QCOMPARE(read.commands, QByteArray("SR"));
    }

    // Cancelled part-way: the step under way ends as Cancelled, nothing more
    // goes out, and the rows done say how far it got.
    void a_cancel_ends_the_table_where_it_stands()
    {
        ChannelPlan plan;
        plan.set_step_flags();
        const Run cancelled = run(write_steps(plan), Replies(1 + kRowCount, QByteArray()),
                                  [steps = 0](StepOperation& operation) mutable {
                                      if (++steps == 4)
                                          operation.cancel();
                                  });
        QCOMPARE(cancelled.outcome.kind(), OutcomeKind::Cancelled);
        QCOMPARE(cancelled.rows_done, std::size_t(4));
        QCOMPARE(cancelled.commands, QByteArray("X") + QByteArray(3, 'W'));
    }

    // A frame that cannot be built sends nothing of itself and ends the
    // table as bad input, at its own row.
    void a_frame_that_cannot_be_built_ends_the_table()
    {
        ChannelPlan plan;
        plan.set_step_flags();
        StepTable steps = write_steps(plan);
        steps[3].build = [](LinkState&) { throw CodecError("Channel 3: the frame cannot be built."); };
        const Run refused = run(std::move(steps), Replies(1 + kRowCount, QByteArray()));
        QCOMPARE(refused.outcome.kind(), OutcomeKind::BadInput);
        QCOMPARE(refused.failed_row, 3);
        QCOMPARE(refused.commands, QByteArray("XWW"));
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
