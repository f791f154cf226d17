// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choosers as a screen reader meets them. Qt's own combo box interface
// names a combo box on Linux by its current text, so that seven choosers
// would all be read as their values ("combo box 4:custom", "combo box OFF").
// This one names a chooser by its accessible name (or its buddy label), gives
// its text as the value, and opens its list on the "show menu" and "press"
// actions; the line edit inside it is no control of its own.

#include <QAccessibleWidget>

namespace tarvex {

class ListChooser;

class ChooserAccessible : public QAccessibleWidget {
public:
    explicit ChooserAccessible(ListChooser* chooser);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    // For QAccessible::installFactory: an interface for every ListChooser.
    static QAccessibleInterface* factory(const QString& class_name, QObject* object);

private:
    ListChooser* chooser() const;
};

}  // namespace tarvex
