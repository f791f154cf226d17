// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window (frmSplash) shown over the main window at start-up. It
// goes at the first key press or click on it, a click on the main window's
// background, or the main window's splash timer.

#include <QWidget>

class QPushButton;

namespace tarvex {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

    QPushButton* ok_button() const { return ok_button_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPushButton* ok_button_;
};

}  // namespace tarvex
