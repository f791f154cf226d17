// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_chooser.h"

#include <QAccessible>

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "ui/chooser_accessible.h"

namespace tarvex {
namespace {

// Handed to each chooser's line edit for a moment only (see below).
QCompleter* placeholder_completer()
{
    static QCompleter* completer = new QCompleter(QCoreApplication::instance());
    return completer;
}

}  // namespace

ListChooser::ListChooser(Typing typing, QWidget* parent) : QComboBox(parent)
{
    // A screen reader names a chooser by what it chooses, not by its value.
    static const bool named = [] {
        QAccessible::installFactory(&ChooserAccessible::factory);
        return true;
    }();
    Q_UNUSED(named);
    // An editable combo box would make, at once, a completer over its list and
    // its drop-down list; together they cost more than all the rest of a
    // chooser, the window has seven of them, and no chooser completes typed
    // text. A line edit that already has a completer gets neither: the
    // drop-down list is then made when first opened.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(placeholder_completer());
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    edit->setAlignment(Qt::AlignCenter);
    if (typing == Typing::Refused) {
        edit->setReadOnly(true);
        // A click on the text opens the list, as on any pick-only chooser.
        edit->installEventFilter(this);
    } else {
        connect(edit, &QLineEdit::textEdited, this, &ListChooser::typed);
    }
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit picked(itemText(index)); });
}

void ListChooser::show_text(const QString& text)
{
    const QSignalBlocker block(this);
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentIndex() != index)
        setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

void ListChooser::set_items(const QStringList& list)
{
    const QSignalBlocker block(this);
    const QString text = currentText();
    clear();
    addItems(list);
    show_text(text);
}

QStringList ListChooser::items() const
{
    QStringList list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list.append(itemText(i));
    return list;
}

void ListChooser::wheelEvent(QWheelEvent* event)
{
    // A wheel turned over a closed chooser must not change a radio setting
    // behind the technician's back.
    event->ignore();
}

bool ListChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isEnabled()) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tarvex
