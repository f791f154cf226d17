// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-cli in the language of the locale: its messages, its help and the
// details the plan and file layers word (a plan rule's refusal, a file that
// cannot be opened, the difference lines of diff) translated, the plan's
// values inside them as given; under C and English the words of today byte
// for byte, whatever LANGUAGE says. What scripts read is the same in every
// language: the table of `show`, the channel file a read saves.

#include <QTemporaryDir>
#include <QtTest>

#include "cli_files.h"
#include "cli_process.h"
#include "file/channel_file.h"
#include "plan/channel_plan.h"

using namespace tarvex;
using namespace tarvex::cli_test;

namespace {

QHash<QString, QString> locale(const QString& lang, const QString& language = QString())
{
    return {{QStringLiteral("LANG"), lang}, {QStringLiteral("LANGUAGE"), language},
            {QStringLiteral("LC_ALL"), QString()}, {QStringLiteral("LC_MESSAGES"), QString()}};
}

CliRun run_in(const QHash<QString, QString>& variables, const QStringList& arguments,
              const QString& time_scale = kFastTimeScale)
{
    return run_cli(arguments, time_scale, QString(), variables);
}

}  // namespace

class TestCliLanguages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString inexact_;   // Tx "disable": a text no bit stands for
    QString changed_;   // the default plan with channel 7's Tx code I023
    QString plain_;     // the default plan
    QString missing_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        inexact_ = dir_.filePath(QStringLiteral("inexact.txt"));
        changed_ = dir_.filePath(QStringLiteral("changed.txt"));
        plain_ = dir_.filePath(QStringLiteral("plain.txt"));
        missing_ = dir_.filePath(QStringLiteral("missing.txt"));
        QVERIFY(write_file(inexact_, default_file_with_line(129, QStringLiteral("disable"))));
        ChannelPlan plan;
        plan.rows[6].tx_code = QStringLiteral("I023");
        QVERIFY(write_file(changed_, channel_file_bytes(plan)));
        QVERIFY(write_file(plain_, channel_file_bytes(ChannelPlan())));
    }

    // One message of each kind, as each language says it.
    void messages_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("words");   // on stderr, or stdout for diff and --help

        const QStringList refused{QStringLiteral("write"), QStringLiteral("@inexact")};
        const QStringList absent{QStringLiteral("show"), QStringLiteral("@missing")};
        const QStringList unknown{QStringLiteral("frob")};
        const QStringList differences{QStringLiteral("diff"), QStringLiteral("@plain"), QStringLiteral("@changed")};
        const QStringList help{QStringLiteral("write"), QStringLiteral("--help")};

        const QString english_refusal = QStringLiteral(
            "The Tx setting \"disable\" (channel file line 130) cannot be sent to the radio: it must be Enable or Disable.");
        // C, and LANGUAGE alone does not change it (gettext ignores it under C).
        QTest::newRow("C refusal") << "C.UTF-8" << "de" << refused << 2 << english_refusal;
        QTest::newRow("en_US refusal") << "en_US.UTF-8" << "" << refused << 2 << english_refusal;
        QTest::newRow("C unknown") << "C" << "" << unknown << 2
                                   << "tarvex-cli: Unknown command 'frob'.\nTry 'tarvex-cli --help'.\n";
        QTest::newRow("C diff") << "C" << "" << differences << 1 << "ch 7  Tx code  OFF -> I023\n";

        QTest::newRow("de refusal") << "de_DE.UTF-8" << "" << refused << 2
            << "Die Einstellung Tx „disable“ (Zeile 130 der Kanaldatei) kann nicht an das Funkgerät gesendet werden: erlaubt ist Enable oder Disable.";
        QTest::newRow("de through LANGUAGE") << "en_GB.UTF-8" << "de:en" << unknown << 2
                                             << "tarvex-cli: Unbekannter Befehl 'frob'.\nSiehe 'tarvex-cli --help'.\n";
        QTest::newRow("es absent") << "es_ES.UTF-8" << "" << absent << 2 << "No se pudo abrir el archivo de canales «@missing»:";
        QTest::newRow("es diff") << "es_MX.UTF-8" << "" << differences << 1 << "canal 7  Código Tx  OFF -> I023\n";
        QTest::newRow("zh_CN refusal") << "zh_CN.UTF-8" << "" << refused << 2
            << "Tx 设置“disable”（信道文件第 130 行）无法发送到电台：必须是Enable 或 Disable。";
        QTest::newRow("zh_TW help") << "zh_TW.UTF-8" << "" << help << 0
            << "  --verify          寫入後回讀無線電並比較\n";
        QTest::newRow("zh_TW absent") << "zh_HK.UTF-8" << "" << absent << 2 << "無法開啟頻道檔「@missing」：";
    }

    void messages()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, words);
        const QHash<QString, QString> paths{{QStringLiteral("@inexact"), inexact_}, {QStringLiteral("@missing"), missing_},
                                            {QStringLiteral("@plain"), plain_}, {QStringLiteral("@changed"), changed_}};
        for (QString& argument : arguments)
            argument = paths.value(argument, argument);
        words.replace(QStringLiteral("@missing"), missing_);

        const CliRun run = run_in(locale(lang, language), arguments);
        QVERIFY2(run.finished, qPrintable(describe(run)));
        QCOMPARE(run.exit_code, status);
        const QString said = run.err + QString::fromUtf8(run.out);
        QVERIFY2(said.contains(words), qPrintable(describe(run)));
    }

    // The whole help and an error under an English locale are today's bytes;
    // `show` prints the same table in every language.
    void what_scripts_read_stays()
    {
        const CliRun c_help = run_in(locale(QStringLiteral("C")), {QStringLiteral("--help")});
        const CliRun en_help = run_in(locale(QStringLiteral("en_US.UTF-8"), QStringLiteral("en")), {QStringLiteral("--help")});
        QCOMPARE(en_help.out, c_help.out);
        QVERIFY(c_help.out.startsWith("Usage: tarvex-cli [--port PORT] COMMAND [ARGUMENTS]\n"));

        const CliRun c_show = run_in(locale(QStringLiteral("C")), {QStringLiteral("show"), changed_});
        QCOMPARE(c_show.exit_code, 0);
        for (const QString& lang : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("es_ES.UTF-8"),
                                    QStringLiteral("zh_CN.UTF-8"), QStringLiteral("zh_TW.UTF-8")}) {
            const CliRun show = run_in(locale(lang), {QStringLiteral("show"), changed_});
            QCOMPARE(show.exit_code, 0);
            QCOMPARE(show.out, c_show.out);
        }
    }

    // Against the radio: the operation's words in the language, the file the
    // read saves the same bytes as under C.
    void a_read_speaks_but_saves_data()
    {
        SimRadioProcess radio;
        QVERIFY2(radio.start(), qPrintable(radio.error()));
        const QString c_file = dir_.filePath(QStringLiteral("read-c.txt"));
        const QString tw_file = dir_.filePath(QStringLiteral("read-tw.txt"));
        const CliRun c_read = run_in(locale(QStringLiteral("C")),
                                     {QStringLiteral("--port"), radio.device(), QStringLiteral("read"), QStringLiteral("-o"), c_file},
                                     kRealTime);
        QVERIFY2(c_read.exit_code == 0 && c_read.err.contains(QStringLiteral("Read OK")), qPrintable(describe(c_read)));
        const CliRun tw_read = run_in(locale(QStringLiteral("zh_TW.UTF-8")),
                                      {QStringLiteral("--port"), radio.device(), QStringLiteral("read"), QStringLiteral("-o"), tw_file},
                                      kRealTime);
        QVERIFY2(tw_read.exit_code == 0 && tw_read.err.contains(QStringLiteral("讀頻成功")), qPrintable(describe(tw_read)));
        QVERIFY(!tw_read.err.contains(QStringLiteral("Read OK")));
        QCOMPARE(read_file(tw_file), read_file(c_file));
        QCOMPARE(radio.stop().size(), 2 * kReadRequests);
    }

    // Several radios at once: each port's status and last words on the
    // board, in the table's detail column and on stderr are the operations'
    // words in the language; the table's columns and result words are the
    // same in every language. One radio is written and verified; the other
    // stops answering at channel 13 of its write.
    void a_fleet_speaks_but_its_table_stays()
    {
        const QString file = dir_.filePath(QStringLiteral("fleet.txt"));
        QVERIFY(write_file(file, channel_file_bytes(ChannelPlan())));
        struct Words {
            QString lang;
            QString verified;   // the good radio's last words
            QString stopped;    // the other's, and what it holds now
            QString holds;
        };
        const QList<Words> languages{
            {QStringLiteral("C"), QStringLiteral("Verify OK"),
             QStringLiteral("Transmission Error，Check Radio The radio did not answer channel 13 (\"W\")."),
             QStringLiteral("The radio now holds part of the new plan: its settings and channels 1 to 12.")},
            {QStringLiteral("zh_TW.UTF-8"), QStringLiteral("驗證正確"),
             QStringLiteral("通訊錯誤，請檢查無線電 無線電未回應頻道 13（\"W\"）。"),
             QStringLiteral("無線電中現在有部分新資料：新的設定和頻道 1 至 12。")},
            {QStringLiteral("de_DE.UTF-8"), QStringLiteral("Prüfung OK"),
             QStringLiteral("Das Funkgerät hat nicht geantwortet: Kanal 13 (\"W\")."), QString()},
        };
        for (const Words& words : languages) {
            SimRadioProcess good;
            SimRadioProcess stopping;
            QVERIFY2(good.start(), qPrintable(good.error()));
            QVERIFY2(stopping.start({QStringLiteral("--stop-after"), QString::number(kReadRequests + 1 + 1 + 12)}),
                     qPrintable(stopping.error()));
            const QTemporaryDir backups;
            const CliRun run = run_in(locale(words.lang),
                                      {QStringLiteral("write"), file, QStringLiteral("--verify"), QStringLiteral("--port"),
                                       good.device(), QStringLiteral("--port"), stopping.device(),
                                       QStringLiteral("--backup-dir"), backups.path()});
            QVERIFY2(run.exit_code == 1, qPrintable(describe(run)));
            const QStringList table = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(table.size(), 3);
            QVERIFY2(table[0].startsWith(QStringLiteral("PORT ")) && table[0].endsWith(QStringLiteral("RESULT    TIME   DETAIL")),
                     qPrintable(table[0]));
            QVERIFY2(table[1].contains(QStringLiteral(" verified ")) && table[1].endsWith(words.verified), qPrintable(table[1]));
            QVERIFY2(table[2].contains(QStringLiteral(" failed ")) && table[2].contains(words.stopped)
                         && table[2].contains(words.holds),
                     qPrintable(table[2]));
            // The board's last line of each radio and the failure on stderr.
            QVERIFY2(run.err.contains(words.verified + QStringLiteral(" (ID ")), qPrintable(describe(run)));
            QVERIFY2(run.err.contains(words.stopped), qPrintable(describe(run)));
        }
    }
};

QTEST_MAIN(TestCliLanguages)
#include "tst_cli_languages.moc"
