// SPDX-License-Identifier: GPL-3.0-or-later
// "Open" and "SaveAs" from the window: the shared file dialog and its kept
// name, the file on disk, the timers and tab stops around the commands, and
// failures that tell the user and lose nothing.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "file/channel_file.h"
#include "grid_cells.h"
#include "ui/channel_grid.h"
#include "ui/grid_cell.h"
#include "ui/list_chooser.h"
#include "ui/plan_history.h"
#include "link/interval_timer.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The bytes come back as they are on disk: without QIODevice::Text no CR LF is turned into LF, so
// callers can compare line ends too.
QByteArray read_all(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so a save that wrote nothing fails at the
    // caller's comparison.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// True while either frequency column is still a tab stop, so a negated check demands that both are
// off.
bool frequency_tab_stops(ChannelGrid* grid)
{
    return grid->tab_stops(Side::Rx) || grid->tab_stops(Side::Tx);
}

}  // namespace

// Qt Test calls the private slots in the order declared here and pairs a test with the slot of the
// same name plus "_data", which supplies its rows.
class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Each therefore starts with an empty
    // folder, and names such as "plan.txt" can be used again without meeting an older file.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        // A failed check here makes Qt Test skip the test function, so no test runs without a
        // folder to write in.
        QVERIFY(dir_->isValid());
    }
    void save_writes_the_default_plan();
    void save_and_open_round_trip();
    void cancelled_dialogs();
    void failed_save_keeps_everything();
    void failed_open_keeps_the_plan();
    void open_refuses_an_incomplete_file_data();
    void open_refuses_an_incomplete_file();
    void file_from_the_command_line_opens_as_open_does_data();
    void file_from_the_command_line_opens_as_open_does();

private:
    // Owns the folder of the current test; replacing or destroying it removes the folder with its
    // files.
    std::unique_ptr<QTemporaryDir> dir_;
};

void FileCommandsTest::save_writes_the_default_plan()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QString path = dir_->filePath(QStringLiteral("default.txt"));
    f.dialogs.file_names = {path};
    // Starts as false, so the check below also fails if the save never asked for a file name.
    bool timers_stopped = false;
    // The timers are stopped only while the command runs, so their state has to be read from
    // inside the dialog request; after the click they are running again.
    f.dialogs.on_file_request = [&](const ScriptedDialogs::FileRequest&) {
        timers_stopped = !w.port_status_timer().enabled() && !w.splash_timer().enabled();
    };
    QTest::mouseClick(w.controls().save_as_button, Qt::LeftButton);
    QVERIFY(timers_stopped);
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
    QCOMPARE(f.dialogs.file_requests.size(), 1);
    QVERIFY(f.dialogs.file_requests[0].save);
    QCOMPARE(f.dialogs.file_requests[0].filter, QStringLiteral("xTxt(*.txt)"));
    QCOMPARE(f.dialogs.file_requests[0].initial_name, QString());

    // The expected file has 132 lines: the model, 2 x 25 frequencies, 50 codes, 25 bandwidths and
    // 6 closing settings.
    QStringList lines{"1:Normal"};
    for (int column = 0; column < 2; ++column) {
        // Both frequency columns start out alike, from 450.12500 in row 0 to 450.125 + 0.5 x 24 =
        // 462.12500 in row 24, so the same loop serves both.
        for (int i = 0; i < kRowCount; ++i)
            lines.append(canonical_frequency(450.125 + 0.5 * i));
    }
    // Two code columns of 25 rows each, all "OFF".
    for (int i = 0; i < 50; ++i)
        lines.append("OFF");
    for (int i = 0; i < kRowCount; ++i)
        lines.append("narrow");
    lines << "4:custom" << "25" << "100" << "Enable" << "OFF" << "OFF";
    // join() puts CR LF only between lines, so the last line's own is added. Latin-1 maps each
    // byte to one character, so a stray byte cannot vanish in the decoding.
    QCOMPARE(QString::fromLatin1(read_all(path)), lines.join("\r\n") + "\r\n");
    QVERIFY(f.dialogs.messages.isEmpty());
    QVERIFY(!frequency_tab_stops(w.grid()));
}

