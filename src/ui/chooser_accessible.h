// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choosers as a screen reader meets them. Qt's own combo box interface
// names a combo box on Linux by its current text, so that seven choosers
// would all be read as their values ("combo box 4:custom", "combo box OFF").
// This one names a chooser by its accessible name (or its buddy label), gives
// its text as the value, and opens its list on the "show menu" and "press"
// actions; the line edit inside it is no control of its own. The value also
// goes out as the chooser's (read-only) text: AT-SPI has no text value for a
// combo box otherwise, and a screen reader reads a combo box's text after
// its name ("Region, combo box, 1:USA").

#include <QAccessibleWidget>

namespace tarvex {

class ListChooser;

class ChooserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChooserAccessible(ListChooser* chooser);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // The text interface: the current text, read-only, no selection.
    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

    // For QAccessible::installFactory: an interface for every ListChooser.
    static QAccessibleInterface* factory(const QString& class_name, QObject* object);

private:
    ListChooser* chooser() const;
};

}  // namespace tarvex
