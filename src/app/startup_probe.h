// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A helper for documenting the program, asleep unless its environment
// variable is set:
//   TARVEX_SCREENSHOT=<file>  save a picture of the main window to <file> (PNG)
//                             shortly after its first paint, then end the program
// (How fast the window appears is measured from outside, by
// tarvex-startup-watch.)

#include <QObject>

class QWidget;

namespace tarvex {

class StartupProbe : public QObject {
    Q_OBJECT
public:
    // Watches `window`; does nothing when the variable is not set.
    static void attach_if_asked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartupProbe(QWidget* window, QString screenshot);
    void after_first_paint();

    QWidget* window_;
    QString screenshot_;
};

}  // namespace tarvex
