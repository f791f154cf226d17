#pragma once
// What the read and write fault tests share: the columns of their radio fault
// table with the faults that both operations ride out, the run every case
// makes, and a hook that acts once at a chosen point of the progress bar.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

#include "radio_plans.h"
#include "support/sim_link_fixture.h"

Q_DECLARE_METATYPE(tarvex::SimRadioOptions)

namespace tarvex::test {

inline const QString kTimeout = QStringLiteral("Transmission Error，Check Radio");

// The status texts of an operation the radio never finished: its progress
// text ("Reading......", "Writing......"), then the time-out's two.
inline QStringList timeout_statuses(const QString& progress_status)
{
    return {progress_status, QStringLiteral("Transmission Error"), QStringLiteral("COM")};
}

// One row of the radio fault table. `channels` counts the channels that
// crossed the wire: rows read from the radio, or channels written into it.
struct RadioFaultCase {
    SimRadioOptions radio;
    int result = 0;
    QByteArray commands;
    int channels = 0;
    QStringList statuses;
    QStringList messages;
};

inline void add_radio_fault_columns()
{
    QTest::addColumn<SimRadioOptions>("radio");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<QStringList>("messages");
}

inline RadioFaultCase fetch_radio_fault_case()
{
    QFETCH(SimRadioOptions, radio);
    QFETCH(int, result);
    QFETCH(QByteArray, commands);
    QFETCH(int, channels);
    QFETCH(QStringList, statuses);
    QFETCH(QStringList, messages);
    return {radio, result, commands, channels, statuses, messages};
}

// The faults that the settings retries and the receiver ride out: every one
// ends in a complete run, `complete(n)` being its requests after n settings
// attempts.
inline void add_ridden_out_fault_rows(const std::function<QByteArray(int)>& complete,
                                      const QStringList& ok_statuses, const QString& ok_message)
{
    struct Ridden {
        const char* name;
        std::function<void(SimRadioOptions&)> fault;
        int settings_attempts;
    };
    const Ridden rows[] = {
        {"answers from the second attempt", [](auto& o) { o.answer_from = 2; }, 2},
        {"answers from the third attempt", [](auto& o) { o.answer_from = 3; }, 3},
        {"noise before every reply", [](auto& o) { o.noise = true; o.idle_noise = true; }, 1},
        {"echo of every byte", [](auto& o) { o.echo = true; }, 1},
        {"line paced at 9600 baud", [](auto& o) { o.pace = true; }, 1},
    };
    for (const Ridden& row : rows) {
        QTest::newRow(row.name) << options(row.fault) << int(OutcomeKind::Ok)
                                << complete(row.settings_attempts) << kRowCount << ok_statuses
                                << QStringList{ok_message};
    }
}

// Runs `operation` and checks what every fault case shows: it ends in bounded
// time with the case's result, requests and texts, and gives the window back.
// The caller checks QTest::currentTestFailed() before looking further.
inline void check_fault_run(SimLinkFixture& f, const RadioFaultCase& expected,
                            const std::function<Outcome()>& operation)
{
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(operation().kind()), expected.result);
    QVERIFY(clock.elapsed() < 15000);

    QCOMPARE(f.commands(), expected.commands);
    QCOMPARE(f.host.statuses(), expected.statuses);
    QCOMPARE(f.host.message_texts(), expected.messages);
    QVERIFY(f.host.buttons_enabled);
    QVERIFY(!f.host.progress_shown);
    QVERIFY(!f.link().busy());
}

// Runs `action` the first time the progress bar reaches `value`.
inline void at_progress(SimLinkFixture& f, int value, const std::function<void()>& action)
{
    f.host.on_progress = [value, action, done = false](int reached, bool) mutable {
        if (reached == value && !done) {
            done = true;
            action();
        }
    };
}

}  // namespace tarvex::test
