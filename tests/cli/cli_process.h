// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs tarvex-cli and tarvex-radio-sim as the technician would, as separate
// processes with short time-outs.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <csignal>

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

// A file's bytes put down and taken up again; false or empty when that failed.
inline bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `stdout_file`: where standard output goes instead of being collected;
// `variables`: set in the tool's environment (LANG, LANGUAGE ...), an empty
// value removes the variable.
inline CliRun run_cli(const QStringList& arguments, const QString& time_scale = kFastTimeScale,
                      const QString& stdout_file = QString(), const QHash<QString, QString>& variables = {})
{
    QProcess process;
    if (!stdout_file.isEmpty())
        process.setStandardOutputFile(stdout_file);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TARVEX_TIME_SCALE"));
    if (!time_scale.isEmpty())
        environment.insert(QStringLiteral("TARVEX_TIME_SCALE"), time_scale);
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        if (it.value().isEmpty())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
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

QString describe(const CliRun& run)
{
    return QStringLiteral("exit %1, stdout:\n%2\nstderr:\n%3")
        .arg(run.exit_code)
        .arg(QString::fromUtf8(run.out), run.err);
}

// tarvex-cli running on its own, talked to while it runs. By default the
// radio is meant to answer, so the real intervals apply.
class LiveCli {
public:
    explicit LiveCli(const QStringList& arguments, const QString& time_scale = kRealTime)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARVEX_TIME_SCALE"));
        if (!time_scale.isEmpty())
            environment.insert(QStringLiteral("TARVEX_TIME_SCALE"), time_scale);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TARVEX_CLI_PATH), arguments);
    }
    ~LiveCli()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(1000);
        }
    }
    // Sends the running tool a signal.
    void send_signal(int number) { ::kill(pid_t(process.processId()), number); }
    // Waits until standard output holds `count` lines.
    bool wait_for_lines(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (QString::fromUtf8(out).count(QLatin1Char('\n')) < count) {
            if (clock.elapsed() > kProcessTimeoutMs || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
        }
        return true;
    }
    CliRun finish()
    {
        CliRun run;
        run.finished = process.waitForFinished(kProcessTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
        run.exit_code = process.exitCode();
        run.out = out + process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QProcess process;
    QByteArray out;
};

// tarvex-cli with `input` on its standard input, which then ends.
inline CliRun run_cli_with_input(const QStringList& arguments, const QByteArray& input,
                                 const QString& time_scale = kRealTime)
{
    LiveCli cli(arguments, time_scale);
    cli.process.write(input);
    cli.process.closeWriteChannel();
    return cli.finish();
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

    // The requests heard so far, one hex line each ("58 06 00 ..."), in order.
    QStringList requests()
    {
        log_ += QString::fromUtf8(process_.readAllStandardError());
        // Whole lines only: the last one may still be on its way.
        const QString whole_lines = log_.left(log_.lastIndexOf(QLatin1Char('\n')) + 1);
        QStringList requests;
        for (const QString& line : whole_lines.split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("received ")))
                requests.append(line.mid(9).trimmed());
        }
        return requests;
    }

    // Waits until the radio has heard `count` requests.
    bool wait_for_requests(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (requests().size() < count) {
            if (clock.elapsed() > kProcessTimeoutMs || process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(50);
        }
        return true;
    }

    // Stops the radio and gives every request it heard.
    QStringList stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000)) {
                process_.kill();
                process_.waitForFinished(1000);
            }
        }
        return requests();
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
