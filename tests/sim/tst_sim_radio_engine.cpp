// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio's engine: what it answers to each request, what it
// remembers, and each fault it can show.

#include "sim/sim_radio_engine.h"

#include <QtTest>

using namespace tarvex;

namespace {

// Feeds request bytes to the simulated radio's engine by direct calls and compares what comes back
// with frames written out in hex. A frame is a command byte, a payload length, the payload, and
// the low byte of the sum of all bytes before it: 53 03 00 00 04 adds up to 5A. Requests go in
// through receive(), which returns echo and replies apart; live reports are fetched with
// next_report() once a U request has chosen a mode. Faults are switched on through
// SimRadioOptions, given at construction or by set_options().
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray settings_request()
{
    return hex("53 03 00 00 04 5A");
}

// Builds the W request for one channel: the channel number, a zero byte and the record's seven
// bytes, so the length byte comes out as 9. sim_make_frame() adds head, length and checksum.
QByteArray channel_write(int channel, const SimChannelRecord& record)
{
    QByteArray payload;
    payload.append(char(channel));
    payload.append(char(0));
    payload.append(reinterpret_cast<const char*>(record.data()), int(record.size()));
    return sim_make_frame('W', payload);
}

// Builds the R request for one channel. Channel 7 gives 52 03 07 00 05 61.
QByteArray channel_request(int channel)
{
    return sim_make_frame('R', QByteArray(1, char(channel)) + hex("00 05"));
}

// The one reply a request gets, or an empty array when it gets none.
QByteArray reply_to(SimRadioEngine& engine, const QByteArray& request)
{
    const SimEngineOutput output = engine.receive(request);
    return output.replies.isEmpty() ? QByteArray() : output.replies.join();
}

// Tells whether a byte lies in 0x3D to 0x46, the range that noise must keep out of. The heads 0x44
// of replies and 0x46 of reports both fall inside it.
bool is_reply_head(char byte)
{
    return quint8(byte) >= 0x3D && quint8(byte) <= 0x46;
}

}  // namespace

class TestSimRadioEngine : public QObject {
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void write_then_read_back_data();
    void write_then_read_back();
    void request_split_across_reads();
    void bad_requests_are_dropped_and_the_next_one_is_heard();
    void frame_log_records_every_good_request();
    void frame_log_keeps_the_latest_and_counts_them_all();

    void silent_radio_answers_nothing_and_keeps_its_state();
    void answers_only_from_the_kth_request();
    void stops_for_good_at_a_channel();
    void corrupted_replies_data();
    void corrupted_replies();
    void noise_before_replies_stays_out_of_reply_heads();
    void echo_sends_every_byte_back();
    void idle_noise_only_when_asked();

    void register_reports_drift_slowly();
    void battery_reports_and_stop();
    void no_reports_from_a_silent_radio();
};

void TestSimRadioEngine::replies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");

    // Default plan: channel 0 on 450.125 MHz (8020 steps of 6.25 kHz, 0x1F54),
    // channel 24 on 462.125 MHz (9940, 0x26D4), flags 0x03.
    QTest::newRow("S settings") << settings_request() << hex("44 03 01 03 19 64");
    // 8020 steps of 6.25 kHz are 50.125 MHz, counted up from 400 MHz. The bytes before the
    // checksum add up to 0x134, of which 34 is sent.
    QTest::newRow("R channel 0") << hex("52 03 00 00 05 5A") << hex("44 07 1F 54 1F 54 00 00 03 34");
    QTest::newRow("R channel 24") << hex("52 03 18 00 05 72") << hex("44 07 26 D4 26 D4 00 00 03 42");
    QTest::newRow("T thresholds") << hex("54 03 00 00 07 5E") << hex("44 04 80 80 2A 28 9A");
    QTest::newRow("[ ID") << hex("5B 03 00 00 00 5E") << hex("44 04 00 00 00 00 48");
    // The four write commands X, W, Y and Z are all acknowledged with the same empty frame, 41 00
    // 41.
    QTest::newRow("X settings") << hex("58 06 00 00 01 03 01 00 63") << hex("41 00 41");
    QTest::newRow("W channel") << hex("57 09 02 00 24 9A 23 28 00 00 05 70") << hex("41 00 41");
    QTest::newRow("Y thresholds") << hex("59 08 00 00 80 80 2A 28 80 00 33") << hex("41 00 41");
    QTest::newRow("Z ID") << hex("5A 04 07 5B CD 15 A2") << hex("41 00 41");
    QTest::newRow("E end of write") << hex("45 00 45") << QByteArray();
    QTest::newRow("U start reports") << hex("55 01 01 57") << QByteArray();
    QTest::newRow("unknown command") << hex("41 00 41") << QByteArray();
    // Channels run from 0 to 24, so 25 is the first number out of range. A well-formed frame that
    // names it gets no answer, whether it reads or writes.
    QTest::newRow("R channel 25") << channel_request(25) << QByteArray();
    QTest::newRow("W channel 25") << channel_write(25, {}) << QByteArray();
    // Length and checksum are right for the three payload bytes sent; the request fails only
    // because a channel write needs nine.
    QTest::newRow("W too short") << sim_make_frame('W', hex("02 00 24")) << QByteArray();
}

