// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down chooser. Its text can be any text the program puts in (a file or
// the radio may bring one outside the list), but the user either only picks
// from the list (typing discarded) or, where the chooser takes free text,
// types too. Picks and typing are reported; texts the program sets are not.

#include <QComboBox>

namespace tarvex {

class ListChooser : public QComboBox {
    Q_OBJECT
public:
    enum class Typing { Refused, Accepted };

    explicit ListChooser(Typing typing, QWidget* parent = nullptr);

    // Sets the text without reporting it; an entry of that text becomes the
    // current one.
    void show_text(const QString& text);
    // Replaces the list, keeping the text.
    void set_items(const QStringList& items);
    QStringList items() const;

signals:
    void picked(const QString& text);   // a choice from the list
    void typed(const QString& text);    // the user changed the text by typing

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tarvex
