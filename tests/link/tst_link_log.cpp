// SPDX-License-Identifier: GPL-3.0-or-later
// The link log: frames said in words (with the model and region that give
// codes their meaning), and the blocks of lines an operation leaves.

#include <QTest>

#include "link/channel_codec.h"
#include "link/frame_words.h"
#include "link/frames.h"
#include "link/link_log_lines.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// The frame a builder makes, as it goes out on the wire.
template <typename Build>
QByteArray frame(Build build)
{
    // A new LinkState for each frame keeps anything an earlier builder left behind out of the
    // bytes compared. The builder fills the state and frame_bytes() takes the finished frame out
    // of it.
    LinkState state;
    build(state);
    return frame_bytes(state);
}

// The row counts from 0 while the log counts channels from 1, so row 6 is said as "ch 7". Both
// channel_in_hand and frame_index are set to the same row before the frame is built.
QByteArray channel_frame(const ChannelPlan& plan, int row)
{
    return frame([&](LinkState& state) {
        state.channel_in_hand = row;
        state.frame_index = row;
        build_channel_frame(state, plan);
    });
}

// A reply as the radio frames it: head, length, payload, additive checksum.
QByteArray reply(quint8 head, const QByteArray& payload)
{
    // The length goes out as one byte and counts the payload only, not the head or the checksum.
    QByteArray bytes;
    bytes.append(char(head));
    bytes.append(char(payload.size()));
    bytes.append(payload);
    int sum = 0;
    for (char b : bytes)
        sum += quint8(b);
    // The sum covers head, length and payload and is complete before the checksum itself is
    // appended. Only its low eight bits are sent: the channel record below adds up to 0xED, which
    // becomes its last byte.
    bytes.append(char(sum & 0xFF));
    return bytes;
}

// With no payload the length is 0 and the checksum equals the head, so the bytes are 41 00 41.
const QByteArray kAck = reply(0x41, {});

