// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/test_window.h"

#include "ops/host.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "link/link.h"
#include "service/controls.h"
#include "service/indicator.h"

namespace tarvex {

TestWindow::TestWindow(Link& link, Host& host, QWidget* parent)
    : ServiceWindow(parent),
      link_(link),
      host_(host),
      registers_group_(make_control<QGroupBox>("Frame1")),
      rssi_label_(make_control<QLabel>("Label1")),
      rssi_box_(make_text_box("Text1", QString())),
      snr_label_(make_control<QLabel>("Label2")),
      snr_box_(make_text_box("Text2", QString())),
      afc_label_(make_control<QLabel>("Label3")),
      afc_box_(make_text_box("Text3", QString())),
      audio_label_(make_control<QLabel>("Label4")),
      audio_box_(make_text_box("Text4", QString())),
      start_registers_button_(make_control<QPushButton>("Command1")),
      stop_registers_button_(make_control<QPushButton>("Command2")),
      battery_group_(make_control<QGroupBox>("Frame2")),
      charging_label_(make_control<QLabel>("Label5")),
      charging_indicator_(make_control<Indicator>("Shape1", pure_green())),
      ad_label_(make_control<QLabel>("Label6")),
      ad_box_(make_text_box("Text5", QStringLiteral("0"))),
      start_battery_button_(make_control<QPushButton>("Command3")),
      stop_battery_button_(make_control<QPushButton>("Command4"))
{
    setObjectName(QStringLiteral("Form4"));
    retranslate();

    auto* registers = new QGridLayout(registers_group_);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {rssi_label_, rssi_box_}, {snr_label_, snr_box_}, {afc_label_, afc_box_}, {audio_label_, audio_box_}};
    int row = 0;
    for (const auto& [label, box] : rows) {
        label->setBuddy(box);
        registers->addWidget(label, row, 0);
        registers->addWidget(box, row, 1);
        ++row;
    }
    registers->addWidget(start_registers_button_, row, 0);
    registers->addWidget(stop_registers_button_, row, 1);

    auto* battery = new QGridLayout(battery_group_);
    battery->addWidget(charging_label_, 0, 0);
    battery->addWidget(charging_indicator_, 0, 1, Qt::AlignCenter);
    ad_label_->setBuddy(ad_box_);
    battery->addWidget(ad_label_, 1, 0);
    battery->addWidget(ad_box_, 1, 1);
    battery->addWidget(start_battery_button_, 2, 0);
    battery->addWidget(stop_battery_button_, 2, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(registers_group_);
    layout->addWidget(battery_group_, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The radio is not asked for an answer: Start and Stop only send their
    // frame, and the reports arrive as the link hands them over.
    connect(&link_, &Link::report_received, this, &TestWindow::show_report);
    connect(start_registers_button_, &QPushButton::clicked, this,
            [this] { start_monitor(link_, MonitorMode::Registers, tells_end()); });
    connect(stop_registers_button_, &QPushButton::clicked, this,
            [this] { stop_monitor(link_, true, tells_end()); });
    connect(start_battery_button_, &QPushButton::clicked, this,
            [this] { start_monitor(link_, MonitorMode::Battery, tells_end()); });
    connect(stop_battery_button_, &QPushButton::clicked, this,
            [this] { stop_monitor(link_, false, tells_end()); });

    load();
}

void TestWindow::load()
{
    for (QLineEdit* box : {rssi_box_, snr_box_, afc_box_, audio_box_, ad_box_})
        box->setText(QStringLiteral("0"));
    charging_indicator_->set_fill_colour(pure_green());
}

void TestWindow::retranslate()
{
    setWindowTitle(tr("测试模式"));
    registers_group_->setTitle(tr("RSSI Monitor"));
    rssi_label_->setText(tr("RSSI(Reg68)"));
    snr_label_->setText(tr("SNR(Reg102)"));
    afc_label_->setText(tr("AFC(Reg70)"));
    audio_label_->setText(tr("AudioLv(Reg74)"));
    battery_group_->setTitle(tr("Battery AD"));
    charging_label_->setText(tr("Charging"));
    ad_label_->setText(tr("AD"));
    for (QPushButton* start : {start_registers_button_, start_battery_button_})
        start->setText(tr("Start"));
    for (QPushButton* stop : {stop_registers_button_, stop_battery_button_})
        stop->setText(tr("Stop"));
    // The boxes by their labels' names; the buttons by what they start and stop.
    rssi_box_->setAccessibleName(tr("RSSI(Reg68)"));
    snr_box_->setAccessibleName(tr("SNR(Reg102)"));
    afc_box_->setAccessibleName(tr("AFC(Reg70)"));
    audio_box_->setAccessibleName(tr("AudioLv(Reg74)"));
    ad_box_->setAccessibleName(tr("Battery AD"));
    start_registers_button_->setAccessibleName(tr("Start RSSI Monitor"));
    stop_registers_button_->setAccessibleName(tr("Stop RSSI Monitor"));
    start_battery_button_->setAccessibleName(tr("Start Battery AD"));
    stop_battery_button_->setAccessibleName(tr("Stop Battery AD"));
    charging_indicator_->setAccessibleName(tr("Charging"));
    charging_indicator_->setAccessibleDescription(tr("Red while the battery is charging, green otherwise"));
}

bool TestWindow::may_reload() const
{
    // start_monitor turns the handing over on and stop_monitor turns it off, so a reload cannot
    // put zeros over values still coming in.
    return !link_.handing_over_reports();
}

void TestWindow::show_report(const ReplyPayload& payload)
{
    // The qualifier is needed: a plain show_report would find this one-argument member first. A
    // payload whose first byte is neither 1 nor 2 changes nothing.
    tarvex::show_report(payload, *this);
}

// Payload 1, 60, 0, 25, 1, 4, 7 shows RSSI 60, SNR 25, AFC 1 * 256 + 4 = 260 and audio 7.
void TestWindow::show_registers(const RegisterReport& report)
{
    rssi_box_->setText(QString::number(report.rssi));
    snr_box_->setText(QString::number(report.snr));
    afc_box_->setText(QString::number(report.afc));
    audio_box_->setText(QString::number(report.audio));
}

// Payload 2, 1, 3, 32 gives red and 3 * 256 + 32 = 800; a second byte other than 1 counts as not
// charging.
void TestWindow::show_battery(const BatteryReport& report)
{
    // Red while the battery charges, green otherwise.
    charging_indicator_->set_fill_colour(report.charging ? pure_red() : pure_green());
    ad_box_->setText(QString::number(report.ad));
}

OperationDone TestWindow::tells_end()
{
    return [this](const Outcome& ended) { host_.tell(ended); };
}

}  // namespace tarvex
