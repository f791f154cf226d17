// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated radio on a real pseudo-terminal, run in its own thread and
// reached through a plain QSerialPort at 9600 8N1, as the program reaches it.

#include "sim/sim_radio_thread.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QtTest>

using namespace tarvex;

namespace {

// Runs the simulated radio in its own thread and talks to it through a real QSerialPort, to check
// what direct calls to the engine cannot: timing, reopening, reports sent unasked and a line that
// goes dead. A test starts the radio, opens the port on its device path, writes with send() and
// collects answers with read_bytes(). Meanwhile radio.radio() gives access to the running radio's
// state, options and frame counts. The radio works in parallel, so the tests wait for an effect
// before they check it.
const QByteArray kSettingsRequest = QByteArray::fromHex("53 03 00 00 04 5A");
const QByteArray kSettingsReply = QByteArray::fromHex("44 03 01 03 19 64");

// Opens the device first and then applies the line settings, stopping at the first that is
// refused. On false the reason is in the port's errorString().
bool open_port(QSerialPort& port, const QString& device)
{
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite))
        return false;
    return port.setBaudRate(QSerialPort::Baud9600) && port.setDataBits(QSerialPort::Data8)
           && port.setParity(QSerialPort::NoParity) && port.setStopBits(QSerialPort::OneStop)
           && port.setFlowControl(QSerialPort::NoFlowControl);
}

// Reads until `count` bytes are in or `timeout_ms` has passed; `first_byte_ms`
// gets the time from `clock`'s start to the first byte.
QByteArray read_bytes(QSerialPort& port, int count, int timeout_ms,
                      const QElapsedTimer* clock = nullptr, qint64* first_byte_ms = nullptr)
{
    QByteArray bytes;
    // One deadline covers the whole read, so bytes trickling in do not prolong it.
    QDeadlineTimer deadline(timeout_ms);
    while (bytes.size() < count && !deadline.hasExpired()) {
        // Waits only when nothing is buffered, since waitForReadyRead() waits for new data and
        // would sit beside bytes already received. After a failed wait the loop condition decides
        // whether time is left.
        if (port.bytesAvailable() == 0 && !port.waitForReadyRead(int(deadline.remainingTime())))
            continue;
        if (bytes.isEmpty() && clock && first_byte_ms)
            *first_byte_ms = clock->elapsed();
        // Takes all there is, so the result can be longer than count; on a timeout it is shorter.
        // Callers therefore compare size or contents.
        bytes += port.readAll();
    }
    return bytes;
}

void send(QSerialPort& port, const QByteArray& bytes)
{
    port.write(bytes);
    // The port only buffers a write; this wait pushes the bytes out without an event loop.
    port.waitForBytesWritten(1000);
}

// A radio in its own thread and a port open on its device.
struct RadioOnPort {
    explicit RadioOnPort(const SimRadioOptions& options = {}) : radio(options) {}
    // The order matters: the device path is asked for only after the radio has started.
    bool start() { return radio.start_radio() && open_port(port, radio.device_path()); }
    QString error() const { return radio.error_string() + port.errorString(); }

    // Declared before the port, so it is destroyed after it: the port closes while the radio still
    // exists.
    SimRadioThread radio;
    QSerialPort port;
};

}  // namespace

class TestSimRadioPty : public QObject {
    Q_OBJECT

private slots:
    void settings_reply_after_the_latency_on_every_open();
    void paced_reply_takes_its_line_time();
    void echo_comes_back_before_the_reply();
    void broken_off_request_is_forgotten_after_a_pause();
    void reports_run_until_stopped();
    void state_and_faults_change_while_running();
    void hang_up_is_seen_by_the_port();
};

void TestSimRadioPty::settings_reply_after_the_latency_on_every_open()
{
    SimRadioOptions options;
    options.latency_ms = 80;
    SimRadioThread radio(options);
    QVERIFY2(radio.start_radio(), qPrintable(radio.error_string()));

    // The device stays usable however often the program opens and closes it.
    for (int open = 1; open <= 3; ++open) {
        // Made anew in each pass and closed at its end, while the one radio keeps running.
        QSerialPort port;
        QVERIFY2(open_port(port, radio.device_path()), qPrintable(port.errorString()));
        QElapsedTimer clock;
        clock.start();
        send(port, kSettingsRequest);
        qint64 first_byte_ms = -1;
        QCOMPARE(read_bytes(port, 6, 2000, &clock, &first_byte_ms).toHex(' '),
                 kSettingsReply.toHex(' '));
        // The clock starts before the request is sent, so only a lower bound can be checked. It
        // counts whole milliseconds, and 79 passes for a latency of 80.
        QVERIFY2(first_byte_ms >= options.latency_ms - 1, qPrintable(QString::number(first_byte_ms)));
        // The count grows by one with each pass, so the radio keeps its log while the port is
        // closed and reopened.
        QCOMPARE(radio.radio().frame_count('S'), open);
    }
}

