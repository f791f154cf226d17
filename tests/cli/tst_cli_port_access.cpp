// Ports a user can do something about: a device this user may not open is
// reported with the device and the fix (not as held by another program),
// `ports` marks it, and a device another program holds names that program
// where /proc shows it.
//
// The user who may not open the simulated radio's device: as root (who may
// open anything), the user nobody; as anyone else, this user after the
// device's permissions have been taken away.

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

constexpr uid_t kNobody = 65534;

bool running_as_root() { return ::geteuid() == 0; }

QString outsider_name()
{
    const passwd* entry = ::getpwuid(running_as_root() ? kNobody : ::getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// Runs tarvex-cli as the outsider, with TARVEX_COM1 set to `com1` when given.
CliRun run_as_outsider(const QStringList& arguments, const QString& com1 = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!com1.isEmpty())
        environment.insert(QStringLiteral("TARVEX_COM1"), com1);
    process.setProcessEnvironment(environment);
    if (running_as_root()) {
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNobody),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--"), QStringLiteral(TARVEX_CLI_PATH)}
                          + arguments);
    } else {
        process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    }
    process.closeWriteChannel();
    CliRun run;
    run.finished = process.waitForFinished(kProcessTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    run.exit_code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The simulated radio's device, kept from the outsider.
bool keep_from_outsider(const QString& device)
{
    return running_as_root() || ::chmod(QFile::encodeName(device).constData(), 0) == 0;
}

}  // namespace

class TestCliPortAccess : public QObject {
    Q_OBJECT
private slots:
    void denied_device_is_named_with_the_fix()
    {
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        QVERIFY(keep_from_outsider(sim.device()));

        const CliRun run = run_as_outsider({QStringLiteral("--port"), sim.device(), QStringLiteral("id"), QStringLiteral("read")});
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        const QString user = outsider_name();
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
        QVERIFY(keep_from_outsider(sim.device()));

        const CliRun run = run_as_outsider({QStringLiteral("ports")}, sim.device());
        QVERIFY2(run.finished && run.exit_code == 0, qPrintable(describe(run)));
        const QString out = QString::fromUtf8(run.out);
        const QString com1 = out.split(QLatin1Char('\n')).constFirst();
        QVERIFY2(com1.startsWith(QStringLiteral("COM1 ")) && com1.contains(sim.device())
                     && com1.endsWith(QStringLiteral("set by TARVEX_COM1, NO PERMISSION")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("\nNO PERMISSION: you may not use these devices. To fix it, install the "
                                             "udev rule 60-tarvex.rules")),
                 qPrintable(out));

        // Root may open it: no mark, no fix.
        if (running_as_root()) {
            qputenv("TARVEX_COM1", QFile::encodeName(sim.device()));
            const CliRun own = run_cli({QStringLiteral("ports")});
            qunsetenv("TARVEX_COM1");
            QVERIFY2(own.finished && !own.out.contains("NO PERMISSION"), qPrintable(describe(own)));
        }
    }

    // Another program has the device open. An flock() of a program of this
    // user is named from /proc; a device marked for exclusive use refuses an
    // ordinary user outright (EBUSY), and is held, not forbidden.
    void holder_is_named_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::newRow("locked with flock") << false;
        QTest::newRow("marked for exclusive use, opened by an outsider") << true;
    }

    void holder_is_named()
    {
        QFETCH(bool, exclusive);
        SimRadioProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        const QByteArray device = QFile::encodeName(sim.device());
        const int held = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(held >= 0);
        const auto release = qScopeGuard([held] { ::close(held); });
        if (exclusive) {
            QCOMPARE(::ioctl(held, TIOCEXCL), 0);
            if (running_as_root())
                QCOMPARE(::chmod(device.constData(), 0666), 0);   // only the mark stands in the way
        } else {
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        }

        const QStringList arguments{QStringLiteral("--port"), sim.device(), QStringLiteral("id"), QStringLiteral("read")};
        const CliRun run = exclusive ? run_as_outsider(arguments) : run_cli(arguments);
        QVERIFY2(run.finished && run.exit_code == 2, qPrintable(describe(run)));
        const QString holder = QStringLiteral("(process %1)").arg(::getpid());
        if (exclusive) {
            QVERIFY2(run.err.startsWith(QStringLiteral("tarvex-cli: Cannot open %1: another program holds it").arg(sim.device())),
                     qPrintable(run.err));
            // Root's processes are hidden from nobody; this user's own are not.
            QVERIFY2(running_as_root() || run.err.contains(holder), qPrintable(run.err));
        } else {
            QVERIFY2(run.err.startsWith(QStringLiteral("tarvex-cli: Cannot open %1: another program has locked it (").arg(sim.device())),
                     qPrintable(run.err));
            QVERIFY2(run.err.contains(holder), qPrintable(run.err));
        }
        QVERIFY2(!run.err.contains(QStringLiteral("permission")), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestCliPortAccess)
#include "tst_cli_port_access.moc"
