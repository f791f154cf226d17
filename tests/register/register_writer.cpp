// SPDX-License-Identifier: GPL-3.0-or-later
// A bench in a process of its own, for the register's tests: keeps --count
// records, one every --pause-ms, each begun and then ended as an operation's
// starter does, and says "stored N" on standard output after each. With
// --wait-after N,M... it stops after the Nth (and the Mth...) until a line
// comes on standard input: the test does something to the server in between. --hold
// begins one record and then waits to be killed. The register's notices go
// to standard error.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

#include "register/radio_register.h"

using namespace tarvex;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption local({QStringLiteral("local")}, QStringLiteral("local register"), QStringLiteral("PATH"));
    const QCommandLineOption shared({QStringLiteral("register")}, QStringLiteral("shared server"), QStringLiteral("URL"));
    const QCommandLineOption count({QStringLiteral("count")}, QStringLiteral("records"), QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption pause({QStringLiteral("pause-ms")}, QStringLiteral("between records"), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption retry({QStringLiteral("retry-ms")}, QStringLiteral("server retry"), QStringLiteral("MS"), QStringLiteral("100"));
    const QCommandLineOption bench({QStringLiteral("bench")}, QStringLiteral("bench name"), QStringLiteral("NAME"));
    const QCommandLineOption hold({QStringLiteral("hold")}, QStringLiteral("begin one record and wait"));
    const QCommandLineOption wait_after({QStringLiteral("wait-after")}, QStringLiteral("records before a line on stdin"),
                                        QStringLiteral("N,M..."));
    parser.addOptions({local, shared, count, pause, retry, bench, hold, wait_after});
    parser.process(app);

    RegisterSettings settings;
    settings.local_path = parser.value(local);
    settings.shared_url = parser.value(shared);
    settings.retry_ms = parser.value(retry).toInt();
    RadioRegister radio_register(settings);
    QObject::connect(&radio_register, &RadioRegister::notice, [](const QString& sentence) {
        std::fprintf(stderr, "%s\n", qPrintable(sentence));
    });
    for (const QString& sentence : radio_register.notices())
        std::fprintf(stderr, "%s\n", qPrintable(sentence));

    const QString bench_name = parser.isSet(bench) ? parser.value(bench) : this_bench();
    const auto record_of = [&](int n) {
        RegisterRecord record = new_record(QStringLiteral("write"), QStringLiteral("COM%1").arg(n % 16 + 1),
                                           QStringLiteral("/dev/pts/%1").arg(n));
        record.bench = bench_name;
        record.radio_id = static_cast<quint32>(n);
        set_record_plan(record, QStringLiteral("/plans/shop-%1.txt").arg(bench_name), QByteArray::number(n));
        return record;
    };
    if (parser.isSet(hold)) {
        radio_register.begin(record_of(0));
        std::printf("held\n");
        std::fflush(stdout);
        return app.exec();
    }
    const int total = parser.value(count).toInt();
    QList<int> stops;
    for (const QString& number : parser.value(wait_after).split(u',', Qt::SkipEmptyParts))
        stops.append(number.toInt());
    int stored = 0;
    QTimer timer;
    timer.setInterval(parser.value(pause).toInt());
    QSocketNotifier go_on(STDIN_FILENO, QSocketNotifier::Read);
    go_on.setEnabled(false);
    QObject::connect(&go_on, &QSocketNotifier::activated, [&] {
        char line[64];
        if (::read(STDIN_FILENO, line, sizeof line) <= 0)
            return;
        go_on.setEnabled(false);
        timer.start();
    });
    QObject::connect(&timer, &QTimer::timeout, [&] {
        RegisterRecord record = record_of(stored);
        radio_register.begin(record);
        record.result = RecordResult::Verified;
        record.last_words = QStringLiteral("Verify OK");
        record.milliseconds = 1700 + stored;
        radio_register.finish(record);
        std::printf("stored %d\n", ++stored);
        std::fflush(stdout);
        if (stored == total) {
            timer.stop();
            QCoreApplication::quit();
        } else if (stops.contains(stored)) {
            timer.stop();
            go_on.setEnabled(true);
        }
    });
    if (total > 0)
        timer.start();
    else
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
