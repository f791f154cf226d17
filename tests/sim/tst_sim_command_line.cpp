// SPDX-License-Identifier: GPL-3.0-or-later
// The tarvex-radio-sim command line, and the executable itself: device path
// on the first line, answers on that device, clean end on SIGTERM, status 2
// for bad arguments.

#include "sim/sim_command_line.h"

#include <QProcess>
#include <QSerialPort>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

using namespace tarvex;

namespace {

// Checks the command line at two levels. Most tests call the parser in this process through this
// helper, which puts the program name in front because the parser takes the full argument list,
// and then look at the action, options, starting state or error it returns. The last two start the
// built executable, since its output, exit status and handling of signals can only be seen from
// outside. These need the path in TARVEX_RADIO_SIM_EXECUTABLE to be defined by the build.
SimCommandLine parse(const QStringList& arguments)
{
    return parse_sim_command_line(QStringList{QStringLiteral("tarvex-radio-sim")} + arguments);
}

}  // namespace

class TestSimCommandLine : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void every_option_reaches_the_radio();
    void starting_state();
    void bad_arguments_data();
    void bad_arguments();

    void executable_serves_its_device_until_terminated();
    void executable_refuses_bad_arguments_with_status_2();
};

void TestSimCommandLine::defaults()
{
    const SimCommandLine command_line = parse({});
    QCOMPARE(command_line.action, SimCommandLine::Action::Run);
    QVERIFY(!command_line.verbose);
    QCOMPARE(command_line.options.latency_ms, 40);
    QCOMPARE(command_line.options.answer_from, 1);
    // -1 lies outside the channel numbers and means that the radio stops at none.
    QCOMPARE(command_line.options.stop_at_channel, -1);
    QVERIFY(!command_line.options.silent && !command_line.options.pace);
}

void TestSimCommandLine::every_option_reaches_the_radio()
{
    // Every value differs from its default, so an option that was parsed but not passed on would
    // show. The latency of 0 also proves that zero is allowed, while a negative one is refused.
    const SimCommandLine command_line = parse(
        {"--silent", "--answer-from", "3", "--stop-at-channel", "5", "--bad-checksum",
         "--cut-short", "--noise", "--idle-noise", "--echo", "--pace", "--latency", "0",
         "--report-interval", "50", "--seed", "7", "--verbose"});
    QCOMPARE(command_line.action, SimCommandLine::Action::Run);
    const SimRadioOptions& options = command_line.options;
    QVERIFY(options.silent && options.bad_checksum && options.cut_short && options.noise
            && options.idle_noise && options.echo && options.pace && command_line.verbose);
    QCOMPARE(options.answer_from, 3);
    QCOMPARE(options.stop_at_channel, 5);
    QCOMPARE(options.latency_ms, 0);
    QCOMPARE(options.report_interval_ms, 50);
    QCOMPARE(options.seed, 7u);
    // None of these options touches the starting state, so it must equal the default one.
    QCOMPARE(command_line.state, sim_default_radio_state());
}

// The radio a session starts with: a region byte the list may not know, a
// Professional plan whose codes only that model offers.
void TestSimCommandLine::starting_state()
{
    const SimCommandLine command_line = parse({"--region", "7", "--professional"});
    QCOMPARE(command_line.action, SimCommandLine::Action::Run);
    const SimRadioState& state = command_line.state;
    QCOMPARE(state.region_index, quint8(7));
    QCOMPARE(state.settings_flags, quint8(0x41));
    // Channel 1: Rx I023 (161, sent as 56 with the Rx polarity bit), Tx 69.3 (2), narrow.
    QCOMPARE(state.channels[0], sim_channel_record(8020, 8020, 56, 2, 0x0B));
    // Channel 2: Rx I032 (165), Tx I754 (265, sent as 160 with the Tx polarity bit), wide.
    QCOMPARE(state.channels[1], sim_channel_record(8100, 8100, 60, 160, 0x1F));
    // Index 24 is channel 25. The Rx code rises by 4 per channel, from 161 to 161 + 96 = 257, and
    // 105 less is 152. The full code would not fit in a byte, but the reduced one does.
    QCOMPARE(state.channels[24][4], quint8(161 + 96 - 105));
}