void FileCommandsTest::save_and_open_round_trip()
{
    WindowFixture f;
    MainWindow& w = f.w();
    ChannelGrid* grid = w.grid();
    const MainWindowControls& c = w.controls();

    // A plan unlike the default one, made through the window.
    pick(c.model_chooser, QStringLiteral("2:Professional"));
    // Has to follow the model pick, because a model switch puts every code back to "OFF" and
    // closes the choosers.
    click_cell(grid, 4, GridColumn::TxCode);
    pick(grid->chooser(4, Side::Tx), QStringLiteral("I023"));
    click_cell(grid, 6, GridColumn::Bandwidth);
    pick(c.channel_count, QStringLiteral("14"));
    pick(c.busy_lock_chooser, QStringLiteral("ON"));
    pick(c.tx_enable_chooser, QStringLiteral("Disable"));
    pick(c.freq_step, QStringLiteral("300"));
    // The frequency must outlast the refresh that a save runs, as it is expected back digit for
    // digit. One off the raster, such as 450.00300, would be moved down to 450.00000.
    GridCell* rx = type_in(grid, 2, GridColumn::RxFrequency);
    rx->selectAll();
    QTest::keyClicks(rx, QStringLiteral("455.00625"));

    const QString path = dir_->filePath(QStringLiteral("plan.txt"));
    f.dialogs.file_names = {path};
    w.controls().save_as_action->trigger();
    // The save committed the open chooser before writing.
    QCOMPARE(w.plan().rows[4].tx_code, QStringLiteral("I023"));
    // Copied after the save, not before it: saving refreshes the plan and commits the choosers,
    // and the file holds that result.
    const ChannelPlan saved = w.plan();
    QVERIFY(QFile::exists(path));

    // Something else entirely, then the file back.
    pick(c.region_chooser, QStringLiteral("3:Taiwan"));
    pick(c.model_chooser, QStringLiteral("1:Normal"));
    pick(c.busy_lock_chooser, QStringLiteral("OFF"));
    // Makes sure the rows really differ by now, so the comparison after the open cannot pass on
    // rows that were never replaced.
    QVERIFY(!(w.plan().rows == saved.rows));

    // The save cleared the tab stops; one is set again so that the check at the end shows the open
    // clearing them itself.
    grid->set_tab_stops(Side::Rx, true);
    f.dialogs.file_names = {path};
    QTest::mouseClick(c.open_button, Qt::LeftButton);
    QCOMPARE(f.dialogs.file_requests.last().initial_name, path);   // the name kept from the save
    QVERIFY(!f.dialogs.file_requests.last().save);
    // The edits since the save were asked for (and given up) first.
    QCOMPARE(f.dialogs.message_texts(),
             QStringList{"The plan has changes that were not saved. Open another file and lose them?"});
    f.dialogs.messages.clear();

    // A reference to the window's own plan, whereas saved is an independent copy that the open
    // cannot touch.
    const ChannelPlan& loaded = w.plan();
    QCOMPARE(loaded.rows, saved.rows);
    QCOMPARE(loaded.channel_count, QStringLiteral("14"));
    QCOMPARE(loaded.freq_step, QStringLiteral("300"));
    QCOMPARE(loaded.settings.model, QStringLiteral("2:Professional"));
    QCOMPARE(loaded.settings.busy_lock, QStringLiteral("ON"));
    QCOMPARE(loaded.settings.tx_enable, QStringLiteral("Disable"));
    // Loading applies no preset: the region text changes, the caption stays.
    QCOMPARE(c.region_chooser->currentText(), QStringLiteral("4:custom"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Taiwan"));
    QCOMPARE(c.model_chooser->currentText(), QStringLiteral("2:Professional"));
    QCOMPARE(c.channel_count->currentText(), QStringLiteral("14"));
    QCOMPARE(grid->cell_text(4, GridColumn::TxCode), QStringLiteral("I023"));
    QCOMPARE(grid->cell_text(2, GridColumn::RxFrequency), QStringLiteral("455.00625"));
    // 14 channels enable rows 0 to 13, so these two checks stand on either side of the limit.
    QVERIFY(grid->row_enabled(13));
    QVERIFY(!grid->row_enabled(14));
    QVERIFY(!frequency_tab_stops(grid));
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
}

void FileCommandsTest::cancelled_dialogs()
{
    WindowFixture f;
    MainWindow& w = f.w();
    const QString path = dir_->filePath(QStringLiteral("kept.txt"));
    // One name for one dialog: the save uses it up, and the dialogs after it find none left, which
    // counts as a cancel.
    f.dialogs.file_names = {path};
    w.save_file();

    // A cancelled open loads nothing, forgets the kept name and leaves the tab stops.
    w.grid()->set_tab_stops(Side::Rx, true);
    const ChannelPlan before = w.plan();
    // Straight after a save there are no unsaved changes, so the dialog comes up without a
    // question first; the empty message list at the end depends on this.
    w.open_file();
    QCOMPARE(f.dialogs.file_requests.last().initial_name, path);
    QCOMPARE(w.plan(), before);
    QVERIFY(w.grid()->tab_stops(Side::Rx));
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
    // The forgotten name can only be seen in the next request, hence a second open.
    w.open_file();
    QCOMPARE(f.dialogs.file_requests.last().initial_name, QString());

    // A cancelled save writes nothing but still clears the tab stops.
    w.save_file();
    QVERIFY(!frequency_tab_stops(w.grid()));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"kept.txt"});
    QVERIFY(f.dialogs.messages.isEmpty());
}

