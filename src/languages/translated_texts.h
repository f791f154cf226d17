// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that follow the language chosen in "Setup(&S)" / "Language": each
// setter runs once when kept and again whenever the language changes. The
// setter calls tr() itself, so that lupdate finds the text where it is used:
//
//     texts->keep([=] { button->setText(tr("Write")); });
//
// The object is a child of a window or one of its widgets and hears
// QEvent::LanguageChange through it (a widget passes the event on to its
// children).

#include <QObject>

#include <functional>
#include <vector>


namespace tarvex {

class TranslatedTexts : public QObject {
public:
    explicit TranslatedTexts(QObject* owner);
    void keep(std::function<void()> set);
    // Runs every setter again (the language changed).
    void apply();

protected:
    bool event(QEvent* event) override;

private:
    std::vector<std::function<void()>> setters_;
};

}  // namespace tarvex
