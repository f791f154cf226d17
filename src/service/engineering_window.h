// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engineering window: reads and writes the radio's two RSSI
// squelch thresholds. A thin view over the threshold operations of the link.

#include "ops/service_operations.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tarvex {

class Host;
class Link;

class EngineeringWindow : public ServiceWindow, public ThresholdView {
    Q_OBJECT
public:
    // The window tells what its operations end with through `host`.
    EngineeringWindow(Link& link, Host& host, QWidget* parent = nullptr);

    // The window's load step: the scroll bars at 42 (narrow) and 40 (wide).
    void load() override;
    bool operation_running() const { return running_; }

    QString narrow_text() const override;
    QString wide_text() const override;
    void show_thresholds(int narrow, int wide) override;

protected:
    void retranslate() override;
    bool may_reload() const override { return !running_; }

private:
    void read_clicked();   // "Read"
    void write_clicked();   // "Write"
    // Runs one operation with both buttons held, so that a second click
    // cannot queue a second exchange behind the first.
    // Both buttons are off from the click until the operation has ended.
    using ThresholdOperation = void (*)(Link&, ThresholdView&, OperationDone);
    void run_operation(ThresholdOperation operation);

    Link& link_;
    Host& host_;
    bool running_ = false;

    QGroupBox* rssi_group_;
    QLabel* narrow_label_;
    QScrollBar* narrow_scroll_;
    QLineEdit* narrow_box_;
    QLabel* wide_label_;
    QScrollBar* wide_scroll_;
    QLineEdit* wide_box_;
    QPushButton* write_button_;
    QPushButton* read_button_;
};

}  // namespace tarvex
