// The channel file: its exact bytes, the reading rules, loading into a plan,
// and saving and opening on disk without losing anything on failure.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "file/channel_file.h"

using namespace tarvex;

namespace {

// The file of the start-up plan, built line by line from the layout rather
// than from the writer under test.
QByteArray default_plan_file()
{
    QByteArray bytes = "1:Normal\r\n";
    for (int column = 0; column < 2; ++column) {
        for (int i = 0; i < kRowCount; ++i)
            bytes += QByteArray::number(450.125 + 0.5 * i, 'f', 5) + "\r\n";
    }
    for (int i = 0; i < 50; ++i)
        bytes += "OFF\r\n";
    for (int i = 0; i < kRowCount; ++i)
        bytes += "narrow\r\n";
    bytes += "4:custom\r\n25\r\n100\r\nEnable\r\nOFF\r\nOFF\r\n";
    return bytes;
}

// A plan that differs from the start-up plan in every kind of field.
ChannelPlan edited_plan()
{
    ChannelPlan plan;
    plan.settings.model = QStringLiteral("2:Professional");
    plan.switch_model();
    for (int i = 0; i < kRowCount; ++i) {
        ChannelRow& row = plan.rows[i];
        row.rx_freq = canonical_frequency(462.5625 + 0.0125 * i);
        row.tx_freq = canonical_frequency(467.5625 + 0.0125 * i);
        row.rx_code = plan.codes.name_at(1 + 10 * i);
        row.tx_code = plan.codes.name_at(161 + 4 * i);
        row.bandwidth = i % 2 ? QStringLiteral("wide") : QStringLiteral("narrow");
    }
    plan.settings.region_text = QStringLiteral("1:USA");
    plan.channel_count = QStringLiteral("14");
    plan.freq_step = QStringLiteral("300");
    plan.settings.tx_enable = QStringLiteral("Disable");
    plan.settings.busy_lock = QStringLiteral("ON");
    plan.settings.fsk = QStringLiteral("ON");
    plan.RESET_TEXT();
    plan.RESET_Ch_Sel();
    return plan;
}

QStringList default_lines()
{
    return split_channel_file(default_plan_file());
}

ChannelPlan loaded(const QStringList& lines, ChannelPlan plan = ChannelPlan())
{
    apply_channel_file(plan, lines);
    return plan;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class ChannelFile : public QObject {
    Q_OBJECT
private slots:
    void default_plan_bytes()
    {
        ChannelPlan plan;
        plan.RESET_TEXT();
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
        plan.RESET_TEXT();
        const QStringList lines = split_channel_file(channel_file_bytes(plan));
        QCOMPARE(lines.size(), kChannelFileLines);
        // Loaded over a plan that holds something else entirely.
        ChannelPlan target = edited ? ChannelPlan() : edited_plan();
        apply_channel_file(target, lines);
        QCOMPARE(target, plan);
    }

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
        QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\r\n") << QStringList{u"Caf\u00E9"_qs};
        QTest::newRow("Latin-1 fallback") << QByteArray("Caf\xE9\r\n\xB0") << QStringList{u"Caf\u00E9"_qs, u"\u00B0"_qs};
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
        plan.rows[3].rx_code = u"\u00C9t\u00E9 \u6E2C\u8A66"_qs;
        plan.rows[4].bandwidth = u"\u00B0wide"_qs;
        const QByteArray bytes = channel_file_bytes(plan);
        QVERIFY(bytes.contains("\xC3\x89t\xC3\xA9"));
        const QStringList lines = split_channel_file(bytes);
        QCOMPARE(lines[51 + 3], plan.rows[3].rx_code);   // line 52: Rx code of row 0
        QCOMPARE(lines[101 + 4], plan.rows[4].bandwidth);
    }

    void carriage_return_inside_a_value_cannot_shift_lines()
    {
        ChannelPlan plan;
        plan.rows[0].bandwidth = QStringLiteral("wi\rde");
        const QStringList lines = split_channel_file(channel_file_bytes(plan));
        QCOMPARE(lines.size(), kChannelFileLines);
        QCOMPARE(lines[101], QStringLiteral("wide"));
    }

    void loading_sets_rows_in_use_and_no_preset()
    {
        const ChannelPlan plan = edited_plan();
        const ChannelPlan target = loaded(channel_file_lines(plan));
        for (int i = 0; i < kRowCount; ++i)
            QCOMPARE(target.rows[i].enabled, i < 14);
        QCOMPARE(target.settings.region_text, QStringLiteral("1:USA"));
        QCOMPARE(target.settings.region_index, qint16(0));
        QCOMPARE(target.window_caption, QString());
        QCOMPARE(target.rows[20].rx_freq, plan.rows[20].rx_freq);   // not the USA preset
        QVERIFY(target.offered_codes().contains(QStringLiteral("I023")));
        QCOMPARE(target.rows[0].tx_code, QStringLiteral("I023"));
    }

    void extra_empty_line_empties_the_region()
    {
        QStringList lines = default_lines();
        lines.append(QString());
        const ChannelPlan target = loaded(lines, edited_plan());
        QCOMPARE(target.settings.region_text, QString());
        QCOMPARE(target.settings.region_index, qint16(4));
        QCOMPARE(target.settings.fsk, QStringLiteral("OFF"));
        QCOMPARE(target.channel_count, QStringLiteral("25"));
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
        QVERIFY(target.rows[6].enabled && !target.rows[7].enabled);
        QCOMPARE(target.rows[0].rx_freq, QStringLiteral("450.12500"));
    }

    void group_cut_short_keeps_remaining_settings()
    {
        const QStringList lines = default_lines().mid(0, 129);   // up to the fill step
        ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(lines, before);
        QCOMPARE(target.settings.region_text, QStringLiteral("4:custom"));
        QCOMPARE(target.channel_count, QStringLiteral("25"));
        QCOMPARE(target.freq_step, QStringLiteral("100"));
        QCOMPARE(target.settings.tx_enable, before.settings.tx_enable);
        QCOMPARE(target.settings.busy_lock, before.settings.busy_lock);
        QCOMPARE(target.settings.fsk, before.settings.fsk);
    }

    void short_file_keeps_what_it_does_not_reach()
    {
        // Model, 25 Rx frequencies, 25 Tx frequencies and nine Rx codes.
        QStringList lines = default_lines().mid(0, 60);
        lines[51 + 3] = QStringLiteral("67.0");
        const ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(lines, before);
        QCOMPARE(target.settings.model, QStringLiteral("1:Normal"));
        QCOMPARE(target.codes.tone_count(), qint16(99));
        QCOMPARE(target.rows[24].tx_freq, QStringLiteral("462.12500"));
        QCOMPARE(target.rows[3].rx_code, QStringLiteral("67.0"));
        QCOMPARE(target.rows[9].rx_code, QStringLiteral("OFF"));   // cleared by the model switch
        QCOMPARE(target.rows[0].tx_code, QStringLiteral("OFF"));
        QCOMPARE(target.rows[1].bandwidth, before.rows[1].bandwidth);
        QCOMPARE(target.settings.region_text, before.settings.region_text);
        QCOMPARE(target.channel_count, before.channel_count);
        QVERIFY(!target.rows[14].enabled);
    }

    void empty_file_switches_to_normal_and_loads_nothing_else()
    {
        const ChannelPlan before = edited_plan();
        const ChannelPlan target = loaded(split_channel_file(QByteArray()), before);
        QCOMPARE(target.settings.model, QString());
        QCOMPARE(target.codes.tone_count(), qint16(99));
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
        expected.settings.model = QString::fromLatin1(bytes);
        expected.switch_model();
        expected.RESET_Ch_Sel();
        QCOMPARE(target, expected);
    }

    void save_and_open_on_disk()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("plan.txt"));
        QVERIFY(write_all(path, QByteArray(5000, 'x')));   // an older, longer file