void TestSimRadioPty::paced_reply_takes_its_line_time()
{
    SimRadioOptions options;
    // Without latency, a delay cannot be mistaken for the pacing under test.
    options.latency_ms = 0;
    options.pace = true;
    RadioOnPort line(options);
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;

    QElapsedTimer clock;
    clock.start();
    send(port, QByteArray::fromHex("52 03 00 00 05 5A"));
    QCOMPARE(read_bytes(port, 10, 2000).size(), 10);
    // Ten bytes of 10 bits at 9600 baud: a little over 10 ms.
    QVERIFY2(clock.elapsed() >= 10, qPrintable(QString::number(clock.elapsed())));
}

void TestSimRadioPty::echo_comes_back_before_the_reply()
{
    SimRadioOptions options;
    options.echo = true;
    options.latency_ms = 150;
    RadioOnPort line(options);
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;

    send(port, kSettingsRequest);
    // The reply is held back for 150 ms and this read lasts at most 100, so the six bytes can only
    // be the echo.
    QCOMPARE(read_bytes(port, 6, 100), kSettingsRequest);
    QCOMPARE(read_bytes(port, 6, 2000), kSettingsReply);
}

void TestSimRadioPty::broken_off_request_is_forgotten_after_a_pause()
{
    SimRadioOptions options;
    options.latency_ms = 0;
    RadioOnPort line(options);
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;

    send(port, QByteArray::fromHex("57 09 03"));  // a program that went away mid-frame
    // The broken-off W announced nine payload bytes and delivered one. Were it not forgotten
    // during this pause, the six bytes of the next request would be taken as payload, seven of
    // nine, and no reply would come.
    QTest::qWait(600);
    send(port, kSettingsRequest);
    QCOMPARE(read_bytes(port, 6, 2000), kSettingsReply);
}

void TestSimRadioPty::reports_run_until_stopped()
{
    SimRadioOptions options;
    options.report_interval_ms = 20;
    RadioOnPort line(options);
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;

    send(port, QByteArray::fromHex("55 01 02 58"));
    const QByteArray reports = read_bytes(port, 3 * 7, 2000);
    QCOMPARE(reports.size(), 3 * 7);
    // Battery reports are seven bytes long; finding a head at every seventh byte shows that none
    // was lost or torn.
    for (int at = 0; at < reports.size(); at += 7)
        QCOMPARE(reports.mid(at, 3), QByteArray::fromHex("46 04 02"));

    send(port, QByteArray::fromHex("55 01 00 56"));
    // The radio handles the request in its own thread, so the test waits until the mode has really
    // changed.
    QTRY_COMPARE(radio.radio().state().report_mode, SimReportMode::Off);
    // Longer than the report interval of 20 ms, so that a report already on its way arrives and is
    // thrown away. After that, 100 ms without a byte means that reports have stopped.
    QTest::qWait(30);
    port.readAll();
    QVERIFY(read_bytes(port, 1, 100).isEmpty());
}

void TestSimRadioPty::state_and_faults_change_while_running()
{
    SimRadioOptions options;
    options.latency_ms = 0;
    RadioOnPort line(options);
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;

    SimRadioState state = radio.radio().state();
    state.id = 123456789;
    radio.radio().set_state(state);
    send(port, QByteArray::fromHex("5B 03 00 00 00 5E"));
    QCOMPARE(read_bytes(port, 7, 2000), QByteArray::fromHex("44 04 07 5B CD 15 8C"));

    options.silent = true;
    radio.radio().set_options(options);
    send(port, kSettingsRequest);
    // Waits until the radio has logged the ID request and this one. Otherwise the silence checked
    // next could just mean that the request had not arrived yet.
    QTRY_COMPARE(radio.radio().frame_count(), 2);
    QVERIFY(read_bytes(port, 1, 100).isEmpty());
}

void TestSimRadioPty::hang_up_is_seen_by_the_port()
{
    RadioOnPort line;
    QVERIFY2(line.start(), qPrintable(line.error()));
    auto& [radio, port] = line;
    // QSerialPort keeps reporting the dead line until the port is closed.
    QSerialPort::SerialPortError seen = QSerialPort::NoError;
    connect(&port, &QSerialPort::errorOccurred, &port, [&](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::NoError && seen == QSerialPort::NoError) {
            // Set before close(), so that the handler ignores any further error raised while
            // closing.
            seen = error;
            port.close();
        }
    });

    radio.hang_up();
    // A dead line may be reported as either error, so both are accepted.
    QTRY_VERIFY(seen == QSerialPort::ReadError || seen == QSerialPort::ResourceError);
    QVERIFY(!QFile::exists(radio.device_path()));
}

// These tests need an event loop for their timers and signals but no display, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestSimRadioPty)
#include "tst_sim_radio_pty.moc"
