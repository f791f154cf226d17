// SPDX-License-Identifier: GPL-3.0-or-later
// What a write that did not go through says of the radio it leaves: the
// box's own words stay first and whole, the lines beneath follow the write's
// reach (nothing for a write that went through or never sent a frame), and
// the command that puts a backup back survives a path with spaces.

#include <QTest>

#include "ops/write_leaves.h"

using namespace tarvex;

Q_DECLARE_METATYPE(tarvex::WriteReach)

namespace {

const QString kNoAnswer = QStringLiteral("The radio did not answer channel 9 (\"W\").");

Outcome timed_out()
{
    Outcome outcome(OutcomeKind::TimedOut, kNoAnswer);
    outcome.add_notices({Notice::status(QStringLiteral("Transmission Error")),
                         Notice::box(QStringLiteral("Transmission Error，Check Radio"), QStringLiteral("NOTE"),
                                     MessageIcon::Warning, kNoAnswer),
                         Notice::port_placeholder(QStringLiteral("COM"))});
    return outcome;
}

WriteReach reach(bool sent, bool settings, int channels) { return {sent, settings, channels}; }

}  // namespace

class TstWriteLeaves : public QObject {
    Q_OBJECT
private slots:
    void lines_beneath_the_box_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<WriteReach>("reach");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<QStringList>("lines");   // beneath the box's own detail

        const QString backup = QStringLiteral("/b/2027-01-04_21-00-00_COM1.txt");
        const QString restore = QStringLiteral(
            "Its previous plan is in the backup /b/2027-01-04_21-00-00_COM1.txt: to put it back, choose "
            "\"Open Backup...\", that file, then \"Write\".");
        QTest::newRow("Write OK") << true << reach(true, true, 25) << backup << QStringList();
        QTest::newRow("refused before any frame") << false << reach(false, false, 0) << backup << QStringList();
        QTest::newRow("settings unanswered")
            << false << reach(true, false, 0) << backup
            << QStringList{"Nothing was written: the radio did not take the settings, so no channel was sent."};
        QTest::newRow("settings only")
            << false << reach(true, true, 0) << backup
            << QStringList{"The radio now holds part of the new plan: its settings, but none of its channels.", restore};
        QTest::newRow("stopped at channel 9")
            << false << reach(true, true, 8) << backup
            << QStringList{"The radio now holds part of the new plan: its settings and channels 1 to 8.", restore};
        QTest::newRow("no backup made")
            << false << reach(true, true, 8) << QString()
            << QStringList{"The radio now holds part of the new plan: its settings and channels 1 to 8.",
                           "No backup was made, so its previous plan is not kept: write a whole plan into it again."};
    }
    void lines_beneath_the_box()
    {
        QFETCH(bool, ok);
        QFETCH(WriteReach, reach);
        QFETCH(QString, backup);
        QFETCH(QStringList, lines);
        const Outcome told = tell_what_write_left(ok ? Outcome() : timed_out(), reach, backup, {});
        if (ok) {
            QVERIFY(told.notices().isEmpty());
            return;
        }
        // The status texts stay as they are; the box keeps its text and its
        // first line, and the lines follow.
        QCOMPARE(told.notices().size(), 3);
        QCOMPARE(told.notices()[0].text, QStringLiteral("Transmission Error"));
        const Notice& box = told.notices()[1];
        QCOMPARE(box.text, QStringLiteral("Transmission Error，Check Radio"));
        QCOMPARE(box.detail.split(u'\n'), QStringList{kNoAnswer} + lines);
        // One line where a fleet shows it.
        QVERIFY(!box.words().contains(u'\n'));
    }

    void tool_names_the_command_that_puts_it_back()
    {
        const QStringList lines = what_write_left(timed_out(), reach(true, true, 3),
                                                  QStringLiteral("/home/shop a/b.txt"),
                                                  {RestoreWay::Front::Tool, QStringLiteral("/dev/pts/4")});
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[1], QStringLiteral("Its previous plan is in the backup /home/shop a/b.txt: to put it back, run "
                                          "tarvex-cli --port /dev/pts/4 write \"/home/shop a/b.txt\""));
    }
};

QTEST_GUILESS_MAIN(TstWriteLeaves)
#include "tst_write_leaves.moc"
