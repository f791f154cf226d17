// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace tarvex {

// Picks one Simplified Chinese family and appends it to the application font's list; the font
// stays untouched when there is none or the list already holds it.
void add_chinese_font_fallback()
{
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    if (chinese.isEmpty())
        return;
    QString chosen = chinese.first();
    for (const QString& preferred : {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}) {
        if (chinese.contains(preferred)) {
            chosen = preferred;
            break;
        }
    }
    QFont font = QApplication::font();
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    if (families.contains(chosen))
        return;
    // Families are tried in order, so the last place leaves other text in the desktop's font.
    families.append(chosen);
    font.setFamilies(families);
    QApplication::setFont(font);
}

}  // namespace tarvex
