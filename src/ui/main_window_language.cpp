// SPDX-License-Identifier: GPL-3.0-or-later
// "Setup(&S)" / "Language(&L)": the language the window speaks. The default
// follows the system's locale; a choice is remembered between runs and
// applies at once: every window hears QEvent::LanguageChange and sets its
// texts again. The plan's texts (frequencies, codes, the choosers' values)
// are data and stay as they are in every language.

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "languages/languages.h"
#include "ui/main_window.h"
#include "languages/translated_texts.h"

namespace tarvex {

void MainWindow::build_language_menu(QMenu* menu)
{
    auto* group = new QActionGroup(menu);
    QAction* by_system = translated(menu->addAction(QString()), QT_TR_NOOP("System Default(&D)"));
    by_system->setData(QString());
    menu->addSeparator();
    controls_.languages = {by_system};
    for (const Language& language : offered_languages()) {
        QAction* action = menu->addAction(language.own_name);
        action->setData(language.code);
        controls_.languages.append(action);
    }
    const QString remembered = remembered_language();
    for (QAction* action : controls_.languages) {
        action->setCheckable(true);
        group->addAction(action);
        action->setChecked(action->data().toString() == remembered);
        connect(action, &QAction::triggered, this, [this, action] {
            const QString code = action->data().toString();
            QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).setValue(kLanguageSetting, code);
            translations_->use(code.isEmpty() ? language_from_environment() : code);
        });
    }
}

QString remembered_language()
{
    return QSettings(QStringLiteral("Tarvex"), QStringLiteral("Tarvex")).value(kLanguageSetting).toString();
}

QString starting_language()
{
    const QString remembered = remembered_language();
    return remembered.isEmpty() ? language_from_environment() : remembered;
}

}  // namespace tarvex
