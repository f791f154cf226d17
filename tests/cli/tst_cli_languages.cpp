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
};

QTEST_MAIN(TestCliLanguages)
#include "tst_cli_languages.moc"
