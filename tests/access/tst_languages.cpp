// SPDX-License-Identifier: GPL-3.0-or-later
// The window's languages: which one the environment asks for, the Language
// menu switching the window at once and remembering the choice, the plan's
// values staying data, menus whose accelerators do not clash in any
// language, and the operations' words and the lower layers' details (a
// plan rule's refusal, a file that cannot be opened) translated where the
// window shows them, with the plan's values left as they are.

#include <QAction>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "file/channel_file.h"
#include "languages/languages.h"
#include "service/engineering_window.h"
#include "service/service_windows.h"
#include "ui/channel_grid.h"
#include "ui/main_window.h"
#include "ui/plan_history.h"
#include "window_fixture.h"

using namespace tarvex;
using tarvex::test::WindowFixture;

namespace {

// Matches on the code held in the action's data, not on the caption. An empty code finds the
// System Default entry, because a null and an empty QString compare equal. Gives null when no
// entry carries the code.
QAction* language_action(MainWindow& w, const QString& code)
{
    for (QAction* action : w.controls().languages)
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

// The window has heard the language change (it is posted to every window).
void settle()
{
    // The null receiver means the posted language changes go out to every object. They are
    // delivered first, then processEvents() runs whatever else is queued, so captions are settled
    // before a test compares them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

void choose(MainWindow& w, const QString& code)
{
    // QVERIFY2 leaves only this helper when the code is unknown: the null action is not triggered,
    // the failure is recorded under the code, and the calling test goes on.
    QAction* action = language_action(w, code);
    QVERIFY2(action, qPrintable(code));
    action->trigger();
    settle();
}

// A null member means the variable is unset, which is distinct from set to an empty string.
struct Environment {
    const char* language;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
};

void set_environment(const Environment& e)
{
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", e.language}, {"LC_ALL", e.lc_all}, {"LC_MESSAGES", e.lc_messages}, {"LANG", e.lang}};
    // All four variables are written or removed on each call, so nothing from the machine's own
    // locale or from an earlier row leaks into the result.
    for (const auto& [name, value] : variables) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
}

// The accelerators (the letter after "&") of a menu's entries, each once.
void expect_distinct_accelerators(const QString& code, const QString& where, const QList<QAction*>& actions)
{
    // The list belongs to one menu level. The recursion below starts a fresh one, so a submenu may
    // reuse a letter of its parent, but two entries side by side may not.
    QStringList seen;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // "File(&F)" yields Alt+F. A caption without a single "&" yields an empty sequence and
        // takes no part in the comparison.
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (!mnemonic.isEmpty()) {
            const QString key = mnemonic.toString();
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("%1, %2: %3 twice (%4)")
                                                         .arg(code, where, key, action->text())));
            seen.append(key);
        }
        // The submenu is reported under its entry's caption, so a clash deep down names the menu
        // it is in.
        if (QMenu* sub = action->menu())
            expect_distinct_accelerators(code, action->text(), sub->actions());
    }
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. Here an empty language code stands for the program's own texts.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so a language remembered by one test is
    // not the starting language of the next.
    void init() { QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).clear(); }

    void locale_names_data()
    {
        // The names are in order of preference, and both the "de_AT.UTF-8" and the "es-MX"
        // spelling have to be understood.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de_AT.UTF-8"} << "de";
        QTest::newRow("Spanish of Mexico") << QStringList{"es-MX"} << "es";
        QTest::newRow("Simplified") << QStringList{"zh_CN.UTF-8"} << "zh_CN";
        QTest::newRow("Singapore") << QStringList{"zh_SG"} << "zh_CN";
        QTest::newRow("Taiwan") << QStringList{"zh_TW.UTF-8"} << "zh_TW";
        QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
        // The script outranks the region: CN alone would give zh_CN, but Hant makes it zh_TW.
        QTest::newRow("script Hant") << QStringList{"zh-Hant-CN"} << "zh_TW";
        // English ends the search with the own texts even though German follows, whereas in the
        // next row French, which is not offered, is passed over for Spanish.
        QTest::newRow("English first") << QStringList{"en_GB", "de_DE"} << "";
        QTest::newRow("none of ours, then Spanish") << QStringList{"fr_FR", "es_ES"} << "es";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void locale_names()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, code);
        QCOMPARE(language_for_locales(names), code);
    }

    void environment_data()
    {
        // An empty column stands for an unset variable; environment() turns it into a null
        // pointer.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lc_all");
        QTest::addColumn<QString>("lc_messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("code");
        QTest::newRow("LANG") << "" << "" << "" << "zh_TW.UTF-8" << "zh_TW";
        // With C as the locale, LANGUAGE is ignored. The "fr:de" row below has en_US instead, so
        // there the list counts: fr is skipped and de is taken.
        QTest::newRow("C keeps the own texts") << "de" << "" << "" << "C.UTF-8" << "";
        QTest::newRow("LC_ALL over LANG") << "" << "C" << "" << "de_DE.UTF-8" << "";
        QTest::newRow("LC_MESSAGES over LANG") << "" << "" << "es_ES.UTF-8" << "en_US.UTF-8" << "es";
        QTest::newRow("LANGUAGE lists the languages") << "fr:de" << "" << "" << "en_US.UTF-8" << "de";
        QTest::newRow("English") << "" << "" << "" << "en_US.UTF-8" << "";
        QTest::newRow("nothing set") << "" << "" << "" << "" << "";
    }
    void environment()
    {
        QFETCH(QString, language);
        QFETCH(QString, lc_all);
        QFETCH(QString, lc_messages);
        QFETCH(QString, lang);
        QFETCH(QString, code);
        const auto value = [](const QString& v) -> QByteArray { return v.toUtf8(); };
        // These byte arrays need names, because the pointers from constData() are handed to
        // set_environment() and must stay valid during that call.
        const QByteArray l = value(language), a = value(lc_all), m = value(lc_messages), g = value(lang);
        set_environment({l.isEmpty() ? nullptr : l.constData(), a.isEmpty() ? nullptr : a.constData(),
                         m.isEmpty() ? nullptr : m.constData(), g.isEmpty() ? nullptr : g.constData()});
        QCOMPARE(language_from_environment(), code);
        // The environment belongs to the whole process. Later tests choose System Default and
        // expect the untranslated texts, which needs C here.
        set_environment({nullptr, nullptr, nullptr, "C"});
    }

    void menu_switches_the_window_at_once()
    {
        // Comes before the window is built, so that System Default means the program's own texts
        // whatever the machine's locale is.
        set_environment({nullptr, nullptr, nullptr, "C"});
        WindowFixture f;
        MainWindow& w = f.w();
        const MainWindowControls& c = w.controls();
        QStringList names;
        for (QAction* action : c.languages)
            names.append(action->text());
        QCOMPARE(names, (QStringList{"System Default(&D)", "English", "简体中文", "繁體中文", "Español", "Deutsch"}));
        // init() has emptied the settings, so with no remembered choice the default entry is the
        // checked one.
        QVERIFY(language_action(w, QString())->isChecked());
        QCOMPARE(c.write_button->text(), QStringLiteral("Write"));

        choose(w, QStringLiteral("zh_TW"));
        QCOMPARE(c.write_button->text(), QStringLiteral("寫頻"));
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("檔案(&F)"));
        // The model's column 0 is the receive frequency, while the grid's own header list starts
        // with the channel caption, so both sources of headings are checked.
        QCOMPARE(w.grid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("接收頻率"));
        QCOMPARE(w.grid()->headers().first(), QStringLiteral("頻道"));
        // The plan's texts are data: a frequency keeps its ".", a chooser its value.
        QCOMPARE(w.grid()->cell_text(0, GridColumn::RxFrequency), w.plan().rows[0].rx_freq);
        // The line above only shows that grid and plan agree; this one rules out that both hold a
        // localised decimal separator.
        QVERIFY(w.plan().rows[0].rx_freq.contains(u'.'));
        QCOMPARE(c.fsk_chooser->currentText(), QStringLiteral("OFF"));
        QCOMPARE(QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).value(kLanguageSetting).toString(),
                 QStringLiteral("zh_TW"));
        // Reads the remembered choice back the way a new start would, without building a second
        // window.
        QCOMPARE(starting_language(), QStringLiteral("zh_TW"));
        // The operations' words, where the window shows them.
        w.show_status(QStringLiteral("Write OK"));
        QCOMPARE(w.status_text(), QStringLiteral("寫頻成功"));
        // The status is looked up by its exact wording, full-width comma included, and the channel
        // number is carried over: Num7 becomes 第7頻道.
        w.show_status(QStringLiteral("Num7Channl Tx Frequency out of range，Please edit again"));
        QCOMPARE(w.status_text(), QStringLiteral("第7頻道Tx頻率超出範圍，請重新編輯"));

        // A service window made before the change follows it too.
        ServiceWindows services(w.link(), w);
        // The service windows were created under zh_TW, so a German title shows that captions are
        // set again on a change and not just at construction.
        choose(w, QStringLiteral("de"));
        QCOMPARE(services.engineering().windowTitle(), QStringLiteral("Technikermodus"));
        QCOMPARE(c.write_button->text(), QStringLiteral("Schreiben"));

        // English turns the Chinese captions into English and leaves the rest.
        choose(w, QStringLiteral("en"));
        QCOMPARE(services.engineering().windowTitle(), QStringLiteral("Engineering Mode"));
        QCOMPARE(c.write_button->text(), QStringLiteral("Write"));
        QCOMPARE(w.menuBar()->actions().first()->text(), QStringLiteral("File(&F)"));
        w.show_status(QStringLiteral("Write OK"));
        QCOMPARE(w.status_text(), QStringLiteral("Write OK"));

        // The default follows the environment: C, the program's own texts.
        choose(w, QString());
        // The own texts are mixed: this title is Chinese while the write button's caption is
        // English. That is why "en" and the default are separate choices.
        QCOMPARE(services.engineering().windowTitle(), QStringLiteral("工程模式"));
        // Passes for a stored empty value as well as for a removed key, since both read back as an
        // empty string.
        QCOMPARE(QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).value(kLanguageSetting).toString(),
                 QString());
    }

    void accelerators_differ_in_every_menu()
    {
        WindowFixture f;
        MainWindow& w = f.w();
        for (const QString& code : {QString(), QStringLiteral("zh_CN"), QStringLiteral("zh_TW"),
                                    QStringLiteral("es"), QStringLiteral("de")}) {
            choose(w, code);
            // Starts at the menu bar's own entries and descends from there, so one call covers the
            // whole menu tree in the current language.
            expect_distinct_accelerators(code, QStringLiteral("menu bar"), w.menuBar()->actions());
        }
        // init() clears only the saved choice, so the test itself puts the running language back.
        choose(w, QString());
    }

    // The plan's write-time rules and the file layer word their details
    // themselves: those reach the box in the window's language, the typed
    // value as typed. A plan with an inexact Tx text opens, and Write refuses
    // it; a missing file does not open.
    void lower_layer_details_follow_the_window()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList lines = channel_file_lines(ChannelPlan());
        lines[129] = QStringLiteral("disable");   // Tx: only "Enable" and "Disable" mean a bit
        const QString inexact = dir.filePath(QStringLiteral("inexact.txt"));
        QFile file(inexact);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // join() puts line ends only between lines, so the last one gets its own.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        // Closing flushes the bytes to disk before the window opens the same path.
        file.close();
        const QString missing = dir.filePath(QStringLiteral("missing.txt"));

        struct Case {
            QString code;
            QString refusal;   // what the box says when Write refuses the plan
            QString absence;   // and when Open finds no file
        };
        // The expected absence stops at the colon, because what follows is not fixed here. In each
        // refusal "disable", "Enable" and "Disable" stay untranslated, since they are values of
        // the plan.
        const QList<Case> cases{
            {QString(), QStringLiteral("The Tx setting \"disable\" (channel file line 130) cannot be sent to the radio: it must be Enable or Disable."),
             QStringLiteral("The channel file \"%1\" could not be opened: ").arg(missing)},
            {QStringLiteral("de"), QStringLiteral("Die Einstellung Tx „disable“ (Zeile 130 der Kanaldatei) kann nicht an das Funkgerät gesendet werden: erlaubt ist Enable oder Disable."),
             QStringLiteral("Die Kanaldatei „%1“ konnte nicht geöffnet werden: ").arg(missing)},
            {QStringLiteral("zh_TW"), QStringLiteral("Tx 設定「disable」（頻道檔第 130 行）無法傳送到無線電：必須是Enable 或 Disable。"),
             QStringLiteral("無法開啟頻道檔「%1」：").arg(missing)},
        };
        WindowFixture f;
        MainWindow& w = f.w();
        // Joins text and detail so that a sentence is found in whichever part the window put it.
        // last() needs a non-empty list, hence the isEmpty() checks before each use.
        const auto last_box = [&f] {
            const auto& box = f.dialogs.messages.last();
            return box.text + QLatin1Char('|') + box.detail;
        };
        for (const Case& c : cases) {
            choose(w, c.code);
            // Emptied before each action, so a message from the previous step or language cannot
            // satisfy the checks.
            f.dialogs.messages.clear();
            f.dialogs.file_names = {inexact};
            w.controls().open_action->trigger();
            // Shows that Open kept the inexact text as it was, so the refusal that follows comes
            // from Write.
            QCOMPARE(w.plan().settings.tx_enable, QStringLiteral("disable"));
            QTest::mouseClick(w.controls().write_button, Qt::LeftButton);
            QVERIFY2(!f.dialogs.messages.isEmpty(), qPrintable(c.code));
            QVERIFY2(last_box().contains(c.refusal), qPrintable(last_box()));

            f.dialogs.messages.clear();
            f.dialogs.file_names = {missing};
            w.controls().open_action->trigger();
            QVERIFY2(!f.dialogs.messages.isEmpty(), qPrintable(c.code));
            QVERIFY2(last_box().contains(c.absence), qPrintable(last_box()));
            w.history().mark_saved();
        }
        choose(w, QString());
    }
};

// Supplies main() with an application object. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
