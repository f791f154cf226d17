// SPDX-License-Identifier: GPL-3.0-or-later
// Ports a user can do something about: a device this user may not open is
// reported with the device and the fix (not as held by another program),
// `ports` marks it, and a device another program holds names that program
// where /proc shows it.
//
// The tool runs as an ordinary user would: as root, without any capability
// (so that file permissions and the exclusive-use mark apply to it as to
// anyone), and as anyone else, as it is.

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "cli_process.h"

using namespace tarvex::cli_test;

namespace {

bool running_as_root() { return ::geteuid() == 0; }

QString user_name()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Starts tarvex-cli as an ordinary user, with TARVEX_COM1 set to `com1` when given.
void start_as_ordinary_user(QProcess& process, const QStringList& arguments, const QString& com1 = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TARVEX_TIME_SCALE"));
    if (!com1.isEmpty())
        environment.insert(QStringLiteral("TARVEX_COM1"), com1);
    process.setProcessEnvironment(environment);
    if (running_as_root()) {
        process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--inh-caps=-all"),
                                                             QStringLiteral("--bounding-set=-all"), QStringLiteral("--"),
                                                             QStringLiteral(TARVEX_CLI_PATH)}
                                                     + arguments);
    } else {
        process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    }
}

CliRun run_as_ordinary_user(const QStringList& arguments, const QString& com1 = QString())
{
    QProcess process;
    start_as_ordinary_user(process, arguments, com1);
    process.closeWriteChannel();
    CliRun run;
    run.finished = process.waitForFinished(kProcessTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    run.exit_code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Takes every permission on the simulated radio's device away.
bool forbid(const QString& device)
{
    return ::chmod(QFile::encodeName(device).constData(), 0) == 0;
}

}  // namespace

class TestCliPortAccess : public QObject {
    Q_OBJECT
private slots:
    void denied_device_is_named_with_the_fix()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QVERIFY(forbid(sim.device()));

        const CliRun run = run_as_ordinary_user({QStringLiteral("--port"), sim.device(), QStringLiteral("id"), QStringLiteral("read")});
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        const QString user = user_name();
        QCOMPARE(run.err, QStringLiteral("tarvex-cli: Cannot open %1: you have no permission to use it. To fix it, "
                                         "install the udev rule 60-tarvex.rules that the tarvex package ships and "
                                         "plug the cable in again, or add %2 to the group dialout (sudo adduser %2 "
                                         "dialout) and log in again.\n")
                              .arg(sim.device(), user));
        QVERIFY(sim.requests().isEmpty());
    }

    void ports_marks_a_denied_device()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QVERIFY(forbid(sim.device()));

        const CliRun run = run_as_ordinary_user({QStringLiteral("ports")}, sim.device());
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        const QString out = QString::fromUtf8(run.out);
        const QString com1 = out.split(QLatin1Char('\n')).constFirst();
        QVERIFY2(com1.startsWith(QStringLiteral("COM1 ")) && com1.contains(sim.device())
                     && com1.endsWith(QStringLiteral("set by TARVEX_COM1, NO PERMISSION")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("\nNO PERMISSION: you may not use these devices. To fix it, install the "
                                             "udev rule 60-tarvex.rules")),
                 qPrintable(out));

        // Root, with its capabilities, may open it: no mark, no fix.
        if (running_as_root()) {
            qputenv("TARVEX_COM1", QFile::encodeName(sim.device()));
            const CliRun own = run_cli({QStringLiteral("ports")});
            qunsetenv("TARVEX_COM1");
            QVERIFY2(own.finished && !own.out.contains("NO PERMISSION"), qPrintable(describe(own)));
        }
    }

    // This test locks the device with flock(): the tool names it.
    void flock_holder_is_named()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // Not handed down to the tool, which would then hold the device itself.
        const int held = ::open(QFile::encodeName(sim.device()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(held >= 0);
        const auto release = qScopeGuard([held] { ::close(held); });
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);

        const CliRun run = run_cli({QStringLiteral("--port"), sim.device(), QStringLiteral("id"), QStringLiteral("read")});
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        QCOMPARE(run.err, QStringLiteral("tarvex-cli: Cannot open %1: another program has locked it (%2 (process %3)).\n")
                              .arg(sim.device(), QCoreApplication::applicationName().left(15))
                              .arg(::getpid()));
    }

    // A running tool marks its port for exclusive use, which refuses an
    // ordinary user's second tool outright (EBUSY): held, not forbidden, and
    // the holder is found by the device's name.
    void exclusive_holder_is_named()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--report-interval"), QStringLiteral("50")}), qPrintable(sim.error()));
        QProcess holder;
        start_as_ordinary_user(holder, {QStringLiteral("--port"), sim.device(), QStringLiteral("monitor"), QStringLiteral("battery")});
        const auto stop_holder = qScopeGuard([&holder] {
            holder.kill();
            holder.waitForFinished(kProcessTimeoutMs);
        });
        QVERIFY2(holder.waitForReadyRead(kProcessTimeoutMs), qPrintable(QString::fromUtf8(holder.readAllStandardError())));

        const CliRun run = run_as_ordinary_user({QStringLiteral("--port"), sim.device(), QStringLiteral("id"), QStringLiteral("read")});
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        QCOMPARE(run.err, QStringLiteral("tarvex-cli: Cannot open %1: another program holds it (tarvex-cli (process %2)).\n")
                              .arg(sim.device())
                              .arg(holder.processId()));
    }
};

QTEST_GUILESS_MAIN(TestCliPortAccess)
#include "tst_cli_port_access.moc"
