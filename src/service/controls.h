// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers that build the controls of the service windows the same way:
// each control carries its design name as object name, so that tests and
// accessibility tools find it by the name the radio's manuals use.

#include <QColor>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace tarvex {

template <typename Control, typename... Args>
Control* make_control(const char* name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The pure colours the radio tools use for good and bad news.
inline QColor pure_green() { return QColor(0, 255, 0); }
inline QColor pure_red() { return QColor(255, 0, 0); }

// A centred text box, as every box of the service windows is.
QLineEdit* make_text_box(const char* name, const QString& text);

}  // namespace tarvex
