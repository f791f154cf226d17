// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvex {

const QList<Language>& offered_languages()
{
    static const QList<Language> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
    };
    return languages;
}

namespace {

// "zh-Hant-HK" and "zh_TW.UTF-8@euro" alike as lower-case parts: zh, hant, hk.
QStringList locale_parts(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    name.replace(u'-', u'_');
    return name.split(u'_', Qt::SkipEmptyParts);
}

// The code a locale name stands for; nothing when none of ours.
std::optional<QString> language_of(const QString& name)
{
    const QStringList parts = locale_parts(name);
    if (parts.isEmpty())
        return std::nullopt;
    const QString& language = parts.first();
    if (language == u"en" || language == u"c" || language == u"posix")
        return QString();
    if (language == u"zh") {
        // Traditional in Taiwan, Hong Kong and Macao, or where the script says so.
        for (const QString& part : parts.mid(1))
            if (part == u"hant" || part == u"tw" || part == u"hk" || part == u"mo")
                return QStringLiteral("zh_TW");
        return QStringLiteral("zh_CN");
    }
    if (language == u"es" || language == u"de")
        return language;
    return std::nullopt;
}

}  // namespace

QString language_for_locales(const QStringList& names)
{
    for (const QString& name : names)
        if (const std::optional<QString> code = language_of(name))
            return *code;
    return QString();
}

QString language_from_environment()
{
#if defined(Q_OS_UNIX)
    // gettext's order: the locale of messages first; LANGUAGE lists the
    // languages to try, unless that locale is C.
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LC_MESSAGES");
    if (locale.isEmpty())
        locale = qEnvironmentVariable("LANG");
    if (locale.isEmpty() || locale == u"C" || locale.startsWith(u"C.") || locale == u"POSIX")
        return QString();
    QStringList names = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    names.append(locale);
    return language_for_locales(names);
#else
    return language_for_locales(QLocale::system().uiLanguages());
#endif
}

Translations::Translations() = default;

Translations::~Translations() { remove(); }

void Translations::remove()
{
    for (std::unique_ptr<QTranslator>* translator : {&program_, &qt_}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

bool Translations::use(const QString& code)
{
    if (code == current_)
        return true;
    remove();
    current_.clear();
    if (code.isEmpty()) {
        // Removing the translators tells the windows already.
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    // The program's translations are built into it (qt_add_translations).
    if (!program->load(QStringLiteral(":/i18n/tarvex_%1.qm").arg(code)))
        return false;
    // Qt's own: the buttons of message boxes, the file and print dialogs.
    // English needs none; a missing one leaves those in English.
    if (code != u"en") {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qt_ = std::move(qt);
        }
    }
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);
    current_ = code;
    return true;
}

}  // namespace tarvex