void FileCommandsTest::failed_save_keeps_everything()
{
    WindowFixture f;
    MainWindow& w = f.w();
    // The folder does not exist, so the file cannot be created.
    const QString path = dir_->filePath(QStringLiteral("no such folder/plan.txt"));
    f.dialogs.file_names = {path};
    w.plan().refresh_and_commit_choosers();   // what a save does to the plan before anything else
    const ChannelPlan before = w.plan();
    w.save_file();
    QCOMPARE(f.dialogs.messages.size(), 1);
    QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("NOTE"));
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Warning);
    QVERIFY(f.dialogs.messages[0].text.contains(QStringLiteral("could not be saved")));
    QCOMPARE(w.plan(), before);
    QVERIFY(!QFile::exists(path));
    // The timers have to be started again on the failure path as well.
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
}

void FileCommandsTest::failed_open_keeps_the_plan()
{
    WindowFixture f;
    MainWindow& w = f.w();
    // Turns row 3 from "narrow" to "wide". This makes the plan differ from the default, so a reset
    // would be noticed, and it is the unsaved edit that brings up the question.
    click_cell(w.grid(), 3, GridColumn::Bandwidth);
    const ChannelPlan before = w.plan();
    // The file went away between the dialog and the reading.
    f.dialogs.file_names = {dir_->filePath(QStringLiteral("gone.txt"))};
    w.open_file();
    // The unsaved edit is asked for first (Yes), then the file fails.
    QCOMPARE(f.dialogs.messages.size(), 2);
    QVERIFY(f.dialogs.messages[1].text.contains(QStringLiteral("could not be opened")));
    QCOMPARE(w.plan(), before);
    QCOMPARE(w.grid()->cell_text(3, GridColumn::Bandwidth), QStringLiteral("wide"));
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
}

