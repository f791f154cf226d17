// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chooser_accessible.h"

#include <QLineEdit>

#include "ui/list_chooser.h"

namespace tarvex {

ChooserAccessible::ChooserAccessible(ListChooser* chooser) : QAccessibleWidget(chooser, QAccessible::ComboBox) {}

ListChooser* ChooserAccessible::chooser() const
{
    // The cast holds because the constructor takes nothing but a ListChooser.
    return static_cast<ListChooser*>(widget());
}

QString ChooserAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return chooser()->currentText();
    // The widget's accessible name, else its buddy label's text.
    return QAccessibleWidget::text(t);
}

void* ChooserAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed: the class has two bases, and the caller reads the void pointer as a text
    // interface, so it must point at that base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void ChooserAccessible::selection(int, int* start, int* end) const
{
    *start = 0;
    *end = 0;
}

QString ChooserAccessible::text(int start, int end) const
{
    // The end is exclusive: for "OFF", 1 to 3 becomes mid(1, 2) and gives "FF".
    return chooser()->currentText().mid(start, end - start);
}

int ChooserAccessible::characterCount() const
{
    return int(chooser()->currentText().size());
}

QString ChooserAccessible::attributes(int offset, int* start, int* end) const
{
    *start = offset;
    *end = offset;
    return QString();
}

QAccessible::State ChooserAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // isEditable() is asked first because a combo box that is not editable has no line edit, and
    // lineEdit() is then null.
    state.editable = chooser()->isEditable() && !chooser()->lineEdit()->isReadOnly();
    return state;
}

QStringList ChooserAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ChooserAccessible::doAction(const QString& action)
{
    if (action == showMenuAction() || action == pressAction()) {
        chooser()->showPopup();
        // Returns here so that the base class does not act on the same request again.
        return;
    }
    QAccessibleWidget::doAction(action);
}

QAccessibleInterface* ChooserAccessible::factory(const QString& class_name, QObject* object)
{
    // The cast also covers a null object. A null result lets Qt go on to its other factories; an
    // interface that is returned passes into Qt's keeping.
    if (class_name == QLatin1String(ListChooser::staticMetaObject.className()))
        if (auto* chooser = qobject_cast<ListChooser*>(object))
            return new ChooserAccessible(chooser);
    return nullptr;
}

}  // namespace tarvex
