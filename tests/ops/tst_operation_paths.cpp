// SPDX-License-Identifier: GPL-3.0-or-later
// The write's and read's refusals and error paths, with the radio's answers
// scripted frame by frame on a recording port: replies no radio of ours
// would send, and a port that fails under an operation.

#include <QTest>

#include "link/frames.h"
#include "link/link.h"
#include "ops/end_words.h"
#include "plan/channel_plan.h"
#include "support/recording_link.h"
#include "support/operation_end.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

QByteArray reply(QByteArray payload, char head = 'D')
{
    QByteArray frame;
    frame.append(head);
    frame.append(char(payload.size()));
    frame.append(payload);
    int sum = 0;
    for (char c : frame)
        sum += quint8(c);
    frame.append(char(sum % 256));
    return frame;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray array;
    for (int v : values)
        array.append(char(v));
    return array;
}

QByteArray channel_record(int index, int code = 0, int flags = 0x03)
{
    const int count = 8100 + index;
    return bytes({count >> 8, count & 0xFF, count >> 8, count & 0xFF, code, 0, flags});
}

struct Bench : tarvex::test::RecordingLink {
    Bench() { open(); }
    void answer(const QByteArray& bytes) { port->answers.push_back(bytes); }
    void answer_settings(int flags = 0x01) { answer(reply(bytes({flags, 3, 25}))); }
    void answer_channels(int count)
    {
        for (int i = 0; i < count; ++i)
            answer(reply(channel_record(i)));
    }
    QByteArray commands() const
    {
        // Every frame here starts with its command byte; the sizes tell them apart.
        QByteArray commands;
        const QByteArray& w = port->written;
        for (int i = 0; i < w.size(); i += quint8(w.at(i + 1)) + 3)
            commands.append(w.at(i));
        return commands;
    }
};

const QString kTransmissionError = QStringLiteral("Transmission ERROR");

}  // namespace

