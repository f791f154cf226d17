// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window of a write or read: a small fixed window with
// one progress bar, which each operation sets to end at its last step. Its close box tells the main window,
// which gives the buttons back and lets the operation end.

#include <QWidget>

class QProgressBar;

namespace tarvex {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // The bar's range until an operation sets its own.
    static constexpr int kMaximum = 250;

    explicit ProgressWindow(QWidget* owner);

    QProgressBar* bar() const { return bar_; }
    // Back to the state of a freshly made window: bar at 0, no caption.
    void reset();

signals:
    // The user closed the window with its close box.
    void closed_by_user();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QProgressBar* bar_;
};

}  // namespace tarvex
