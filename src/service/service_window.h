// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three service windows have in common: modeless top-level windows
// that are made once and kept. Closing one only hides it, so that an
// operation still waiting when its window is closed finishes on a live view;
// opening it again runs its load step anew, as a freshly loaded window would,
// unless what it shows must survive the closing (an operation of it still
// running, the radio still reporting into the test window).

#include <QWidget>

namespace tarvex {

class ServiceWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The window's load step: its controls as the window opens.
    virtual void load() = 0;

protected:
    // Whether opening the window again may load it afresh.
    virtual bool may_reload() const = 0;

    // Sets every text of the window in the language chosen; run by the
    // window's constructor and again whenever the language changes.
    virtual void retranslate() = 0;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_closed = false;
};

}  // namespace tarvex
