#pragma once
// Runs tarvex-cli and tarvex-radio-sim as the technician would, as separate
// processes with short time-outs.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tarvex::cli_test {

// Where the radio is meant to fail, its intervals run ten times faster: a
// silent radio is given up on after 0.3 s (read) or 1.5 s (write) instead of
// 3 s and 15 s. Where it is meant to answer, the real intervals leave a busy
// machine all the time it needs, so that no late reply turns into a resend.
inline const QString kFastTimeScale = QStringLiteral("0.1");
inline const QString kRealTime;
constexpr int kProcessTimeoutMs = 30000;

struct CliRun {
    bool finished = false;
    int exit_code = -1;
    QByteArray out;
    QString err;
};

inline CliRun run_cli(const QStringList& arguments, const QString& time_scale = kFastTimeScale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TARVEX_TIME_SCALE"));
    if (!time_scale.isEmpty())
        environment.insert(QStringLiteral("TARVEX_TIME_SCALE"), time_scale);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    process.closeWriteChannel();

    CliRun run;
    run.finished = process.waitForFinished(kProcessTimeoutMs)
                   && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    process.waitForFinished(1000);
    run.exit_code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The simulated radio on a pseudo-terminal, logging every request it hears.
class SimRadioProcess {
public:
    ~SimRadioProcess() { stop(); }

    // Starts the radio with its fault and timing options; false (see error())
    // when it did not come up with a device.
    bool start(const QStringList& options = {})
    {
        process_.start(QStringLiteral(TARVEX_SIM_PATH), options + QStringList{QStringLiteral("--verbose")});
        if (!process_.waitForStarted(5000))
            return fail(QStringLiteral("the radio did not start: ") + process_.errorString());
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(5000))
                return fail(QStringLiteral("the radio named no device: ")
                            + QString::fromUtf8(process_.readAllStandardError()));
        }
        device_ = QString::fromUtf8(process_.readLine()).trimmed();
        return !device_.isEmpty() || fail(QStringLiteral("the radio named an empty device"));
    }

    QString device() const { return device_; }
    QString error() const { return error_; }

    // Stops the radio and gives the requests it heard, one hex line each
    // ("58 06 00 ..."), in order.
    QStringList stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(1000);
            }
        }
        log_ += QString::fromUtf8(process_.readAllStandardError());
        QStringList requests;
        for (const QString& line : log_.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("received ")))
                requests.append(line.mid(9).trimmed());
        }
        return requests;
    }

private:
    bool fail(const QString& why)
    {
        error_ = why;
        return false;
    }

    QProcess process_;
    QString device_;
    QString error_;
    QString log_;
};

}  // namespace tarvex::cli_test