void TestSimRadioEngine::replies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    SimRadioEngine engine;
    QCOMPARE(reply_to(engine, request).toHex(' '), reply.toHex(' '));
}

void TestSimRadioEngine::write_then_read_back_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("reply");

    // The whole seven-byte record comes back unchanged, behind the head 44 and the length 7.
    QTest::newRow("channel 7") << channel_write(7, {0x24, 0x9A, 0x23, 0x28, 0x41, 0x38, 0x0D})
                               << channel_request(7) << hex("44 07 24 9A 23 28 41 38 0D DA");
    // Only E5 01 0C, the third to fifth payload bytes, come back in the settings reply; the two
    // bytes before them and the one after do not.
    QTest::newRow("settings") << hex("58 06 00 00 E5 01 0C 00 50") << settings_request()
                              << hex("44 03 E5 01 0C 39");
    // Here too the payload is wider than what is read back: of its eight bytes, the middle four,
    // 80 80 30 2D, return.
    QTest::newRow("thresholds") << sim_make_frame('Y', hex("00 00 80 80 30 2D 80 00"))
                                << hex("54 03 00 00 07 5E") << hex("44 04 80 80 30 2D A5");
    QTest::newRow("ID") << hex("5A 04 FF FF FF FF 5A") << hex("5B 03 00 00 00 5E")
                        << hex("44 04 FF FF FF FF 44");
}

void TestSimRadioEngine::write_then_read_back()
{
    QFETCH(QByteArray, write);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, reply);
    SimRadioEngine engine;
    // The acknowledgement is checked first, so that a refused write shows up here and not as a
    // puzzling mismatch in the read.
    QCOMPARE(reply_to(engine, write), hex("41 00 41"));
    QCOMPARE(reply_to(engine, read).toHex(' '), reply.toHex(' '));
}

void TestSimRadioEngine::request_split_across_reads()
{
    SimRadioEngine engine;
    QByteArray replies;
    // Two requests follow each other byte by byte with nothing between them, so the engine has to
    // keep a partial frame from one call to the next and find the boundary by itself.
    for (char byte : channel_request(3) + settings_request())
        replies += engine.receive(QByteArray(1, byte)).replies.join();
    const SimChannelRecord& record = engine.state().channels[3];
    // A channel reply is ten bytes: head, length, seven record bytes and checksum. The settings
    // reply has six, so its head stands at offset 10.
    QCOMPARE(replies.size(), 10 + 6);
    QCOMPARE(replies.mid(2, 7), QByteArray(reinterpret_cast<const char*>(record.data()), 7));
    QCOMPARE(replies.mid(10, 1), hex("44"));
}