void FileCommandsTest::open_refuses_an_incomplete_file_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");
    QByteArray whole;
    {
        ChannelPlan plan;
        plan.rows[0].rx_freq = QStringLiteral("461.0125");
        whole = channel_file_bytes(plan);
    }
    // Each fault is the middle part of the message; the test puts the file name before it and "The
    // plan is unchanged." after it.
    QTest::newRow("empty file") << QByteArray()
                                << "it holds 0 lines where a channel file has 132, each ending in CR LF.";
    // Only CR LF ends a line, so these three LF lines count as a single one.
    QTest::newRow("LF line ends") << QByteArray("2:Professional\n450.00000\n451.00000\n")
                                  << "it holds 1 line where a channel file has 132, each ending in CR LF.";
    QByteArray cut_short;
    for (const QString& line : channel_file_lines(ChannelPlan()).mid(0, 20))
        cut_short += line.toUtf8() + "\r\n";
    QTest::newRow("cut short") << cut_short
                               << "it holds 20 lines where a channel file has 132, each ending in CR LF.";
    // 2000 bytes without a CR LF again count as one line, and here both faults are reported in one
    // sentence.
    QTest::newRow("nothing but NUL bytes")
        << QByteArray(2000, '\0')
        << "it holds 1 line where a channel file has 132, each ending in CR LF, and it contains NUL bytes.";
    QByteArray with_nul = whole;
    // With "1:Normal" as the first line, 8 characters and CR LF fill bytes 0 to 9, so the NUL
    // opens the second line. The line count stays at 132 and only the NUL fault is reported.
    with_nul.insert(10, '\0');
    QTest::newRow("a NUL byte in a whole file") << with_nul << "it contains NUL bytes.";
}

// What the tool refuses to write without --force is not opened at all: the
// plan in the window and the grid stay as they were.
void FileCommandsTest::open_refuses_an_incomplete_file()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    WindowFixture f;
    MainWindow& w = f.w();
    click_cell(w.grid(), 3, GridColumn::Bandwidth);
    pick(w.controls().busy_lock_chooser, QStringLiteral("ON"));
    // Without this the two edits above would bring up the unsaved changes question, and the
    // refusal would not be the only message.
    w.history().mark_saved();
    const QString path = dir_->filePath(QStringLiteral("odd.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes before the window reads the file.
    file.close();
    const ChannelPlan before = w.plan();

    f.dialogs.file_names = {path};
    w.open_file();
    QCOMPARE(w.plan(), before);
    QCOMPARE(w.grid()->cell_text(3, GridColumn::Bandwidth), QStringLiteral("wide"));
    QCOMPARE(w.controls().busy_lock_chooser->currentText(), QStringLiteral("ON"));
    QVERIFY(w.port_status_timer().enabled() && w.splash_timer().enabled());
    QCOMPARE(f.dialogs.message_texts(),
             QStringList{"The file \"" + QDir::toNativeSeparators(path) + "\" is not a complete channel file: " + fault
                         + " The plan is unchanged."});
    QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("NOTE"));
    QCOMPARE(f.dialogs.messages[0].icon, MessageIcon::Warning);
}

void FileCommandsTest::file_from_the_command_line_opens_as_open_does_data()
{
    ChannelPlan other;
    other.settings.model = QStringLiteral("2:Professional");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::newRow("complete channel file") << channel_file_bytes(other) << true;
    QTest::newRow("cut short") << channel_file_bytes(other).left(300) << true;
    // The flag tells a missing file from an empty one, since the bytes are empty in both cases.
    QTest::newRow("no such file") << QByteArray() << false;
}

// `tarvex FILE` (a file manager's "Open With") gives the plan, the messages
// and the next dialog's starting name that "Open" gives for that file.
void FileCommandsTest::file_from_the_command_line_opens_as_open_does()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    const QString path = dir_->filePath(QStringLiteral("plan.txt"));
    if (present) {
        // Local to this block, so the file is closed and written out before either window reads
        // it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Two separate windows get the same file by the two routes, each with its own scripted
    // dialogs, and are then compared.
    WindowFixture opened;
    opened.dialogs.file_names = {path};
    opened.w().open_file();

    WindowFixture named;
    named.w().open_file_from_command_line(path);
    QCOMPARE(named.w().plan(), opened.w().plan());
    QCOMPARE(named.dialogs.message_texts(), opened.dialogs.message_texts());
    QVERIFY(named.w().port_status_timer().enabled() && named.w().splash_timer().enabled());
    // The next Open starts at that file.
    named.dialogs.file_names = {std::nullopt};
    named.w().open_file();
    // Exactly one request, the one just made: opening from the command line asked for no file
    // name.
    QCOMPARE(named.dialogs.file_requests.size(), 1);
    // Holds for every row, so the name is kept even when the file is missing or refused.
    QCOMPARE(named.dialogs.file_requests[0].initial_name, path);
}

QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
