// SPDX-License-Identifier: GPL-3.0-or-later
// What the plan announces to its views: each operation once, with the rows it
// touched; copies of a plan are not watched.

#include <QSignalSpy>
#include <QTest>

#include <functional>

#include "plan/channel_plan.h"

using namespace tarvex;

namespace {

// Counts the signals a ChannelPlan sends through its PlanChanges notifier while one operation
// runs. listen() connects to the plan, runs the operation and returns the row ranges and the
// number of settings signals it heard, and the tests compare these with what the operation should
// announce. The row ranges are inclusive at both ends and kept in the order they came. A final
// test shows that the notifier belongs to one plan and does not travel with copies.
struct Heard {
    QList<std::pair<int, int>> rows;
    int settings = 0;
};

Heard listen(ChannelPlan& plan, const std::function<void()>& operation)
{
    Heard heard;
    // The connections hang on this local object and end with it. That matters because the lambdas
    // hold `heard` by reference, and a plan that outlives this call must not signal into it later.
    QObject receiver;
    QObject::connect(&plan.changes(), &PlanChanges::rows_changed, &receiver,
                     [&](int first, int last) { heard.rows.append({first, last}); });
    QObject::connect(&plan.changes(), &PlanChanges::settings_changed, &receiver,
                     [&] { ++heard.settings; });
    operation();
    return heard;
}

using Rows = QList<std::pair<int, int>>;

}  // namespace

class PlanChangesTest : public QObject {
    Q_OBJECT
private slots:
    void each_operation_announces_once_data()
    {
        QTest::addColumn<std::function<void(ChannelPlan&)>>("operation");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<int>("settings");
        using Op = std::function<void(ChannelPlan&)>;
        // One range that spans the grid, not one range per row: a view can then redraw once.
        const Rows all{{0, kRowCount - 1}};
        QTest::newRow("bandwidth toggle") << Op([](ChannelPlan& p) { p.toggle_bandwidth(7); })
                                          << Rows{{7, 7}} << 0;
        QTest::newRow("typed text") << Op([](ChannelPlan& p) {
            p.set_row_text(4, &ChannelRow::tx_freq, QStringLiteral("abc"));
        }) << Rows{{4, 4}} << 0;
        QTest::newRow("Tx chooser opened") << Op([](ChannelPlan& p) {
            p.open_code_chooser(Side::Tx, 9);
        }) << all << 0;
        QTest::newRow("fill") << Op([](ChannelPlan& p) { p.fill_frequencies(Side::Rx); })
                              << all << 0;
        // 26 refreshes inside, one announcement outside.
        QTest::newRow("model switch") << Op([](ChannelPlan& p) {
            // The model text is a plain field and announces nothing when written; the one settings
            // signal expected comes from switch_model().
            p.settings.model = QStringLiteral("2:Professional");
            p.switch_model();
        }) << all << 1;
        QTest::newRow("region preset") << Op([](ChannelPlan& p) {
            p.pick_region(QStringLiteral("1:USA"));
        }) << all << 1;
        // These are two calls, as the window makes them, and they add up to two settings signals
        // but a single range of rows.
        QTest::newRow("channel count") << Op([](ChannelPlan& p) {
            p.set_channel_count(QStringLiteral("5"));
            p.refresh_after_choice();
        }) << all << 2;
        // A fill that changes nothing must stay silent, and so must the direct write to freq_step.
        QTest::newRow("a fill that is refused") << Op([](ChannelPlan& p) {
            p.freq_step = QStringLiteral("x");
            p.fill_frequencies(Side::Tx);
        }) << Rows{} << 0;
    }

    void each_operation_announces_once()
    {
        QFETCH(std::function<void(ChannelPlan&)>, operation);
        QFETCH(Rows, rows);
        QFETCH(int, settings);
        ChannelPlan plan;
        // The plan is built before listening starts, so nothing from its construction is counted.
        const Heard heard = listen(plan, [&] { operation(plan); });
        QCOMPARE(heard.rows, rows);
        QCOMPARE(heard.settings, settings);
    }

    void copies_are_not_watched_and_replacing_is_announced()
    {
        ChannelPlan plan;
        ChannelPlan copy = plan;
        Heard heard = listen(plan, [&] {
            copy.toggle_bandwidth(0);
            copy = plan;   // assigning does not take over the notifier either
            // Toggling once more after the assignment is the real check: had the assignment taken
            // over the notifier, this toggle would be heard on `plan`.
            copy.toggle_bandwidth(1);
        });
        QVERIFY(heard.rows.isEmpty());

        // replace_with() is the way to take over another plan's contents and have the views told,
        // with one signal of each kind.
        heard = listen(plan, [&] { plan.replace_with(copy); });
        QCOMPARE(heard.rows, (Rows{{0, kRowCount - 1}}));
        QCOMPARE(heard.settings, 1);
        // Row 1 was toggled after the assignment and so came across as "wide"; the earlier toggle
        // of row 0 was overwritten by it.
        QCOMPARE(plan.rows[1].bandwidth, QStringLiteral("wide"));
    }
};

QTEST_GUILESS_MAIN(PlanChangesTest)
#include "tst_plan_changes.moc"