ChannelPlan professional_plan()
{
    // The model is named before switch_model(), which takes no argument and has only the plan to
    // go by. The model, the channel count and FSK differ from a default plan, so the settings
    // words show whether they came from the frame.
    ChannelPlan plan;
    plan.settings.model = QStringLiteral("2:Professional");
    plan.switch_model();
    plan.channel_count = QStringLiteral("16");
    plan.settings.fsk = QStringLiteral("ON");
    return plan;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row.
class LinkLogTest : public QObject {
    Q_OBJECT

private slots:
    void requests_in_words_data()
    {
        // The column names and types must match the QFETCH lines in requests_in_words(), which
        // look the values up by name.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("words");
        ChannelPlan plan;
        plan.rows[6].rx_freq = QStringLiteral("450.125");
        plan.rows[6].tx_freq = QStringLiteral("450.125");
        plan.set_step_flags();
        // Apart from the frequencies of row 6 the plan is untouched, so these words also pin down
        // what a default plan sends.
        QTest::newRow("settings") << frame([&](LinkState& s) { build_settings_frame(s, plan); })
                                  << "X settings  1:Normal  region 4:custom  25 channels  Tx Enable  BusyCh Lock OFF  FSK OFF";
        // The frequency was entered with three decimals and is said with five, because the words
        // are made from the frame and not from the text in the plan.
        QTest::newRow("channel 7") << channel_frame(plan, 6)
                                   << "W ch 7  Rx 450.12500  Tx 450.12500  codes OFF/OFF  narrow";
        QTest::newRow("end of write") << frame(build_end_frame) << "E end of write";
        QTest::newRow("settings request") << frame(build_settings_request) << "S ask for the settings";
        // frame_index counts from 0, so 11 asks for channel 12.
        QTest::newRow("channel request") << frame([](LinkState& s) {
            s.frame_index = 11;
            build_channel_request(s);
        }) << "R ask for ch 12";
        // The two thresholds differ so that a swap of narrow and wide would show.
        QTest::newRow("thresholds") << frame([](LinkState& s) { build_threshold_write_frame(s, 42, 40); })
                                    << "Y squelch thresholds  narrow 42  wide 40";
        QTest::newRow("battery report") << frame([](LinkState& s) { build_monitor_frame(s, 2); })
                                        << "U battery report on";
        // 40000 is beyond a signed 16-bit number, so an ID read back as one would come out
        // negative here.
        QTest::newRow("ID") << frame([](LinkState& s) { build_id_write_frame(s, 40000); }) << "Z ID 40000";
        // The checksum is right (01 + 00 + 00 = 01), so the command byte is the only thing without
        // a meaning. It is then given in hex.
        QTest::newRow("unknown command") << QByteArray::fromHex("01000001") << "unknown command 0x01";
        QTest::newRow("nothing") << QByteArray() << "empty frame";
    }

    void requests_in_words()
    {
        // From here on the local name hides the frame() helper, and in replies_in_words() the
        // fetched reply hides reply() in the same way.
        QFETCH(QByteArray, frame);
        QFETCH(QString, words);
        // Saying a settings frame changes the context, so each row starts from its own default
        // plan.
        ChannelPlan context;
        QCOMPARE(request_words(frame, context), words);
    }

    // A code's name depends on the model the settings frame named before it:
    // the words follow the frames' own settings, not the plan the log began with.
    void words_follow_the_settings_sent()
    {
        ChannelPlan plan = professional_plan();
        const int inverted = 170;   // an inverted DCS code, folded on the wire
        // The code names are taken from the plan's own table after the model switch, so they are
        // names of the professional model.
        plan.rows[2].rx_code = plan.codes.name_at(inverted);
        plan.rows[2].tx_code = plan.codes.name_at(200);
        plan.rows[2].bandwidth = QStringLiteral("wide");
        plan.set_step_flags();

        // The context starts as a default plan, another model than the one the frames are built
        // for.
        ChannelPlan context;
        // This must come before the channel frame: saying the settings is what moves the context
        // to the professional model, and the code names below depend on it.
        QCOMPARE(request_words(frame([&](LinkState& s) { build_settings_frame(s, plan); }), context),
                 QStringLiteral("X settings  2:Professional  region 4:custom  16 channels  Tx Enable  BusyCh Lock OFF  FSK ON"));
        QCOMPARE(request_words(channel_frame(plan, 2), context),
                 QStringLiteral("W ch 3  Rx %1  Tx %2  codes %3/%4  wide")
                     .arg(plan.rows[2].rx_freq, plan.rows[2].tx_freq, plan.codes.name_at(inverted),
                          plan.codes.name_at(200)));
    }

    void replies_in_words_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("words");
        // Replies are read in the light of their request: the bare acknowledgement is enough for
        // "reply ok" after the end frame.
        QTest::newRow("acknowledged") << frame(build_end_frame) << kAck << "reply ok";
        // 450.125 MHz is 10025 steps of 5 kHz above the band's 400 MHz.
        QTest::newRow("channel record") << frame([](LinkState& s) {
            // The record carries no channel number. "ch 3" comes from the request's index 2, and
            // 0x2729 in the payload is the 10025 steps.
            s.frame_index = 2;
            build_channel_request(s);
        }) << reply(0x42, QByteArray::fromHex("27292729000004"))
                                        << "reply ch 3  Rx 450.12500  Tx 450.12500  codes OFF/OFF  wide";
        // The region byte counts from 0 and the list from 1, so 01 is said as region 2. The last
        // byte, 07, is the channel count.
        QTest::newRow("settings record") << frame(build_settings_request)
                                         << reply(0x42, QByteArray::fromHex("850107"))
                                         << "reply settings  1:Normal  region 2:CHINA  7 channels  Tx Disable  "
                                            "BusyCh Lock ON  FSK OFF";
        // Only the region byte differs from the row above. With no list entry to name, the raw
        // byte 9 is given without the step up by one.
        QTest::newRow("settings with a region in no list")
            << frame(build_settings_request) << reply(0x42, QByteArray::fromHex("850907"))
            << "reply settings  1:Normal  region byte 9 (in no list)  7 channels  Tx Disable  BusyCh Lock ON  FSK OFF";
        // The four bytes are one number, highest byte first: 0x075BCD15 is 123456789.
        QTest::newRow("ID") << frame(build_id_read_frame) << reply(0x42, QByteArray::fromHex("075BCD15"))
                            << "reply ID 123456789";
        // This reply has head 0x44 where the other records have 0x42. The thresholds are its last
        // two bytes, 0x30 = 48 and 0x2D = 45.
        QTest::newRow("squelch thresholds") << frame(build_threshold_read_frame)
                                            << reply(0x44, QByteArray::fromHex("8080302D"))
                                            << "reply squelch thresholds  narrow 48  wide 45";
        // The ID above took four bytes. Two do not fit, so the words fall back to the byte count
        // instead of a wrong ID.
        QTest::newRow("data the log cannot read") << frame(build_id_read_frame)
                                                  << reply(0x42, QByteArray::fromHex("0000")) << "reply, 2 bytes";
        // An empty request means nothing was asked, which turns "reply" into "report".
        QTest::newRow("live report") << QByteArray() << reply(0x42, QByteArray::fromHex("0102")) << "report, 2 bytes";
    }

    void replies_in_words()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        QFETCH(QString, words);
        ChannelPlan context;
        QCOMPARE(reply_words(request, reply, context), words);
    }

    // One block per operation, handed over whole once it has ended: the
    // time-outs count the attempts of the frame sent again and again.
    void an_operation_is_one_block()
    {
        QList<QStringList> blocks;
        LinkLogLines log(QStringLiteral("COM3"), [&](const QStringList& block) { blocks.append(block); });
        // The purpose is given before the operation starts, since it belongs in the block's header
        // line.
        log.name_next_operation(QStringLiteral("backup before write"));
        log.operation_started(QStringLiteral("read"));
        const QByteArray settings_request = frame(build_settings_request);
        // timed_out() is told how many attempts are left. Those made plus those left give the
        // total: 1 + 2, 2 + 1 and 3 + 0 all make "of 3".
        for (int left : {2, 1, 0}) {
            log.frame_sent(settings_request);
            log.timed_out(left);
        }
        log.port_lost(QStringLiteral("the device vanished"));
        // Even a lost port does not hand the block over; only operation_finished() does.
        QVERIFY(blocks.isEmpty());
        log.operation_finished({OutcomeKind::TimedOut, QStringLiteral("The radio did not answer.")});

        QCOMPARE(blocks.size(), 1);
        const QStringList& lines = blocks[0];
        QVERIFY2(lines[0].endsWith(QStringLiteral("  read (backup before write)  COM3")), qPrintable(lines[0]));
        QStringList said;
        // Each line after the header starts with a time in ms that changes from run to run.
        // Everything up to the first " ms  " is cut off before comparing.
        for (const QString& line : lines.mid(1))
            said.append(line.section(QStringLiteral(" ms  "), 1));
        QCOMPARE(said, (QStringList{
                           ">  53 03 00 00 04 5A                    S ask for the settings",
                           "-  time-out, attempt 1 of 3",
                           ">  53 03 00 00 04 5A                    S ask for the settings",
                           "-  time-out, attempt 2 of 3",
                           ">  53 03 00 00 04 5A                    S ask for the settings",
                           "-  time-out, attempt 3 of 3",
                           "-  port lost: the device vanished",
                           "=  timed out: The radio did not answer.",
                       }));

        // A frame sent once and given up on at once had one attempt; the
        // purpose named was for the one operation only.
        log.operation_started(QStringLiteral("write"));
        log.frame_sent(channel_frame(ChannelPlan(), 0));
        // The count starts afresh with the new operation: one attempt made and none left is "1 of
        // 1".
        log.timed_out(0);
        log.operation_finished({});
        QCOMPARE(blocks.size(), 2);
        QVERIFY2(blocks[1][0].endsWith(QStringLiteral("  write  COM3")), qPrintable(blocks[1][0]));
        QVERIFY2(blocks[1][2].endsWith(QStringLiteral("time-out, attempt 1 of 1")), qPrintable(blocks[1][2]));
        QVERIFY2(blocks[1][3].endsWith(QStringLiteral("=  ok")), qPrintable(blocks[1][3]));
    }

    // A block names the port as its owner names it and the device behind it,
    // the window (which names none) as the tool does.
    void blocks_name_port_and_device_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("header_end");
        // A log given no name falls back on what port_opened() tells it, the number 3 and the
        // device.
        QTest::newRow("the window") << QString() << "  read  COM3 (/dev/ttyUSB0)";
        QTest::newRow("the tool, a port") << "COM3" << "  read  COM3 (/dev/ttyUSB0)";
        // When the name is the device itself, the header gives it once, without a port number or
        // brackets.
        QTest::newRow("the tool, a device") << "/dev/ttyUSB0" << "  read  /dev/ttyUSB0";
    }
    void blocks_name_port_and_device()
    {
        QFETCH(QString, named);
        QFETCH(QString, header_end);
        QList<QStringList> blocks;
        LinkLogLines log(named, [&](const QStringList& block) { blocks.append(block); });
        log.port_opened(3, QStringLiteral("/dev/ttyUSB0"));
        log.operation_started(QStringLiteral("read"));
        log.operation_finished({});
        // value() yields an empty string when no block arrived, so the check fails instead of
        // reading past the end of the list.
        QVERIFY2(blocks.value(0).value(0).endsWith(header_end), qPrintable(blocks.value(0).value(0)));
    }

    // Live reports outside any operation make a block of their own, closed
    // when the next operation starts.
    void reports_outside_an_operation()
    {
        QList<QStringList> blocks;
        LinkLogLines log(QString(), [&](const QStringList& block) { blocks.append(block); });
        log.reply_accepted(reply(0x42, QByteArray::fromHex("01")));
        log.reply_accepted(reply(0x42, QByteArray::fromHex("02")));
        // Starting the operation closes the block of reports. The operation itself is never
        // finished here, so its own block does not count towards the one expected.
        log.operation_started(QStringLiteral("frame"));
        QCOMPARE(blocks.size(), 1);
        QVERIFY(blocks[0][0].endsWith(QStringLiteral("  live reports")));
        QCOMPARE(blocks[0].filter(QStringLiteral("report, 1 bytes")).size(), 2);
    }

    void the_window_keeps_the_last_twenty()
    {
        RecentLinkLog recent;
        for (int n = 1; n <= 25; ++n)
            recent.keep({QStringLiteral("operation %1").arg(n)});
        // Each block kept is a single line, so once empty parts are dropped the number of lines is
        // the number of blocks.
        const QStringList kept = recent.text().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(kept.size(), RecentLinkLog::kKept);
        // Of 25 blocks the newest 20 stay, so the oldest left is 25 - 20 + 1 = 6.
        QCOMPARE(kept.first(), QStringLiteral("operation 6"));
        QCOMPARE(kept.last(), QStringLiteral("operation 25"));
    }
};

// The tests need no window, so this main runs them without a GUI application. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LinkLogTest)
#include "tst_link_log.moc"