void TestSimRadioEngine::bad_requests_are_dropped_and_the_next_one_is_heard()
{
    SimRadioEngine engine;
    QByteArray wrong_checksum = settings_request();
    // The right checksum is 5A; one more makes the frame wrong in its last byte only.
    wrong_checksum.back() = char(0x5B);
    QVERIFY(engine.receive(wrong_checksum).replies.isEmpty());
    // A length the radio's 21-byte buffer cannot hold.
    QVERIFY(engine.receive(hex("57 13")).replies.isEmpty());
    // Length 0x13 is 19, and with head, length and checksum the frame would need 22 bytes. It is
    // given up at the length byte, without waiting for a payload, and counts as a dropped frame
    // like the one with the bad checksum.
    QCOMPARE(engine.dropped_frames(), 2);
    QVERIFY(engine.frame_log().isEmpty());

    // The answer shows that the receiver was back at the start of a frame; had it still been
    // collecting the refused W, these six bytes would have been swallowed as payload.
    QCOMPARE(reply_to(engine, settings_request()), hex("44 03 01 03 19 64"));
    QCOMPARE(engine.frame_log().size(), 1);
}

void TestSimRadioEngine::frame_log_records_every_good_request()
{
    SimRadioEngine engine;
    // The second argument is the time of arrival in milliseconds, which the log entry carries as
    // at_ms.
    engine.receive(channel_write(4, {1, 2, 3, 4, 5, 6, 7}), 1000);
    engine.receive(hex("45 00 45"), 1040);
    QCOMPARE(engine.frame_log().size(), 2);
    const SimFrameLogEntry& write = engine.frame_log().at(0);
    QCOMPARE(write.bytes, channel_write(4, {1, 2, 3, 4, 5, 6, 7}));
    QCOMPARE(write.at_ms, 1000);
    QVERIFY(write.answered);
    QCOMPARE(engine.frame_log().at(1).at_ms, 1040);
    // An E request is logged like any other good frame, but it has no reply, so its entry is
    // marked unanswered.
    QVERIFY(!engine.frame_log().at(1).answered);
    engine.clear_frame_log();
    QVERIFY(engine.frame_log().isEmpty());
}

// A simulator kept running for many writes and reads holds a bounded log; the
// counts still cover every request since the last clear.
void TestSimRadioEngine::frame_log_keeps_the_latest_and_counts_them_all()
{
    SimRadioEngine engine;
    const qsizetype total = 3 * SimRadioEngine::kFrameLogLimit + 5;
    for (qsizetype i = 0; i < total; ++i) {
        const SimEngineOutput output = engine.receive(settings_request(), i);
        QCOMPARE(output.requests, QList<QByteArray>{settings_request()});
    }
    engine.receive(hex("45 00 45"), total);
    QCOMPARE(engine.frame_log().size(), SimRadioEngine::kFrameLogLimit);
    QCOMPARE(engine.frame_log().back().at_ms, total);
    QCOMPARE(engine.frame_log().front().at_ms, total + 1 - SimRadioEngine::kFrameLogLimit);
    QCOMPARE(engine.frame_count(quint8(settings_request().at(0))), int(total));
    QCOMPARE(engine.frame_count(0x45), 1);
    QCOMPARE(engine.frame_count(), int(total) + 1);
    engine.clear_frame_log();
    QCOMPARE(engine.frame_count(), 0);
}

void TestSimRadioEngine::silent_radio_answers_nothing_and_keeps_its_state()
{
    SimRadioOptions options;
    options.silent = true;
    SimRadioEngine engine(options);
    QVERIFY(reply_to(engine, hex("58 06 00 00 E5 01 0C 00 50")).isEmpty());
    QVERIFY(reply_to(engine, settings_request()).isEmpty());
    // Silence does not stop the log: both requests are recorded. The settings write among them is
    // not carried out, which the comparison with the default state shows.
    QCOMPARE(engine.frame_log().size(), 2);
    QCOMPARE(engine.state(), sim_default_radio_state());
}