void TestSimCommandLine::bad_arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Text that the error message must contain, so that the user can tell which argument was
    // wrong.
    QTest::addColumn<QString>("named");

    QTest::newRow("unknown option") << QStringList{"--loud"} << "loud";
    QTest::newRow("missing value") << QStringList{"--latency"} << "latency";
    QTest::newRow("not a number") << QStringList{"--latency", "fast"} << "fast";
    QTest::newRow("negative latency") << QStringList{"--latency", "-5"} << "-5";
    QTest::newRow("answer from 0") << QStringList{"--answer-from", "0"} << "answer-from";
    QTest::newRow("zero interval") << QStringList{"--report-interval", "0"} << "report-interval";
    QTest::newRow("bad seed") << QStringList{"--seed", "x1"} << "seed";
    QTest::newRow("stray argument") << QStringList{"/dev/ttyS0"} << "/dev/ttyS0";
    // The region is kept in one byte, so 255 is the largest value.
    QTest::newRow("region past a byte") << QStringList{"--region", "256"} << "--region";
}

void TestSimCommandLine::bad_arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const SimCommandLine command_line = parse(arguments);
    QCOMPARE(command_line.action, SimCommandLine::Action::Error);
    QVERIFY2(command_line.error.contains(named), qPrintable(command_line.error));
}

void TestSimCommandLine::executable_serves_its_device_until_terminated()
{
    QProcess sim;
    sim.start(QStringLiteral(TARVEX_RADIO_SIM_EXECUTABLE), {"--latency", "0"});
    QVERIFY(sim.waitForStarted());
    QTRY_VERIFY(sim.canReadLine());
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY2(device.startsWith("/dev/"), qPrintable(device));

    QSerialPort port(device);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.setBaudRate(QSerialPort::Baud9600);
    port.write(QByteArray::fromHex("53 03 00 00 04 5A"));
    QByteArray reply;
    QTRY_VERIFY((reply += port.readAll()).size() >= 6);
    QCOMPARE(reply, QByteArray::fromHex("44 03 01 03 19 64"));
    port.close();
    // A pseudo-terminal's node is made when it is opened; the number of one
    // that has gone is free for the next program that opens one (another
    // test beside this one), whose node is a new one.
    struct stat served {};
    QCOMPARE(::stat(QFile::encodeName(device).constData(), &served), 0);

    ::kill(pid_t(sim.processId()), SIGTERM);
    QVERIFY(sim.waitForFinished(3000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    struct stat after {};
    const bool same_node = ::stat(QFile::encodeName(device).constData(), &after) == 0 &&
                           after.st_ctim.tv_sec == served.st_ctim.tv_sec &&
                           after.st_ctim.tv_nsec == served.st_ctim.tv_nsec;
    QVERIFY2(!same_node, qPrintable(device + QStringLiteral(" is still there")));
}

void TestSimCommandLine::executable_refuses_bad_arguments_with_status_2()
{
    QProcess sim;
    sim.start(QStringLiteral(TARVEX_RADIO_SIM_EXECUTABLE), {"--answer-from", "many"});
    QVERIFY(sim.waitForFinished(3000));
    QCOMPARE(sim.exitCode(), 2);
    // Standard output stays empty, so a caller that reads the device path from it cannot mistake
    // an error text for one.
    QVERIFY(sim.readAllStandardOutput().isEmpty());
    QVERIFY(sim.readAllStandardError().contains("--answer-from"));
}

QTEST_GUILESS_MAIN(TestSimCommandLine)
#include "tst_sim_command_line.moc"
