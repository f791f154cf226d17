// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the program speaks besides its own texts, and the one the
// environment asks for. The program's own texts (English with a few Chinese
// captions, as the radio's technicians know them) are the source and the
// default: under the C locale and any English one nothing is translated.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace tarvex {

struct Language {
    QString code;       // "zh_TW": the suffix of the translation files
    QString own_name;   // "繁體中文": how the language calls itself
};

// English (which also turns the Chinese captions into English), Simplified
// and Traditional Chinese, Spanish, German.
const QList<Language>& offered_languages();

// The code of the language that a list of locale names asks for ("de_AT",
// "zh-Hant-HK", "es_MX.UTF-8"): the first name that is English or one of
// the offered languages decides; English, C or none of them: the empty code
// (the program's own texts).
QString language_for_locales(const QStringList& names);

// The language the environment asks for: LANGUAGE, then LC_ALL, LC_MESSAGES
// and LANG as gettext reads them (LANGUAGE counts only when the locale is not
// C); elsewhere the system's user interface languages.
QString language_from_environment();

// The program's and Qt's translators, installed into the application.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Speaks the language of `code` from now on (empty: the program's own
    // texts). Every window is told through QEvent::LanguageChange. False
    // when the translation could not be loaded; the own texts stay then.
    bool use(const QString& code);
    QString current() const { return current_; }

private:
    void remove();

    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
    QString current_;
};

}  // namespace tarvex
