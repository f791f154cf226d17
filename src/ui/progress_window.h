#pragma once
// The progress window of a write or read: a small fixed window with
// one progress bar running from 0 to 250. Its close box tells the main window,
// which gives the buttons back and lets the operation end.

#include <QWidget>

class QProgressBar;

namespace tarvex {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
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
