#pragma once
// Form3, the engineering window: reads and writes the radio's two RSSI
// squelch thresholds. A thin view over the threshold operations of the link.

#include "link/service_ops.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tarvex {

class Link;

class Form3 : public ServiceWindow, public ThresholdView {
    Q_OBJECT
public:
    explicit Form3(Link& link, QWidget* parent = nullptr);

    // The window's load step: the scroll bars at 42 (narrow) and 40 (wide).
    void load() override;
    bool operation_running() const { return m_running; }

    QString narrow_text() const override;
    QString wide_text() const override;
    void show_thresholds(int narrow, int wide) override;

protected:
    bool may_reload() const override { return !m_running; }

private:
    void Command1_Click();   // "Read"
    void Command2_Click();   // "Write"
    // Runs one operation with both buttons held, so that a second click
    // cannot queue a second exchange behind the first.
    void run_operation(Outcome (*operation)(Link&, ThresholdView&));

    Link& m_link;
    bool m_running = false;

    QGroupBox* Frame1;
    QLabel* Label1;
    QScrollBar* HScroll1;
    QLineEdit* Text1;
    QLabel* Label2;
    QScrollBar* HScroll2;
    QLineEdit* Text2;
    QPushButton* Command2;
    QPushButton* Command1;
};

}  // namespace tarvex
