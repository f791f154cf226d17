// SPDX-License-Identifier: GPL-3.0-or-later
// The bench window over the main window, headless, with simulated radios on
// pseudo-terminals behind COM1, COM2, ... (COM1 also the main window's own
// port, which it lends to the bench for the round): the rows, the counts, and
// the frames each radio received.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "register/local_register.h"
#include "register/register_location.h"

#include <memory>
#include <optional>
#include <vector>

#include "file/channel_file.h"
#include "sim/sim_radio_thread.h"
#include "support/sim_link_fixture.h"
#include "ui/bench_rows.h"
#include "ui/bench_window.h"
#include "ui/plan_history.h"
#include "window_fixture.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

// The requests of a write backed up first: the backup's read, then the write.
constexpr int kBackupAndWrite = 1 + 25 + 1 + 25 + 1;

// Radios behind COM1..COMn and the main window, whose COM1 is the first.
struct Bench {
    explicit Bench(const QList<SimRadioOptions>& options, double time_scale = kTestTimeScale)
    {
        for (const SimRadioOptions& option : options) {
            radios.push_back(std::make_unique<SimRadioThread>(option));
            if (!radios.back()->start_radio())
                return;
        }
        for (size_t i = 1; i < radios.size(); ++i)
            qputenv(qPrintable(QStringLiteral("TARVEX_COM%1").arg(i + 1)), radios[i]->device_path().toLocal8Bit());
        window.emplace(radios.front()->device_path().toLocal8Bit(), time_scale);
        window->w().show_bench();
        ready = bench() != nullptr;
    }
    ~Bench()
    {
        window.reset();
        for (size_t i = 1; i < radios.size(); ++i)
            qunsetenv(qPrintable(QStringLiteral("TARVEX_COM%1").arg(i + 1)));
    }

    MainWindow& w() { return window->w(); }
    BenchWindow* bench() { return w().bench_window(); }
    BenchRowsModel& rows() { return bench()->rows(); }
    QString cell(int row, BenchRowsModel::Column column) { return rows().index(row, column).data().toString(); }
    SimSharedEngine& radio(int i) { return radios[size_t(i)]->radio(); }

    bool round(QPushButton* button)
    {
        QSignalSpy ended(bench(), &BenchWindow::round_finished);
        button->click();
        return ended.wait(60000);
    }

    std::vector<std::unique_ptr<SimRadioThread>> radios;
    std::optional<WindowFixture> window;
    bool ready = false;
};

SimRadioOptions silent_radio()
{
    SimRadioOptions options = steady_radio_options();
    options.silent = true;
    return options;
}

// Answers the backup's read and the request for its ID, the settings and
// channels 1 to 8 of the write, and nothing from channel 9 on.
SimRadioOptions stops_at_channel_9()
{
    SimRadioOptions options = steady_radio_options();
    options.stop_after = 1 + 25 + 1 + 1 + 8;
    return options;
}

}  // namespace

class BenchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear(); }

    // A good radio, a silent one and one that stops at channel 9, written at
    // once with "Verify after Write" on: each row ends on its own, the
    // others are not held up, the main window's plan and port are the
    // bench's until the round is done, and Enter writes the next set.
    void three_radios_at_once()
    {
        QFile::remove(default_register_path());
        Bench b({steady_radio_options(), silent_radio(), stops_at_channel_9()});
        QVERIFY(b.ready);
        MainWindow& w = b.w();
        w.controls().verify_after_write->setChecked(true);
        QCOMPARE(b.rows().rowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(b.cell(row, BenchRowsModel::Port), QStringLiteral("COM%1").arg(row + 1));
            QCOMPARE(b.cell(row, BenchRowsModel::Device), b.radios[size_t(row)]->device_path());
        }
        QVERIFY(w.link().port_open());

        QSignalSpy ended(b.bench(), &BenchWindow::round_finished);
        b.bench()->write_all_button()->click();
        QVERIFY(b.bench()->running());
        QVERIFY(w.history().locked());
        QVERIFY(!w.controls().write_button->isEnabled());
        QVERIFY(!w.link().port_open());   // lent to the bench: COM1 is the first radio's
        QVERIFY(!b.bench()->write_all_button()->isEnabled());
        QVERIFY(b.bench()->stop_button()->isEnabled());
        QVERIFY(ended.wait(60000));

        QCOMPARE(b.cell(0, BenchRowsModel::Result), QStringLiteral("Verified"));
        QCOMPARE(b.cell(0, BenchRowsModel::Progress), QStringLiteral("100 %"));
        const QString silent = b.cell(1, BenchRowsModel::Result);
        QVERIFY2(silent.startsWith(QStringLiteral("Failed: The radio could not be read, so no backup was made."))
                     && silent.endsWith(QStringLiteral("Nothing was written: the radio holds its own plan.")),
                 qPrintable(silent));
        const QString stopped = b.cell(2, BenchRowsModel::Result);
        QVERIFY2(stopped.startsWith(QStringLiteral("Failed: "))
                     && stopped.endsWith(QStringLiteral("The radio may hold part of the new plan: write it again.")),
                 qPrintable(stopped));
        QCOMPARE(b.bench()->counts_text(),
                 QStringLiteral("Radios written: 1, verified: 1, read: 0, IDs written: 0, failed: 2"));

        // The good radio: backup, write, read-back. The silent one: the
        // backup's first request three times, nothing written. The third:
        // its backup, the settings and channels 1 to 9, no end frame.
        QCOMPARE(b.radio(0).frame_count('S'), 2);
        QCOMPARE(b.radio(0).frame_count('R'), 50);
        QCOMPARE(b.radio(0).frame_count('X'), 1);
        QCOMPARE(b.radio(0).frame_count('W'), 25);
        QCOMPARE(b.radio(0).frame_count('E'), 1);
        QCOMPARE(b.radio(0).frame_count('['), 2);   // its ID, after the backup and after the read-back
        QCOMPARE(b.radio(1).frame_count(), 3);
        QCOMPARE(b.radio(1).frame_count('S'), 3);
        QCOMPARE(b.radio(2).frame_count('R'), 25);
        QCOMPARE(b.radio(2).frame_count('X'), 1);
        QCOMPARE(b.radio(2).frame_count('W'), 9);
        QCOMPARE(b.radio(2).frame_count('E'), 0);

        // Every radio's record names the plan it was sent, by its hash.
        QString problem;
        const QList<LocalRegister::Entry> entries = LocalRegister(default_register_path()).select({}, &problem);
        QCOMPARE(entries.size(), 3);
        for (const LocalRegister::Entry& entry : entries) {
            QCOMPARE(entry.record.operation, QStringLiteral("write"));
            QCOMPARE(entry.record.plan_sha256.size(), 64);
        }

        // The round is over: the plan is the window's again, its port open again.
        QVERIFY(!w.history().locked());
        QVERIFY(w.controls().write_button->isEnabled());
        QVERIFY(w.link().port_open());
        QVERIFY(b.bench()->next_round_button()->isEnabled());

        // The next set of radios, with Enter.
        QSignalSpy next(b.bench(), &BenchWindow::round_finished);
        QTest::keyClick(b.bench(), Qt::Key_Return);
        QVERIFY(next.wait(60000));
        QCOMPARE(b.radio(0).frame_count('E'), 2);
        QCOMPARE(b.bench()->counts_text(),
                 QStringLiteral("Radios written: 2, verified: 2, read: 0, IDs written: 0, failed: 4"));

        // The rows keep what the radios said and say it again in the language
        // chosen afterwards, and once more in the program's own texts.
        const auto choose = [&w](const QString& code) {
            for (QAction* action : w.controls().languages)
                if (action->data().toString() == code)
                    action->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        };
        const QString own_status = b.cell(0, BenchRowsModel::Status);
        QCOMPARE(own_status, QStringLiteral("Read OK"));   // the read-back's last status
        choose(QStringLiteral("zh_TW"));
        QCOMPARE(b.rows().headerData(BenchRowsModel::Result, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("結果"));
        QCOMPARE(b.cell(0, BenchRowsModel::Status), QStringLiteral("讀頻成功"));
        QCOMPARE(b.cell(0, BenchRowsModel::Result), QStringLiteral("已驗證"));
        const QString silent_tw = b.cell(1, BenchRowsModel::Result);
        QVERIFY2(silent_tw.contains(QStringLiteral("無法讀取無線電，因此未做備份。")) && !silent_tw.contains(u'.'),
                 qPrintable(silent_tw));
        QVERIFY2(b.bench()->counts_text().startsWith(QStringLiteral("已寫入")), qPrintable(b.bench()->counts_text()));
        choose(QString());
        QCOMPARE(b.cell(0, BenchRowsModel::Status), own_status);
        QCOMPARE(b.cell(1, BenchRowsModel::Result), silent);
    }

    // "Stop" while one radio is written and another is still being read for
    // its backup: each row says what its radio now holds. The second radio
    // answers five times slower, well inside the product's reply waits: its
    // backup's 26 requests outlast the first radio's backup and three channels.
    void stop_says_what_each_radio_holds()
    {
        SimRadioOptions slow = steady_radio_options();
        slow.latency_ms = 5 * kSteadyLatencyMs;
        Bench b({steady_radio_options(), slow}, 1.0);
        QVERIFY(b.ready);
        QSignalSpy ended(b.bench(), &BenchWindow::round_finished);
        b.bench()->write_all_button()->click();
        QTRY_VERIFY_WITH_TIMEOUT(b.radio(0).frame_count('W') >= 3, 30000);
        b.bench()->stop_button()->click();
        QVERIFY(!b.bench()->stop_button()->isEnabled());
        QVERIFY(ended.wait(30000));
        QCOMPARE(b.cell(0, BenchRowsModel::Result),
                 QStringLiteral("Stopped: The radio may hold part of the new plan: write it again."));
        QCOMPARE(b.radio(0).frame_count('E'), 0);
        QCOMPARE(b.radio(1).frame_count('X'), 0);
        QCOMPARE(b.cell(1, BenchRowsModel::Result),
                 QStringLiteral("Stopped: Nothing was written: the radio holds its own plan."));
        QCOMPARE(b.bench()->counts_text(),
                 QStringLiteral("Radios written: 0, verified: 0, read: 0, IDs written: 0, failed: 0"));
        QVERIFY(!b.w().history().locked());
    }

    // "Read All" into a folder that already holds a plan of COM1: the new
    // file takes a name of its own, the old one stays, and a port added by
    // hand with no device behind it fails on its own row.
    void read_all_keeps_earlier_files()
    {
        Bench b({steady_radio_options(), steady_radio_options()});
        QVERIFY(b.ready);
        qputenv("TARVEX_COM3", QByteArray());
        b.bench()->port_choice()->setCurrentIndex(2);
        b.bench()->add_port_button()->click();
        QCOMPARE(b.rows().rowCount(), 3);
        QCOMPARE(b.cell(2, BenchRowsModel::Port), QStringLiteral("COM3"));
        b.bench()->add_port_button()->click();
        QCOMPARE(b.rows().rowCount(), 3);   // once is enough

        QTemporaryDir folder;
        QFile earlier(QDir(folder.path()).filePath(QStringLiteral("COM1.txt")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("yesterday's radio\r\n");
        earlier.close();
        ScriptedDialogs& dialogs = b.window->dialogs;
        dialogs.file_names = {folder.path()};
        QVERIFY(b.round(b.bench()->read_all_button()));
        qunsetenv("TARVEX_COM3");
        QVERIFY(dialogs.file_requests.last().folder);

        QFile kept(earlier.fileName());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("yesterday's radio\r\n"));
        for (const QString& name : {QStringLiteral("COM1-2.txt"), QStringLiteral("COM2.txt")}) {
            ChannelPlan plan;
            const QString path = QDir(folder.path()).filePath(name);
            const ChannelFileLoad load = load_channel_file(path, plan);
            QVERIFY2(load.outcome.ok() && !load.incomplete(), qPrintable(path));
        }
        QCOMPARE(b.cell(0, BenchRowsModel::Result),
                 QStringLiteral("Read: Saved as \"%1\"").arg(QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("COM1-2.txt")))));
        QVERIFY2(b.cell(2, BenchRowsModel::Result).startsWith(QStringLiteral("Not opened: Cannot open")),
                 qPrintable(b.cell(2, BenchRowsModel::Result)));
        QCOMPARE(b.radio(0).frame_count('W') + b.radio(1).frame_count('W'), 0);
        QCOMPARE(b.bench()->counts_text(),
                 QStringLiteral("Radios written: 0, verified: 0, read: 2, IDs written: 0, failed: 1"));
    }

    // "Write IDs" hands out a series across the rows: a radio that fails
    // leaves its ID to the next, and the first ID box moves on to the next free one.
    void id_series_across_the_rows()
    {
        Bench b({steady_radio_options(), silent_radio(), steady_radio_options()});
        QVERIFY(b.ready);
        b.bench()->first_id_box()->setText(QStringLiteral("100"));
        QVERIFY(b.round(b.bench()->write_ids_button()));
        QCOMPARE(b.radio(0).state().id, 100u);
        QCOMPARE(b.radio(2).state().id, 101u);
        QCOMPARE(b.cell(0, BenchRowsModel::RadioId), QStringLiteral("100"));
        QCOMPARE(b.cell(1, BenchRowsModel::RadioId), QStringLiteral("-"));
        QCOMPARE(b.cell(2, BenchRowsModel::RadioId), QStringLiteral("101"));
        QVERIFY(b.cell(1, BenchRowsModel::Result).startsWith(QStringLiteral("Failed")));
        QCOMPARE(b.bench()->first_id_box()->text(), QStringLiteral("102"));
        QCOMPARE(b.bench()->note_text(), QStringLiteral("Next free ID: 102"));
        QCOMPARE(b.bench()->counts_text(),
                 QStringLiteral("Radios written: 0, verified: 0, read: 0, IDs written: 2, failed: 1"));
        // Not a number: said, and no radio asked.
        b.bench()->first_id_box()->setText(QStringLiteral("12a"));
        b.bench()->write_ids_button()->click();
        QVERIFY(!b.bench()->running());
        QCOMPARE(b.radio(0).frame_count('Z'), 1);
    }
};

QTEST_MAIN(BenchWindowTest)
#include "tst_bench_window.moc"
