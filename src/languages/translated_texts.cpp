// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages/translated_texts.h"

#include <QEvent>

namespace tarvex {

// Stores text setters and replays them in the order they were kept, on a LanguageChange event or a
// direct apply().
TranslatedTexts::TranslatedTexts(QObject* owner) : QObject(owner) {}

void TranslatedTexts::keep(std::function<void()> set)
{
    set();
    setters_.push_back(std::move(set));
}

void TranslatedTexts::apply()
{
    // A setter must not call keep(): growing the vector would invalidate this loop's iterators.
    for (const std::function<void()>& set : setters_)
        set();
}

bool TranslatedTexts::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        apply();
    return QObject::event(event);
}

}  // namespace tarvex
