// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test window: starts and stops the radio's live register and
// battery reports and shows each report as it arrives, open or closed.

#include "ops/service_operations.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class Indicator;
class Host;
class Link;

class TestWindow : public ServiceWindow, public MonitorView {
    Q_OBJECT
public:
    // The window tells what its operations end with through `host`.
    TestWindow(Link& link, Host& host, QWidget* parent = nullptr);

    // The window's load step: every value "0", the indicator green.
    void load() override;
    // Every reply the link hands over while the monitor runs.
    void show_report(const ReplyPayload& payload);

    void show_registers(const RegisterReport& report) override;
    void show_battery(const BatteryReport& report) override;

protected:
    // While the radio reports, the window keeps showing its reports.
    void retranslate() override;
    bool may_reload() const override;

private:
    // What a Start or Stop ends with, told through the host.
    OperationDone tells_end();

    Link& link_;
    Host& host_;

    QGroupBox* registers_group_;
    QLabel* rssi_label_;
    QLineEdit* rssi_box_;
    QLabel* snr_label_;
    QLineEdit* snr_box_;
    QLabel* afc_label_;
    QLineEdit* afc_box_;
    QLabel* audio_label_;
    QLineEdit* audio_box_;
    QPushButton* start_registers_button_;
    QPushButton* stop_registers_button_;
    QGroupBox* battery_group_;
    QLabel* charging_label_;
    Indicator* charging_indicator_;
    QLabel* ad_label_;
    QLineEdit* ad_box_;
    QPushButton* start_battery_button_;
    QPushButton* stop_battery_button_;
};

}  // namespace tarvex
