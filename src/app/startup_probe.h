#pragma once
// Two helpers for measuring and documenting the program, both asleep unless
// their environment variable is set:
//   TARVEX_STARTUP_STAMP=1    print "first-paint <seconds since the epoch> cpu
//                             <processor seconds used>" on stdout once the main
//                             window has first been painted
//   TARVEX_SCREENSHOT=<file>  save a picture of the main window to <file> (PNG)
//                             shortly after its first paint, then end the program

#include <QObject>

class QWidget;

namespace tarvex {

class StartupProbe : public QObject {
    Q_OBJECT
public:
    // Watches `window`; does nothing when neither variable is set.
    static void attach_if_asked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StartupProbe(QWidget* window, bool stamp, QString screenshot);
    void after_first_paint();

    QWidget* window_;
    bool stamp_;
    QString screenshot_;
};

}  // namespace tarvex