void TestSimRadioEngine::answers_only_from_the_kth_request()
{
    SimRadioOptions options;
    // Requests are counted from 1, so with 3 the first two are ignored and the third is answered.
    options.answer_from = 3;
    SimRadioEngine engine(options);
    // Not heard: not carried out either.
    QVERIFY(reply_to(engine, hex("5A 04 07 5B CD 15 A2")).isEmpty());
    QVERIFY(reply_to(engine, hex("5A 04 07 5B CD 15 A2")).isEmpty());
    QCOMPARE(engine.state().id, 0u);
    QCOMPARE(reply_to(engine, hex("5A 04 07 5B CD 15 A2")), hex("41 00 41"));
    // 07 5B CD 15, high byte first, is 123456789.
    QCOMPARE(engine.state().id, 123456789u);
    QCOMPARE(reply_to(engine, settings_request()), hex("44 03 01 03 19 64"));
}

void TestSimRadioEngine::stops_for_good_at_a_channel()
{
    SimRadioOptions options;
    options.stop_at_channel = 5;
    SimRadioEngine engine(options);
    QCOMPARE(reply_to(engine, hex("58 06 00 00 01 03 01 00 63")), hex("41 00 41"));
    for (int channel = 0; channel < 5; ++channel)
        QCOMPARE(reply_to(engine, channel_write(channel, {})), hex("41 00 41"));
    // Copied before the write, so that the comparison below is with the earlier contents.
    const SimChannelRecord before = engine.state().channels[5];
    QVERIFY(reply_to(engine, channel_write(5, {})).isEmpty());
    QVERIFY(engine.hung());
    QCOMPARE(engine.state().channels[5], before);
    // Channel 0 was written without trouble a moment ago; once hung, the engine ignores requests
    // that have nothing to do with the channel it stopped at.
    QVERIFY(reply_to(engine, channel_request(0)).isEmpty());
    QVERIFY(reply_to(engine, settings_request()).isEmpty());

    engine.set_options(options);  // a fresh start brings the radio back
    QCOMPARE(reply_to(engine, channel_request(4)).size(), 10);
    // The stop takes in reads as well as writes, and channels above the chosen one: 24 stops the
    // radio although 5 itself was not asked for after the restart.
    QVERIFY(reply_to(engine, channel_request(24)).isEmpty());
}

void TestSimRadioEngine::corrupted_replies_data()
{
    QTest::addColumn<bool>("bad_checksum");
    QTest::addColumn<bool>("cut_short");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("report_head");

    // The correct checksum 64 goes out as 65, with the rest of the reply intact.
    QTest::newRow("bad checksum") << true << false << hex("44 03 01 03 19 65") << hex("46 07");
    // Only head and length survive. The length still announces three payload bytes that never
    // follow.
    QTest::newRow("cut short") << false << true << hex("44 03") << hex("46 07");
}

void TestSimRadioEngine::corrupted_replies()
{
    QFETCH(bool, bad_checksum);
    QFETCH(bool, cut_short);
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, report_head);
    SimRadioOptions options;
    options.bad_checksum = bad_checksum;
    options.cut_short = cut_short;
    SimRadioEngine engine(options);
    QCOMPARE(reply_to(engine, settings_request()).toHex(' '), reply.toHex(' '));

    // Live reports leave the radio the same way.
    engine.receive(hex("55 01 01 57"));
    const QByteArray report = engine.next_report();
    QVERIFY(report.startsWith(report_head));
    // Report contents change from one to the next, so the expected checksum is worked out from the
    // report itself. The outer quint8 brings the sum back to one byte: FF plus 1 must compare as
    // 00.
    if (bad_checksum)
        QCOMPARE(quint8(report.back()), quint8(sim_checksum(report.chopped(1)) + 1));
    else
        QCOMPARE(report.size(), 2);
}

void TestSimRadioEngine::noise_before_replies_stays_out_of_reply_heads()
{
    SimRadioOptions options;
    options.noise = true;
    SimRadioEngine engine(options);
    // Many rounds on one engine, because the noise may differ in length and content from reply to
    // reply.
    for (int round = 0; round < 50; ++round) {
        const QByteArray reply = reply_to(engine, settings_request());
        QVERIFY(reply.endsWith(hex("44 03 01 03 19 64")));
        // The genuine reply is the last six bytes; what stands before it is the noise, one to four
        // bytes long.
        const QByteArray noise = reply.chopped(6);
        QVERIFY2(noise.size() >= 1 && noise.size() <= 4, noise.toHex(' '));
        for (char byte : noise)
            QVERIFY2(!is_reply_head(byte), noise.toHex(' '));
    }
}