        ChannelPlan plan;
        plan.rows[2].tx_chooser = {true, QStringLiteral("67.0")};
        const FileResult saved = save_channel_file(path, plan);
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(plan.rows[2].tx_code, QStringLiteral("67.0"));   // committed before writing
        QStringList expected = default_lines();
        expected[76 + 2] = QStringLiteral("67.0");   // line 79: Tx code of row 2
        QCOMPARE(read_all(path), (expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"plan.txt"});

        ChannelPlan target = edited_plan();
        const FileResult opened = load_channel_file(path, target);
        QVERIFY2(opened.ok, qPrintable(opened.error));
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
            path = dir.filePath(QStringLiteral("no/such/folder/plan.txt"));
        } else if (kind == QLatin1String("under-file")) {
            QVERIFY(write_all(dir.filePath(QStringLiteral("file")), old_bytes));
            path = dir.filePath(QStringLiteral("file/plan.txt"));
        } else if (kind == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("plan.txt"));
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("plan.txt/inside")));
        } else if (kind == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("folder permissions do not bind the superuser");
            path = dir.filePath(QStringLiteral("plan.txt"));
            QVERIFY(write_all(path, old_bytes));
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        }

        ChannelPlan plan;
        const FileResult result = save_channel_file(path, plan);
        if (kind == QLatin1String("read-only"))
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        if (kind == QLatin1String("read-only"))
            QCOMPARE(read_all(path), old_bytes);
        if (kind == QLatin1String("under-file"))
            QCOMPARE(read_all(dir.filePath(QStringLiteral("file"))), old_bytes);
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plan.txt/inside"))).isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("plan")),
                 QStringList());
    }

    void failed_open_leaves_plan_untouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("far too large") << "large";
        QTest::newRow("empty name") << "empty";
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
            QVERIFY(write_all(path, QByteArray(2 * 1024 * 1024, 'A')));
        }
        ChannelPlan plan = edited_plan();
        plan.rows[4].rx_chooser = {true, QStringLiteral("D999")};
        plan.rows[4].rx_freq = QStringLiteral("450.1");
        const ChannelPlan before = plan;
        const FileResult result = load_channel_file(path, plan);
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(plan, before);
    }
};

QTEST_APPLESS_MAIN(ChannelFile)
#include "tst_channel_file.moc"
