#pragma once
// Form4, the test window: starts and stops the radio's live register and
// battery reports and shows each report as it arrives (display_Monit).

#include "link/service_ops.h"
#include "service/service_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class Indicator;
class Link;

class Form4 : public ServiceWindow, public MonitorView {
    Q_OBJECT
public:
    explicit Form4(Link& link, QWidget* parent = nullptr);

    // The window's load step: every value "0", the indicator green.
    void load() override;
    // Called by the link for every reply while the monitor runs.
    void display_Monit(const ReplyPayload& payload);

    void show_registers(const RegisterReport& report) override;
    void show_battery(const BatteryReport& report) override;

protected:
    // While the radio reports, the window keeps showing its reports.
    bool may_reload() const override;

private:
    Link& m_link;

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QLabel* Label4;
    QLineEdit* Text4;
    QPushButton* Command1;
    QPushButton* Command2;
    QGroupBox* Frame2;
    QLabel* Label5;
    Indicator* Shape1;
    QLabel* Label6;
    QLineEdit* Text5;
    QPushButton* Command3;
    QPushButton* Command4;
};

}  // namespace tarvex