class TstOperationPaths : public QObject {
    Q_OBJECT
private slots:
    // --- write ------------------------------------------------------------------
    // A plan the radio cannot hold: an Rx frequency outside the band, a region
    // in no list (it would travel as region 4) or a number of channels in use
    // that is no whole number from 1 to 25 (99 would travel as 99).
    void check_plan_refusal_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");   // the outcome's, with the text as the write refreshed it; empty: the message says it all
        QTest::newRow("Rx below the band") << "rx" << "399.99"
                                           << "Num7Channl Frequency Input error，Please edit again"
                                           << "Channel 7 Rx frequency \"399.99000\" is outside 400 to 490 MHz.";
        QTest::newRow("region in no list")
            << "region" << "5:Mars"
            << "The region \"5:Mars\" cannot be sent to the radio: it must be one of "
               "1:USA, 2:CHINA, 3:Taiwan, 4:custom."
            << "";
        const auto count_refusal = [](const QString& value) {
            return "The total number of channels \"" + value
                   + "\" cannot be sent to the radio: it must be a whole number from 1 to 25.";
        };
        QTest::newRow("99 channels") << "count" << "99" << count_refusal("99") << "";
        QTest::newRow("no channels") << "count" << "0" << count_refusal("0") << "";
        QTest::newRow("channels in use no number")
            << "count" << "abc" << count_refusal("abc") << "";
        QTest::newRow("channels in use beyond a byte")
            << "count" << "300" << count_refusal("300") << "";
    }
    void check_plan_refusal()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        Bench b;
        if (field == "rx")
            b.plan.rows[6].rx_freq = text;
        else if (field == "region")
            b.plan.settings.region_text = text;
        else
            b.plan.channel_count = text;
        const Outcome outcome = written(*b.operations);
        QCOMPARE(outcome.kind(), OutcomeKind::BadInput);
        QCOMPARE(outcome.detail(), detail.isEmpty() ? message : detail);
        QCOMPARE(b.port->written, QByteArray());
        QCOMPARE(b.host.message_texts(), QStringList{message});
        QCOMPARE(b.host.messages[0].detail, detail);
        QCOMPARE(b.host.messages[0].caption, QStringLiteral("NOTE"));
        QVERIFY(b.host.button_changes.isEmpty());
        // A report line (fleet, register) says the refusal as the box does:
        // the rule's message, then what was wrong and where.
        QCOMPARE(end_words(EndOf::Write, outcome), detail.isEmpty() ? message : message + ' ' + detail);
    }

    // A text the frames cannot turn into a number ends the write before the
    // first byte, so the radio is never left half written; the message's
    // detail names the channel, the side and the text.
    void unusable_text_ends_the_write_before_anything_is_sent_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        QTest::newRow("Tx of channel 10") << 9 << "tx" << "45O.125"
                                          << "Channel 10 Tx frequency \"45O.125\" is not a number.";
        // The refresh meets the text before the write-time rules run, so an Rx
        // frequency out of range further down is not what the user is told.
        QTest::newRow("Tx of channel 3, Rx of channel 7 out of range")
            << 2 << "tx" << "abc" << "Channel 3 Tx frequency \"abc\" is not a number.";
        // Every Rx text is stepped before the first Tx text.
        QTest::newRow("Rx of channel 25") << 24 << "rx" << "4OO" << "Channel 25 Rx frequency \"4OO\" is not a number.";
    }
    void unusable_text_ends_the_write_before_anything_is_sent()
    {
        QFETCH(int, row);
        QFETCH(QString, side);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        Bench b;
        (side == "rx" ? b.plan.rows[row].rx_freq : b.plan.rows[row].tx_freq) = text;
        if (side == "rx")
            b.plan.rows[0].tx_freq = QStringLiteral("x");   // met only after every Rx text
        if (QByteArray(QTest::currentDataTag()).contains("out of range"))
            b.plan.rows[6].rx_freq = QStringLiteral("399.00000");
        const Outcome outcome = written(*b.operations);
        QCOMPARE(outcome.kind(), OutcomeKind::BadInput);
        QCOMPARE(outcome.detail(), detail);
        QCOMPARE(b.port->written, QByteArray());
        QCOMPARE(b.host.statuses(), QStringList{kTransmissionError});
        QCOMPARE(b.host.message_texts(), QStringList{kTransmissionError});
        QCOMPARE(b.host.messages[0].caption, QString());
        QCOMPARE(b.host.messages[0].detail, detail);
        QVERIFY(b.host.buttons_enabled);
    }

    void port_error_mid_write()
    {
        Bench b;
        b.answer(reply({}, 'A'));
        for (int i = 0; i < 4; ++i)
            b.answer(reply({}, 'A'));
        b.host.on_progress = [&b](int value, bool) {
            if (value == 5 * 6)
                b.port->write_error = kErrorPortOther;
        };
        const Outcome outcome = written(*b.operations);
        QCOMPARE(outcome.kind(), OutcomeKind::TransmissionError);
        QVERIFY(!outcome.detail().isEmpty());
        QCOMPARE(b.commands(), QByteArray("XWWWW"));
        QCOMPARE(b.host.statuses(), (QStringList{"Writing......", kTransmissionError}));
        QCOMPARE(b.host.message_texts(), QStringList{kTransmissionError});
        QVERIFY(b.host.buttons_enabled);
        QVERIFY(!b.host.progress_shown);
        QVERIFY(!b.link->busy());
    }

    // "E" closes a write whose every frame was acknowledged, and only such a one.
    void end_frame_only_without_a_time_out()
    {
        Bench b;
        b.answer(reply({}, 'A'));
        for (int i = 0; i < kRowCount; ++i)
            b.answer(reply({}, 'A'));
        QVERIFY(written(*b.operations).ok());
        QCOMPARE(b.commands(), QByteArray("X") + QByteArray(kRowCount, 'W') + "E");

        Bench silent_last;
        silent_last.answer(reply({}, 'A'));
        for (int i = 0; i < kRowCount - 1; ++i)
            silent_last.answer(reply({}, 'A'));
        const Outcome outcome = written(*silent_last.operations);
        QCOMPARE(outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(outcome.detail(), QStringLiteral("The radio did not answer channel 25 (\"W\")."));
        QCOMPARE(silent_last.commands(), QByteArray("X") + QByteArray(kRowCount, 'W'));
        QVERIFY(silent_last.host.buttons_enabled);
        QVERIFY(!silent_last.host.progress_shown);
    }

    // The end is told by whoever started the operation, once the link is
    // free: the finished operation hands over its status texts and boxes in
    // order, and their words are the line a console or a fleet prints.
    void end_is_told_by_the_starter_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("channels_answered");   // -1: not even the settings
        QTest::addColumn<QStringList>("told");        // statuses as "status:", boxes as "box:"
        QTest::addColumn<QString>("words");
        const QString silent_settings = QStringLiteral("The radio did not answer the request for its settings (\"S\").");
        QTest::newRow("write ok") << true << kRowCount << QStringList{"status:Write OK", "box:Write OK"} << "Write OK";
        QTest::newRow("read ok") << false << kRowCount << QStringList{"status:Read OK", "box:Read OK"} << "Read OK";
        QTest::newRow("read silent at the settings")
            << false << -1
            << QStringList{"status:Transmission Error", "box:Transmission Error，Check Radio", "status:COM"}
            << QStringLiteral("Transmission Error，Check Radio ") + silent_settings;
        QTest::newRow("read silent at channel 3")
            << false << 2
            << QStringList{"status:Transmission Error", "box:Transmission Error，Check Radio", "status:COM",
                           "status:Read Error", "box:Read Error"}
            << "Read Error";
    }
    void end_is_told_by_the_starter()
    {
        QFETCH(bool, write);
        QFETCH(int, channels_answered);
        QFETCH(QStringList, told);
        QFETCH(QString, words);
        Bench b;
        if (write) {
            for (int i = 0; i <= kRowCount; ++i)
                b.answer(reply({}, 'A'));
        } else if (channels_answered >= 0) {
            b.answer_settings();
            b.answer_channels(channels_answered);
        }
        bool free_at_the_end = false;
        int boxes_shown_before = -1;
        const Outcome outcome = ended([&](Link::OutcomeHandler done) {
            b.link->start_then([&] { return write ? b.operations->start_write() : b.operations->start_read(b.plan); },
                               [&, done](const Outcome& end) {
                                   free_at_the_end = !b.link->busy();
                                   boxes_shown_before = int(b.host.messages.size());
                                   done(end);
                               });
        });
        QVERIFY(free_at_the_end);
        QCOMPARE(boxes_shown_before, 0);
        QStringList notices;
        for (const Notice& notice : outcome.notices())
            notices.append((notice.kind == Notice::Kind::Box ? "box:" : "status:") + notice.text);
        QCOMPARE(notices, told);
        // The report line's words, built from the outcome's failure, are the last box's.
        QCOMPARE(end_words(write ? EndOf::Write : EndOf::Read, outcome), words);

        b.host.tell(outcome);
        QCOMPARE(b.host.message_texts().size(), int(told.filter(QStringLiteral("box:")).size()));
    }

    // --- read -------------------------------------------------------------------
    // The settings switch the model: the code lists are refilled before the
    // first channel request, so the channels' codes are looked up in the new list.
    void settings_switch_the_model_before_the_channels()
    {
        Bench b;
        b.answer_settings(0x41);
        b.answer(reply(channel_record(0, 65, 0x03 | 0x08)));
        b.answer_channels(24);
        QVERIFY(read_back(*b.operations).ok());
        QCOMPARE(b.plan.settings.model, QStringLiteral("2:Professional"));
        QCOMPARE(b.plan.rows[0].rx_code, b.plan.codes.name_at(170));
        QCOMPARE(b.plan.rows[1].rx_code, QStringLiteral("OFF"));
        QCOMPARE(b.commands(), QByteArray("S") + QByteArray(25, 'R'));
    }

    // Replies carry no request number: a frame that has not the length of the
    // request's answer (a late acknowledgement, a record of some other kind)
    // is no answer to it. Followed by the real record, the read goes through;
    // alone, the channel is unanswered and the read ends through "Read Error"
    // with the rows before it read and the others as they were.
    void reply_that_is_no_channel_record_data()
    {
        QTest::addColumn<QByteArray>("odd_reply");
        QTest::newRow("acknowledgement") << reply({}, 'A');
        QTest::newRow("settings record") << reply(bytes({1, 3, 25}));
        QTest::newRow("five bytes") << reply(QByteArray(5, '\x01'));
        QTest::newRow("eight bytes") << reply(channel_record(2) + QByteArray(1, '\x00'));
    }
    void reply_that_is_no_channel_record()
    {
        QFETCH(QByteArray, odd_reply);
        {
            Bench b;
            b.answer_settings();
            b.answer_channels(2);
            b.answer(odd_reply + reply(channel_record(2)));
            for (int i = 3; i < kRowCount; ++i)
                b.answer(reply(channel_record(i)));
            QVERIFY(read_back(*b.operations).ok());
            QCOMPARE(b.plan.rows[2].rx_freq, QStringLiteral("450.63750"));
        }
        Bench b;
        const ChannelPlan before = b.plan;
        b.answer_settings();
        b.answer_channels(2);
        b.answer(odd_reply);
        const Outcome outcome = read_back(*b.operations);
        QCOMPARE(outcome.kind(), OutcomeKind::TimedOut);
        QCOMPARE(outcome.detail(), QStringLiteral("The radio did not answer the request for channel 3 (\"R\")."));
        QCOMPARE(b.commands(), QByteArray("SRRR"));
        QCOMPARE(b.plan.rows[0].rx_freq, QStringLiteral("450.62500"));
        QCOMPARE(b.plan.rows[1].rx_freq, QStringLiteral("450.63125"));
        for (int i = 2; i < kRowCount; ++i)
            QCOMPARE(b.plan.rows[i], before.rows[i]);
        QCOMPARE(b.host.statuses().last(), QStringLiteral("Read Error"));
        QCOMPARE(b.host.message_texts().last(), QStringLiteral("Read Error"));
        QVERIFY(!b.link->busy());
    }

    // An acknowledgement is no settings record: the request goes out three
    // times and the read gives up with nothing changed.
    void short_settings_reply()
    {
        Bench b;
        const ChannelPlan before = b.plan;
        for (int i = 0; i < 3; ++i)
            b.answer(reply({}, 'A'));
        QCOMPARE(read_back(*b.operations).kind(), OutcomeKind::TimedOut);
        QCOMPARE(b.commands(), QByteArray("SSS"));
        QVERIFY(b.plan == before);
    }

    // Half a frame that came in after the last exchange (a reply cut off, a
    // late answer the program no longer waited for) is no start of the next
    // request's reply: the read goes through without a resend.
    void half_frame_before_a_request()
    {
        Bench b;
        b.answer_settings();
        b.answer_channels(kRowCount);
        QVERIFY(read_back(*b.operations).ok());
        b.port->arrive(reply(bytes({1, 3, 25})).left(3));
        b.answer_settings();
        b.answer_channels(kRowCount);
        QVERIFY(read_back(*b.operations).ok());
        QCOMPARE(b.commands(), (QByteArray("S") + QByteArray(kRowCount, 'R')).repeated(2));
    }

    // A port error during a read ends it in order, with the window back.
    void port_error_mid_read()
    {
        Bench b;
        b.answer_settings();
        b.answer_channels(3);
        b.host.on_progress = [&b](int value, bool) {
            if (value == 3 * 3)
                b.port->write_error = kErrorPortOther;
        };
        QCOMPARE(read_back(*b.operations).kind(), OutcomeKind::TransmissionError);
        QCOMPARE(b.commands(), QByteArray("SRRR"));
        QCOMPARE(b.plan.rows[2].rx_freq, QStringLiteral("450.63750"));
        QCOMPARE(b.plan.rows[3], ChannelPlan().rows[3]);
        QCOMPARE(b.host.statuses(), (QStringList{"Reading......", kTransmissionError}));
        QCOMPARE(b.host.message_texts(), QStringList{kTransmissionError});
        QVERIFY(b.host.buttons_enabled);
        QVERIFY(!b.host.progress_shown);
        QVERIFY(!b.link->busy());
    }
};

QTEST_GUILESS_MAIN(TstOperationPaths)
#include "tst_operation_paths.moc"
