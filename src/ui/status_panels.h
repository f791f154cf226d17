// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panels of the main window's status bar: the status line of every
// operation, the word that the plan is locked while a write or read works on
// it (hidden otherwise), then the date and the time of day, which keep
// themselves current.

#include <QObject>
#include <QTimer>

class QLabel;
class QStatusBar;

namespace tarvex {

class StatusPanels : public QObject {
    Q_OBJECT
public:
    explicit StatusPanels(QStatusBar* bar);

    QLabel* status_panel() const { return status_; }
    QLabel* lock_panel() const { return lock_; }
    void show_plan_locked(bool locked);
    QLabel* date_panel() const { return date_; }
    QLabel* time_panel() const { return time_; }

private:
    void show_clock();

    QLabel* status_;
    QLabel* lock_;
    QLabel* date_;
    QLabel* time_;
    QTimer clock_;
};

}  // namespace tarvex
