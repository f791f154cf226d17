// SPDX-License-Identifier: GPL-3.0-or-later
// The channel file: its exact bytes, the reading rules, loading into a plan,
// and saving and opening on disk without losing anything on failure.

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file/channel_file.h"
#include "file/safe_save.h"

using namespace tarvex;

namespace {

// The file of the start-up plan, built line by line from the layout rather
// than from the writer under test.
QByteArray default_plan_file()
{
    QByteArray bytes = "1:Normal\r\n";
    // Receive and transmit columns hold the same values at start-up, so one formula serves both.
    // Row 0 gives 450.12500 and row 24 gives 450.125 + 0.5 * 24 = 462.12500.
    for (int column = 0; column < 2; ++column) {
        for (int i = 0; i < kRowCount; ++i)
            bytes += QByteArray::number(450.125 + 0.5 * i, 'f', 5) + "\r\n";
    }
    // 25 receive codes followed by 25 transmit codes, all unset.
    for (int i = 0; i < 50; ++i)
        bytes += "OFF\r\n";
    for (int i = 0; i < kRowCount; ++i)
        bytes += "narrow\r\n";
    // The six settings in file order: region, channel count, frequency step, transmit enable, busy
    // lock, FSK.
    bytes += "4:custom\r\n25\r\n100\r\nEnable\r\nOFF\r\nOFF\r\n";
    return bytes;
}

// A plan that differs from the start-up plan in every kind of field.
ChannelPlan edited_plan()
{
    ChannelPlan plan;
    plan.settings.model = QStringLiteral("2:Professional");
    // Has to come before the codes are chosen. The switch resets row codes to OFF, and the Normal
    // model offers positions only up to 99, while the loop below goes up to 1 + 10 * 24 = 241 and
    // 161 + 4 * 24 = 257.
    plan.switch_model();
    for (int i = 0; i < kRowCount; ++i) {
        ChannelRow& row = plan.rows[i];
        row.rx_freq = canonical_frequency(462.5625 + 0.0125 * i);
        row.tx_freq = canonical_frequency(467.5625 + 0.0125 * i);
        row.rx_code = plan.codes.name_at(1 + 10 * i);
        row.tx_code = plan.codes.name_at(161 + 4 * i);
        // Odd rows are wide, even rows narrow. Tests that check whether a bandwidth was kept
        // should look at an odd row, because the start-up file says narrow everywhere.
        row.bandwidth = i % 2 ? QStringLiteral("wide") : QStringLiteral("narrow");
    }
    plan.settings.region_text = QStringLiteral("1:USA");
    plan.channel_count = QStringLiteral("14");
    plan.freq_step = QStringLiteral("300");
    plan.settings.tx_enable = QStringLiteral("Disable");
    plan.settings.busy_lock = QStringLiteral("ON");
    plan.settings.fsk = QStringLiteral("ON");
    plan.refresh_and_commit_choosers();
    // Depends on the channel count set above: with 14, rows 0 to 13 become enabled and the rest do
    // not.
    plan.enable_rows_in_use();
    return plan;
}

// The start-up file as 132 lines without their ends, so index n is line n + 1. Tests cut, extend
// or change this list before loading it.
QStringList default_lines()
{
    return split_channel_file(default_plan_file());
}

// The plan is taken by value, so a caller can pass its `before` plan and still compare against it
// afterwards. Without a second argument the lines are loaded over a start-up plan.
ChannelPlan loaded(const QStringList& lines, ChannelPlan plan = ChannelPlan())
{
    apply_channel_file(plan, lines);
    return plan;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from looking like an empty one in a
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held. The QFile is flushed and closed on return, so the bytes are on
// disk for the code under test.
bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A save file on a disk that fills up, as the system reports it: the write
// that meets the end takes what still fits, the next one fails with ENOSPC.
class FillingSaveFile : public QSaveFile {
public:
    FillingSaveFile(const QString& name, qint64 room) : QSaveFile(name), room_(room) {}

protected:
    // With room for 10 bytes, a write of 30 returns 10 and the next returns -1. A caller that
    // takes any non-negative result as success would miss the short write.
    qint64 writeData(const char* data, qint64 len) override
    {
        if (room_ == 0) {
            // Only the message is set, not a QFileDevice error code. The text comes from the same
            // call as the reason the test expects.
            setErrorString(qt_error_string(ENOSPC));
            return -1;
        }
        // The base class does the real write into the temporary file, so a partial file exists
        // when the failure comes.
        const qint64 taken = QSaveFile::writeData(data, qMin(len, room_));
        // A failed base write returns -1; subtracting that unclamped would add a byte of room.
        room_ -= qMax<qint64>(taken, 0);
        return taken;
    }

private:
    qint64 room_;
};

// Writes past `bytes` fail with EFBIG for as long as it lives: a real failed
// write from the system, on any file system and without the superuser.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not for one file, so an object of this type should
    // live only around the write that is meant to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);   // the failed write is the news, not the signal
        // Read before any change: it supplies the hard limit for the new setting and the values
        // the destructor puts back.
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. An ordinary process may raise it again up to the hard
        // limit, which is what lets the destructor undo this.
        limit.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    // Tests check this first; without the limit in force the save would succeed and the test would
    // fail for the wrong reason.
    bool set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
};

// The names in a folder, hidden ones (a temporary file left behind) included.
QStringList folder_entries(const QString& path)
{
    // QDir::System is what makes pipes show up in the list; without it a FIFO in the folder would
    // be left out.
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot named x_data supplies the rows that x reads
// with QFETCH. The tests build their own plans and temporary folders, so they do not depend on the
// order they run in.
class ChannelFile : public QObject {
    Q_OBJECT
private slots:
    void default_plan_bytes()
    {
        ChannelPlan plan;
        plan.refresh_and_commit_choosers();
        // Compares the writer with bytes it had no part in making, so a mistake shared by writer
        // and reader cannot hide here as it could in a round trip.
        QCOMPARE(channel_file_bytes(plan), default_plan_file());
        QCOMPARE(channel_file_lines(plan).size(), kChannelFileLines);
    }

    void round_trip_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("start-up plan") << false;
        QTest::newRow("edited plan") << true;
    }
    void round_trip()
    {
        QFETCH(bool, edited);
        ChannelPlan plan = edited ? edited_plan() : ChannelPlan();
        plan.refresh_and_commit_choosers();
        const QStringList lines = split_channel_file(channel_file_bytes(plan));
        QCOMPARE(lines.size(), kChannelFileLines);
        // Loaded over a plan that holds something else entirely.
        ChannelPlan target = edited ? ChannelPlan() : edited_plan();
        // A field the loader misses keeps the target's old value and breaks the comparison: the
        // start-up file loaded over the edited plan would, for instance, leave 14 channels instead
        // of 25.
        apply_channel_file(target, lines);
        QCOMPARE(target, plan);
    }

    // The rules the rows pin down: CR ends a line, an LF directly after it belongs to that end,
    // and an LF anywhere else is part of the text. The end of the last line does not open another,
    // empty one.
    void reading_rules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
        QTest::newRow("last line without CR LF") << QByteArray("A\r\nB") << QStringList{"A", "B"};
        QTest::newRow("CR alone ends a line") << QByteArray("A\rB\r") << QStringList{"A", "B"};
        QTest::newRow("lone LF is a character") << QByteArray("A\nB\r\nC") << QStringList{"A\nB", "C"};
        QTest::newRow("LF only file is one line") << QByteArray("A\nB\n") << QStringList{"A\nB\n"};
        QTest::newRow("empty line") << QByteArray("A\r\n\r\n") << QStringList{"A", ""};
        // The first CR ends "A", the second ends an empty line and takes the LF with it.
        QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
        // One line end makes one empty line, unlike a file of no bytes, which has no lines at all.
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\r\n") << QStringList{u"Caf\u00E9"_qs};
        QTest::newRow("Latin-1 fallback") << QByteArray("Caf\xE9\r\n\xB0") << QStringList{u"Caf\u00E9"_qs, u"\u00B0"_qs};
        // The literal is split after BF because a hex escape takes every hex digit that follows,
        // and the "1" of the model would become part of it.
        QTest::newRow("byte order mark skipped") << QByteArray("\xEF\xBB\xBF" "1:Normal\r\n") << QStringList{"1:Normal"};
    }
    void reading_rules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(split_channel_file(bytes), lines);
    }

    void non_ascii_texts_survive_a_round_trip()
    {
        ChannelPlan plan;
        // The last two characters do not exist in Latin-1, so a Latin-1 writer would lose them.
        plan.rows[3].rx_code = u"\u00C9t\u00E9 \u6E2C\u8A66"_qs;
        plan.rows[4].bandwidth = u"\u00B0wide"_qs;
        const QByteArray bytes = channel_file_bytes(plan);
        QVERIFY(bytes.contains("\xC3\x89t\xC3\xA9"));
        const QStringList lines = split_channel_file(bytes);
        QCOMPARE(lines[51 + 3], plan.rows[3].rx_code);   // line 52: Rx code of row 0
        // Bandwidths begin at index 1 + 4 * 25 = 101, after the model and four columns of 25.
        QCOMPARE(lines[101 + 4], plan.rows[4].bandwidth);
    }

    void carriage_return_inside_a_value_cannot_shift_lines()
    {
        ChannelPlan plan;
        // Written as it stands, this CR would end a line early, giving 133 lines and moving each
        // later value down by one. The writer is expected to drop it.
        plan.rows[0].bandwidth = QStringLiteral("wi\rde");
        const QStringList lines = split_channel_file(channel_file_bytes(plan));
        QCOMPARE(lines.size(), kChannelFileLines);
        QCOMPARE(lines[101], QStringLiteral("wide"));
    }

    void loading_sets_rows_in_use_and_no_preset()
    {
        const ChannelPlan plan = edited_plan();
        // Goes from lines to plan directly, without bytes in between, so encoding plays no part in
        // this test.
        const ChannelPlan target = loaded(channel_file_lines(plan));
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(target.rows[i].enabled, i < 14);
        QCOMPARE(target.settings.region_text, QStringLiteral("1:USA"));
        // Loading takes the region as text only; the index stays 0 even though the text names a
        // region.
        QCOMPARE(target.settings.region_index, qint16(0));
        QCOMPARE(target.window_caption, QString());
        // Row 20 lies beyond the 14 rows in use, yet its frequency, 462.8125, is loaded too.
        QCOMPARE(target.rows[20].rx_freq, plan.rows[20].rx_freq);   // not the USA preset
        QVERIFY(target.offered_codes().contains(QStringLiteral("I023")));
        // This is position 161, past the 99 positions of the Normal model, so the loader must
        // switch the model before it takes codes.
        QCOMPARE(target.rows[0].tx_code, QStringLiteral("I023"));
    }

    // Lines past 132: blank lines at the end that would begin a further group
    // of settings are none (an editor adds an empty last line easily); lines
    // with text are a group, blank ones inside it included.
    void lines_past_the_settings_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("fsk");
        const QStringList group{"2:CHINA", "7", "500", "Disable", "ON", "ON"};
        QTest::newRow("one empty line") << QStringList{""} << "4:custom" << "25" << "100" << "OFF";
        // Spaces and tabs count as blank too, and seven such lines are more than a whole group of
        // six, so the number of blank lines does not matter.
        QTest::newRow("blank lines") << QStringList{"", " ", "\t", "", "", "", ""} << "4:custom" << "25" << "100"
                                     << "OFF";
        QTest::newRow("a further group") << group << "2:CHINA" << "7" << "500" << "ON";
        QTest::newRow("a further group, then an empty line")
            << group + QStringList{""} << "2:CHINA" << "7" << "500" << "ON";
        // The empty line is the sixth of its group, so it is a setting and clears FSK. In the row
        // above, the group is already full and the same line is dropped.
        QTest::newRow("a group whose last setting is empty")
            << group.mid(0, 5) + QStringList{""} << "2:CHINA" << "7" << "500" << "";
        // The blank line has text after it, so it counts: the region becomes empty and the count
        // 7. Step and FSK keep the values of the first group, 100 and OFF.
        QTest::newRow("an empty region with settings after it")
            << QStringList{"", "7"} << "" << "7" << "100" << "OFF";
    }
    void lines_past_the_settings()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, region);
        QFETCH(QString, count);
        QFETCH(QString, step);
        QFETCH(QString, fsk);
        // Loaded over the edited plan, whose region, count, step and FSK differ from the start-up
        // file, so a value that was never loaded cannot pass for a loaded one.
        const ChannelPlan target = loaded(default_lines() + extra, edited_plan());
        QCOMPARE(target.settings.region_text, region);
        QCOMPARE(target.channel_count, count);
        QCOMPARE(target.freq_step, step);
        QCOMPARE(target.settings.fsk, fsk);
    }

    void last_group_of_six_wins()
    {
        QStringList lines = default_lines();
        lines << "2:CHINA" << "7" << "500" << "Disable" << "ON" << "ON";
        QCOMPARE(lines.size(), 138);
        const ChannelPlan target = loaded(lines);
        QCOMPARE(target.settings.region_text, QStringLiteral("2:CHINA"));
        QCOMPARE(target.channel_count, QStringLiteral("7"));
        QCOMPARE(target.freq_step, QStringLiteral("500"));
        QCOMPARE(target.settings.tx_enable, QStringLiteral("Disable"));
        QCOMPARE(target.settings.busy_lock, QStringLiteral("ON"));
        QCOMPARE(target.settings.fsk, QStringLiteral("ON"));
        // Rows in use follow the count that stands at the end: 7 enables rows 0 to 6. Using the
        // first group's 25 would enable row 7 as well.
        QVERIFY(target.rows[6].enabled && !target.rows[7].enabled);
        QCOMPARE(target.rows[0].rx_freq, QStringLiteral("450.12500"));
    }

    void group_cut_short_keeps_remaining_settings()
    {
        // Indexes 0 to 128, so the group holds region, count and step but not its last three
        // settings.
        const QStringList lines = default_lines().mid(0, 129);   // up to the fill step
        ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(lines, before);
        QCOMPARE(target.settings.region_text, QStringLiteral("4:custom"));
        QCOMPARE(target.channel_count, QStringLiteral("25"));
        QCOMPARE(target.freq_step, QStringLiteral("100"));
        // The edited plan has Disable, ON and ON here, the opposite of the start-up values, so a
        // reset to defaults would show.
        QCOMPARE(target.settings.tx_enable, before.settings.tx_enable);
        QCOMPARE(target.settings.busy_lock, before.settings.busy_lock);
        QCOMPARE(target.settings.fsk, before.settings.fsk);
    }

    void short_file_keeps_what_it_does_not_reach()
    {
        // Model, 25 Rx frequencies, 25 Tx frequencies and nine Rx codes.
        QStringList lines = default_lines().mid(0, 60);
        // Index 51 is the receive code of row 0, so this is row 3, one of the nine rows (0 to 8)
        // whose code the 60 lines reach.
        lines[51 + 3] = QStringLiteral("67.0");
        const ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(lines, before);
        QCOMPARE(target.settings.model, QStringLiteral("1:Normal"));
        // Position 99 is the last one offered by the Normal model, so the switch has really
        // happened and not just the model text changed.
        QCOMPARE(target.codes.last_offered_position(), qint16(99));
        QCOMPARE(target.rows[24].tx_freq, QStringLiteral("462.12500"));
        QCOMPARE(target.rows[3].rx_code, QStringLiteral("67.0"));
        QCOMPARE(target.rows[9].rx_code, QStringLiteral("OFF"));   // cleared by the model switch
        QCOMPARE(target.rows[0].tx_code, QStringLiteral("OFF"));
        // Row 1 is wide in the edited plan. Bandwidths are not reached by the lines and, unlike
        // codes, are not cleared by the switch.
        QCOMPARE(target.rows[1].bandwidth, before.rows[1].bandwidth);
        QCOMPARE(target.settings.region_text, before.settings.region_text);
        QCOMPARE(target.channel_count, before.channel_count);
        // The count is still 14, so row 14 is the first one out of use.
        QVERIFY(!target.rows[14].enabled);
    }

    void empty_file_switches_to_normal_and_loads_nothing_else()
    {
        const ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(split_channel_file(QByteArray()), before);
        // With no first line the model text becomes empty, and an empty model gets the Normal code
        // list, as the next check shows.
        QCOMPARE(target.settings.model, QString());
        QCOMPARE(target.codes.last_offered_position(), qint16(99));
        // The model switch resets the codes in all rows but leaves frequencies and bandwidths
        // alone.
        for (int i = 0; i < kRowCount; ++i) {
            QCOMPARE(target.rows[i].rx_code, QStringLiteral("OFF"));
            QCOMPARE(target.rows[i].tx_code, QStringLiteral("OFF"));
            QCOMPARE(target.rows[i].rx_freq, before.rows[i].rx_freq);
            QCOMPARE(target.rows[i].bandwidth, before.rows[i].bandwidth);
        }
        QCOMPARE(target.settings.region_text, before.settings.region_text);
        QCOMPARE(target.freq_step, before.freq_step);
    }

    void lf_only_file_is_read_as_the_model_line()
    {
        QByteArray bytes = default_plan_file();
        bytes.replace("\r\n", "\n");
        const ChannelPlan target = loaded(split_channel_file(bytes));
        ChannelPlan expected;
        // The full text, LFs included, ends up as the model. The two calls after it repeat what a
        // load does besides taking lines, so that whole plans can be compared.
        expected.settings.model = QString::fromLatin1(bytes);
        expected.switch_model();
        expected.enable_rows_in_use();
        QCOMPARE(target, expected);
    }

    void save_and_open_on_disk()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        // The new file is 1048 bytes, so any rest of these 5000 would show up if the old file were
        // overwritten without being cut.
        QVERIFY(write_all(path, QByteArray(5000, 'x')));   // an older, longer file

        ChannelPlan plan;
        // A choice made in the chooser but not yet taken over into the row; the save has to commit
        // it or the file would say OFF.
        plan.rows[2].tx_chooser = {true, QStringLiteral("67.0")};
        const Outcome saved = save_channel_file(path, plan);
        QVERIFY2(saved.ok(), qPrintable(saved.detail()));
        QCOMPARE(plan.rows[2].tx_code, QStringLiteral("67.0"));   // committed before writing
        QStringList expected = default_lines();
        expected[76 + 2] = QStringLiteral("67.0");   // line 79: Tx code of row 2
        // join puts CR LF only between lines, so the end of the last line is added by hand.
        QCOMPARE(read_all(path), (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.txt"});

        ChannelPlan target = edited_plan();
        const Outcome opened = load_channel_file(path, target).outcome;
        QVERIFY2(opened.ok(), qPrintable(opened.detail()));
        QCOMPARE(target, plan);
    }

    void failed_save_leaves_old_file_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder is a file") << "under-file";
        QTest::newRow("target is a folder") << "folder";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("empty name") << "empty";
    }
    void failed_save_leaves_old_file()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray old_bytes = "an older channel file\r\n";
        QString path;
        if (kind == QLatin1String("missing")) {
            // None of these folders exists, and the save is expected to fail rather than create
            // them.
            path = dir.filePath(QStringLiteral("no/such/folder/plan.txt"));
        } else if (kind == QLatin1String("under-file")) {
            QVERIFY(write_all(dir.filePath(QStringLiteral("file")), old_bytes));
            path = dir.filePath(QStringLiteral("file/plan.txt"));
        } else if (kind == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("plan.txt"));
            // The target holds a folder of its own, so the check further down can tell whether its
            // content survived.
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("plan.txt/inside")));
        } else if (kind == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("folder permissions do not bind the superuser");
            path = dir.filePath(QStringLiteral("plan.txt"));
            QVERIFY(write_all(path, old_bytes));
            // The folder refuses new files, but plan.txt itself is still writable. The case
            // therefore also pins that the save does not fall back to writing straight into the
            // old file.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        ChannelPlan plan;
        const Outcome result = save_channel_file(path, plan);
        // Given back before any check, because a failing check returns at once and QTemporaryDir
        // could not empty a folder without write permission.
        if (kind == QLatin1String("read-only"))
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(result.kind(), OutcomeKind::FileFailed);
        QVERIFY(!result.detail().isEmpty());
        if (kind == QLatin1String("read-only"))
            QCOMPARE(read_all(path), old_bytes);
        if (kind == QLatin1String("under-file"))
            QCOMPARE(read_all(dir.filePath(QStringLiteral("file"))), old_bytes);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plan.txt/inside"))).isDir());
        // No temporary file is left behind, only the old file where there was one.
        const QStringList kept = kind == QLatin1String("read-only") ? QStringList{"plan.txt"} : QStringList();
        // QSaveFile names its temporary file after the target, so filtering by "plan" catches a
        // leftover. The target folder of the "folder" case is not listed, since only files are
        // asked for.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("plan")), kept);
    }

    // A write the system refuses half way (a full disk) must not end with the
    // short file in place of the old one, nor with a temporary file beside it.
    void refused_write_keeps_old_file_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        // The expected text is asked from the system rather than spelled out, so the test holds
        // whatever wording the platform uses.
        QTest::newRow("disk full after some bytes") << "filling" << qt_error_string(ENOSPC);
        QTest::newRow("disk full from the start") << "full" << qt_error_string(ENOSPC);
        QTest::newRow("file size limit of the process") << "limit" << qt_error_string(EFBIG);
    }
    void refused_write_keeps_old_file()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        const QByteArray old_bytes = default_plan_file();
        QVERIFY(write_all(path, old_bytes));
        // Differs from the old content, so either a partial or a complete replacement would be
        // noticed.
        const QByteArray new_bytes = channel_file_bytes(edited_plan());

        std::optional<QString> failure;
        if (how == QLatin1String("limit")) {
            // Half of the 1047 bytes of the old file, 523, so the limit is met in the middle of
            // the write. The block ends the limit before the results are checked.
            const FileSizeLimit limit(old_bytes.size() / 2);
            QVERIFY(limit.set());
            ChannelPlan plan = edited_plan();
            const Outcome result = save_channel_file(path, plan);
            QCOMPARE(result.kind(), OutcomeKind::FileFailed);
            failure = result.detail();
        } else {
            // save_file takes the file object from its caller, which lets the test hand in one
            // that fails. With a third of the bytes as room, the first write is short; with 0,
            // nothing is taken at all.
            FillingSaveFile file(path, how == QLatin1String("full") ? 0 : new_bytes.size() / 3);
            failure = save_file(file, new_bytes);
        }
        // An empty optional stands for success, so a value must be there before its text can be
        // checked.
        QVERIFY(failure);
        QVERIFY2(failure->contains(reason), qPrintable(*failure));
        QCOMPARE(read_all(path), old_bytes);
        // The save file object is gone by now, and an uncommitted QSaveFile removes its temporary
        // file, so only the old file may remain.
        QCOMPARE(folder_entries(dir.path()), QStringList{"plan.txt"});
    }

    // A device or a pipe under the chosen name is neither replaced nor written.
    void special_file_is_never_replaced()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
        // A FIFO with nobody at the other end. Opening it for writing in the usual way would
        // block, so the save has to look at the kind of file first.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        ChannelPlan plan;
        const Outcome result = save_channel_file(pipe, plan);
        QCOMPARE(result.kind(), OutcomeKind::FileFailed);
        QVERIFY2(result.detail().contains(QStringLiteral("a device or a pipe")), qPrintable(result.detail()));
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &info), 0);
        // Checks the kind and not just the name: a rename over the pipe would leave an entry of
        // the same name that is a regular file.
        QVERIFY(S_ISFIFO(info.st_mode));
        QCOMPARE(folder_entries(dir.path()), QStringList{"pipe.txt"});
        QCOMPARE(save_path_problem(pipe), QStringLiteral("it is a device or a pipe, not a regular file"));
    }

    // What a load tells beside the plan: the lines it found and NUL bytes.
    void load_tells_an_incomplete_file_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("nul_bytes");
        QTest::addColumn<bool>("incomplete");
        QByteArray lf_only = default_plan_file();
        lf_only.replace("\r\n", "\n");
        QByteArray cr_only = default_plan_file();
        cr_only.replace("\r\n", "\r");
        QByteArray with_nul = default_plan_file();
        // Overwrites the "m" of "1:Normal". No line end is touched, so the count stays at 132 and
        // the NUL alone makes the file incomplete.
        with_nul[5] = '\0';
        QTest::newRow("channel file") << default_plan_file() << 132 << false << false;
        QTest::newRow("six lines more") << default_plan_file() + QByteArray("2:CHINA\r\n7\r\n500\r\nON\r\nON\r\nON\r\n")
                                        << 138 << false << false;
        QTest::newRow("an empty line more") << default_plan_file() + QByteArray("\r\n") << 133 << false << false;
        QTest::newRow("CR line ends") << cr_only << 132 << false << false;
        QTest::newRow("empty") << QByteArray() << 0 << false << true;
        QTest::newRow("LF line ends") << lf_only << 1 << false << true;
        // Everything before the first "OFF" is the model and 50 frequencies, 51 lines.
        QTest::newRow("cut after the frequencies")
            << default_plan_file().left(default_plan_file().indexOf("OFF")) << 51 << false << true;
        QTest::newRow("one NUL in a channel file") << with_nul << 132 << true << true;
        // No CR among the bytes, so they form one line: too few lines and NUL bytes together.
        QTest::newRow("nothing but NUL") << QByteArray(1500, '\0') << 1 << true << true;
    }
    void load_tells_an_incomplete_file()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        QFETCH(bool, nul_bytes);
        QFETCH(bool, incomplete);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_all(path, bytes));
        ChannelPlan plan;
        const ChannelFileLoad load = load_channel_file(path, plan);
        // An incomplete file still loads. The shortfall is reported beside the outcome and is not
        // a failure.
        QVERIFY(load.outcome.ok());
        QCOMPARE(load.lines, lines);
        QCOMPARE(load.nul_bytes, nul_bytes);
        QCOMPARE(load.incomplete(), incomplete);
        const QString warning = incomplete_file_warning(path, load);
        QCOMPARE(warning.isEmpty(), !incomplete);
        // "line" also matches "lines", so one pattern fits both the singular and the plural. A
        // file with enough lines but a NUL has no line count to check.
        if (lines < kChannelFileLines)
            QVERIFY2(warning.contains(QStringLiteral("it holds %1 line").arg(lines)), qPrintable(warning));
        QCOMPARE(warning.contains(QStringLiteral("NUL bytes")), nul_bytes);
    }

    void extra_lines_warning_text_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("blank_tail");
        QTest::addColumn<QString>("warning");
        const QString head = "The file \"/x/plan.txt\" holds ";
        QTest::newRow("132 lines") << 132 << 0 << "";
        QTest::newRow("an empty line") << 133 << 1
                                       << head + "133 lines where a channel file has 132: the blank lines after "
                                                 "line 132 were left out.";
        QTest::newRow("a further group") << 138 << 0
                                         << head + "138 lines where a channel file has 132: lines 133 to 138 were "
                                                   "read as the region and settings again, and the last of them stand.";
        // 140 lines less a blank tail of 2 leaves 138 as the last line read.
        QTest::newRow("a further group and blank lines")
            << 140 << 2
            << head + "140 lines where a channel file has 132: lines 133 to 138 were read as the region and "
                      "settings again, and the last of them stand; the blank lines after them were left out.";
    }
    void extra_lines_warning_text()
    {
        QFETCH(int, lines);
        QFETCH(int, blank_tail);
        QFETCH(QString, warning);
        // Filled in by hand, since the text depends only on the path and these numbers; no file is
        // read.
        ChannelFileLoad load;
        load.lines = lines;
        load.blank_tail = blank_tail;
        QCOMPARE(extra_lines_warning(QStringLiteral("/x/plan.txt"), load), warning);
    }

    void incomplete_file_warning_text()
    {
        ChannelFileLoad load;
        load.lines = 1;
        QCOMPARE(incomplete_file_warning(QStringLiteral("/x/plan.txt"), load),
                 QStringLiteral("The file \"/x/plan.txt\" is not a complete channel file: it holds 1 line where "
                                "a channel file has 132, each ending in CR LF. The lines it lacks were not loaded."));
        // 140 is above 132, so the sentence about lacking lines must go and only the NUL bytes are
        // named.
        load.lines = 140;
        load.nul_bytes = true;
        QCOMPARE(incomplete_file_warning(QStringLiteral("/x/plan.txt"), load),
                 QStringLiteral("The file \"/x/plan.txt\" is not a complete channel file: it contains NUL bytes."));
    }

    void failed_open_leaves_plan_untouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("far too large") << "large";
        QTest::newRow("empty name") << "empty";
        QTest::newRow("pipe without a writer") << "pipe";
        QTest::newRow("device without an end") << "device";
    }
    void failed_open_leaves_plan_untouched()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path;
        if (kind == QLatin1String("missing"))
            path = dir.filePath(QStringLiteral("nothing.txt"));
        if (kind == QLatin1String("folder"))
            path = dir.path();
        if (kind == QLatin1String("large")) {
            path = dir.filePath(QStringLiteral("big.txt"));
            // 2 MiB, against about 1 KB for a real channel file.
            QVERIFY(write_all(path, QByteArray(2 * 1024 * 1024, 'A')));
        }
        if (kind == QLatin1String("pipe")) {
            // Reading it would wait for a writer for ever.
            path = dir.filePath(QStringLiteral("pipe.txt"));
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // Reading until the end would never finish here, so the refusal has to come without one.
        if (kind == QLatin1String("device"))
            path = QStringLiteral("/dev/zero");
        ChannelPlan plan = edited_plan();
        // An uncommitted choice and, below, a frequency not in the five-decimal form. A load that
        // commits or tidies the plan before it fails would change them and be caught by the last
        // comparison.
        plan.rows[4].rx_chooser = {true, QStringLiteral("D999")};
        plan.rows[4].rx_freq = QStringLiteral("450.1");
        const ChannelPlan before = plan;
        const Outcome result = load_channel_file(path, plan).outcome;
        QCOMPARE(result.kind(), OutcomeKind::FileFailed);
        QVERIFY(!result.detail().isEmpty());
        QCOMPARE(plan, before);
    }
};

// The tests need no application object or event loop. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(ChannelFile)
#include "tst_channel_file.moc"
