// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own save dialog, as the technician meets it (headless, the
// dialog Qt draws itself): "Export CSV..." adds ".csv" to a name typed
// without it and asks before it replaces a list, so that an imported list
// with its names and comments is not lost by a slip; "SaveAs" keeps its old
// ways: the name as typed, an existing file replaced without a question.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "file/channel_csv.h"
#include "file/channel_file.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "modal_dialogs.h"

using namespace tarvex;
using namespace tarvex::test;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The technician's answer to the question whether to replace a file.
enum class Replace { NotAsked, Yes, No };

}  // namespace

class SaveDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void save_dialog_names_the_file_data();
    void save_dialog_names_the_file();
    void window_commands_use_their_naming();

private:
    // Types `typed` into the save dialog that comes up in `folder` and
    // accepts it; answers a question to replace a file with `replace`
    // (No leaves the dialog up: it is then cancelled). `questions` counts
    // the questions asked.
    void type_into_save_dialog(const QString& folder, const QString& typed, Replace replace, int* questions);
};

void SaveDialogsTest::type_into_save_dialog(const QString& folder, const QString& typed, Replace replace,
                                            int* questions)
{
    when_up<QFileDialog>([=](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        // The name field of the dialog Qt draws itself.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Set at once: typed key by key, the name would open the completer's
        // list over the dialog.
        name->setText(typed);
        when_up<QMessageBox>(
            [=](QMessageBox* question) {
                ++*questions;
                question->button(replace == Replace::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
                // Kept: the dialog is still up, and the technician gives up.
                if (replace != Replace::Yes)
                    QTimer::singleShot(0, dialog, &QFileDialog::reject);
            },
            dialog, dialog);
        // As the Save button does.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

void SaveDialogsTest::save_dialog_names_the_file_data()
{
    QTest::addColumn<SaveNaming>("naming");
    QTest::addColumn<QString>("existing");   // a file already in the folder, empty: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("replace");
    QTest::addColumn<QString>("chosen");     // the name the caller gets; empty: none
    QTest::addColumn<int>("questions");

    const auto confirm = SaveNaming::ConfirmWithSuffix;
    const auto as_typed = SaveNaming::AsTyped;
    QTest::newRow("a new list gets .csv") << confirm << QString() << "newlist" << int(Replace::NotAsked)
                                          << "newlist.csv" << 0;
    QTest::newRow("a name with .csv stays") << confirm << QString() << "kept.csv" << int(Replace::NotAsked)
                                            << "kept.csv" << 0;
    QTest::newRow("an existing list, No keeps it")
        << confirm << "list.csv" << "list" << int(Replace::No) << QString() << 1;
    QTest::newRow("an existing list, Yes replaces it")
        << confirm << "list.csv" << "list.csv" << int(Replace::Yes) << "list.csv" << 1;
    QTest::newRow("SaveAs: the name as typed") << as_typed << QString() << "plan" << int(Replace::NotAsked)
                                               << "plan" << 0;
    QTest::newRow("SaveAs: replaced without a question")
        << as_typed << "plan.txt" << "plan.txt" << int(Replace::NotAsked) << "plan.txt" << 0;
}

void SaveDialogsTest::save_dialog_names_the_file()
{
    QFETCH(SaveNaming, naming);
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(int, replace);
    QFETCH(QString, chosen);
    QFETCH(int, questions);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray old_bytes("Location,Name,Frequency\r\n1,Base,446.006250\r\n");
    if (!existing.isEmpty())
        QVERIFY(put(folder.filePath(existing), old_bytes));

    int asked = 0;
    type_into_save_dialog(folder.path(), typed, Replace(replace), &asked);
    QtDialogs dialogs;
    const QString filter = naming == SaveNaming::ConfirmWithSuffix ? QStringLiteral("CSV(*.csv)")
                                                                   : QStringLiteral("xTxt(*.txt)");
    const std::optional<QString> name = dialogs.save_file_name(nullptr, filter, QString(), naming);

    QCOMPARE(asked, questions);
    QCOMPARE(name.has_value(), !chosen.isEmpty());
    if (name)
        QCOMPARE(QFileInfo(*name).absoluteFilePath(), QFileInfo(folder.filePath(chosen)).absoluteFilePath());
    // The dialog only names a file: whatever stood there is as it was.
    if (!existing.isEmpty())
        QCOMPARE(contents(folder.filePath(existing)), old_bytes);
}

// The window's two save commands with the toolkit's dialogs: the list goes
// into "newlist.csv", the channel file into "plan" as typed.
void SaveDialogsTest::window_commands_use_their_naming()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("TARVEX_COM1", QByteArray());
    MainWindowOptions options;   // the toolkit's own dialogs
    auto window = std::make_unique<MainWindow>(options);

    int asked = 0;
    type_into_save_dialog(folder.path(), QStringLiteral("newlist"), Replace::NotAsked, &asked);
    window->controls().export_csv->trigger();
    QCOMPARE(contents(folder.filePath(QStringLiteral("newlist.csv"))), export_csv(window->plan()).bytes);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("newlist"))));

    type_into_save_dialog(folder.path(), QStringLiteral("plan"), Replace::NotAsked, &asked);
    window->controls().save_as_action->trigger();
    QCOMPARE(contents(folder.filePath(QStringLiteral("plan"))), channel_file_bytes(window->plan()));
    QCOMPARE(asked, 0);
}

QTEST_MAIN(SaveDialogsTest)
#include "tst_save_dialogs.moc"