void TestSimRadioEngine::echo_sends_every_byte_back()
{
    SimRadioOptions options;
    options.echo = true;
    SimRadioEngine engine(options);
    const QByteArray garbage = hex("00 FF 41");
    QCOMPARE(engine.receive(garbage).echo, garbage);
    // The garbage can leave the receiver partway through a frame, where the 53 of the next request
    // could be taken for a length byte. The reset makes it start afresh.
    engine.reset_receiver();
    const SimEngineOutput output = engine.receive(settings_request());
    QCOMPARE(output.echo, settings_request());
    QCOMPARE(output.replies, QList<QByteArray>{hex("44 03 01 03 19 64")});
    options.echo = false;
    engine.set_options(options);
    QVERIFY(engine.receive(settings_request()).echo.isEmpty());
}

void TestSimRadioEngine::idle_noise_only_when_asked()
{
    SimRadioEngine quiet;
    QVERIFY(quiet.idle_noise().isEmpty());
    SimRadioOptions options;
    options.idle_noise = true;
    SimRadioEngine noisy(options);
    const QByteArray noise = noisy.idle_noise();
    QVERIFY(!noise.isEmpty());
    QVERIFY(std::none_of(noise.begin(), noise.end(), is_reply_head));
}

void TestSimRadioEngine::register_reports_drift_slowly()
{
    SimRadioEngine engine;
    QVERIFY(engine.next_report().isEmpty());
    engine.receive(hex("55 01 01 57"));
    QCOMPARE(engine.state().report_mode, SimReportMode::Registers);
    // No reading yet; the first report has nothing to be compared with.
    int previous_rssi = -1;
    for (int tick = 0; tick < 100; ++tick) {
        const QByteArray report = engine.next_report();
        QCOMPARE(report.size(), 10);
        QCOMPARE(report.left(3), hex("46 07 01"));
        QCOMPARE(quint8(report.back()), sim_checksum(report.chopped(1)));
        // The byte after the report kind is the signal strength. It has to stay within 40 to 80
        // and move by at most 1 between reports.
        const int rssi = quint8(report.at(3));
        QVERIFY(rssi >= 40 && rssi <= 80);
        if (previous_rssi >= 0)
            QVERIFY(qAbs(rssi - previous_rssi) <= 1);
        previous_rssi = rssi;
    }
}

void TestSimRadioEngine::battery_reports_and_stop()
{
    SimRadioEngine engine;
    engine.receive(hex("55 01 02 58"));
    const QByteArray report = engine.next_report();
    QCOMPARE(report.size(), 7);
    QCOMPARE(report.left(3), hex("46 04 02"));
    QVERIFY(quint8(report.at(3)) <= 1);
    // The reading is sent high byte first: 03 20 would be 3 * 256 + 32 = 800.
    const int reading = quint8(report.at(4)) * 256 + quint8(report.at(5));
    QVERIFY(reading > 700 && reading < 900);

    engine.receive(hex("55 01 00 56"));
    QCOMPARE(engine.state().report_mode, SimReportMode::Off);
    QVERIFY(engine.next_report().isEmpty());
}

void TestSimRadioEngine::no_reports_from_a_silent_radio()
{
    SimRadioEngine engine;
    // Sent before the radio goes silent, because a silent one carries out no request and would not
    // take up the report mode.
    engine.receive(hex("55 01 01 57"));
    SimRadioOptions options;
    options.silent = true;
    engine.set_options(options);
    QVERIFY(engine.next_report().isEmpty());
}

// No application object is created: the engine is called directly and these tests need no event
// loop.
QTEST_APPLESS_MAIN(TestSimRadioEngine)
#include "tst_sim_radio_engine.moc"
