#include "service/test_window.h"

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

Form4::Form4(Link& link, QWidget* parent)
    : ServiceWindow(parent),
      m_link(link),
      Frame1(make_control<QGroupBox>("Frame1", QStringLiteral("RSSI Monitor"))),
      Label1(make_control<QLabel>("Label1", QStringLiteral("RSSI(Reg68)"))),
      Text1(make_text_box("Text1", QString())),
      Label2(make_control<QLabel>("Label2", QStringLiteral("SNR(Reg102)"))),
      Text2(make_text_box("Text2", QString())),
      Label3(make_control<QLabel>("Label3", QStringLiteral("AFC(Reg70)"))),
      Text3(make_text_box("Text3", QString())),
      Label4(make_control<QLabel>("Label4", QStringLiteral("AudioLv(Reg74)"))),
      Text4(make_text_box("Text4", QString())),
      Command1(make_control<QPushButton>("Command1", QStringLiteral("Start"))),
      Command2(make_control<QPushButton>("Command2", QStringLiteral("Stop"))),
      Frame2(make_control<QGroupBox>("Frame2", QStringLiteral("Battery AD"))),
      Label5(make_control<QLabel>("Label5", QStringLiteral("Charging"))),
      Shape1(make_control<Indicator>("Shape1", pure_green())),
      Label6(make_control<QLabel>("Label6", QStringLiteral("AD"))),
      Text5(make_text_box("Text5", QStringLiteral("0"))),
      Command3(make_control<QPushButton>("Command3", QStringLiteral("Start"))),
      Command4(make_control<QPushButton>("Command4", QStringLiteral("Stop")))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("测试模式"));

    auto* registers = new QGridLayout(Frame1);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {Label1, Text1}, {Label2, Text2}, {Label3, Text3}, {Label4, Text4}};
    int row = 0;
    for (const auto& [label, box] : rows) {
        registers->addWidget(label, row, 0);
        registers->addWidget(box, row, 1);
        ++row;
    }
    registers->addWidget(Command1, row, 0);
    registers->addWidget(Command2, row, 1);

    auto* battery = new QGridLayout(Frame2);
    battery->addWidget(Label5, 0, 0);
    battery->addWidget(Shape1, 0, 1, Qt::AlignCenter);
    battery->addWidget(Label6, 1, 0);
    battery->addWidget(Text5, 1, 1);
    battery->addWidget(Command3, 2, 0);
    battery->addWidget(Command4, 2, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The radio is not asked for an answer: Start and Stop only send their
    // frame, and the reports arrive through display_Monit.
    connect(Command1, &QPushButton::clicked, this,
            [this] { start_monitor(m_link, MonitorMode::Registers); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { stop_monitor(m_link, true); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { start_monitor(m_link, MonitorMode::Battery); });
    connect(Command4, &QPushButton::clicked, this,
            [this] { stop_monitor(m_link, false); });

    load();
}

void Form4::load()
{
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->setText(QStringLiteral("0"));
    Shape1->set_fill_colour(pure_green());
}

bool Form4::may_reload() const
{
    return !m_link.handing_over_reports();
}

void Form4::display_Monit(const ReplyPayload& payload)
{
    tarvex::display_Monit(payload, *this);
}

void Form4::show_registers(const RegisterReport& report)
{
    Text1->setText(QString::number(report.rssi));
    Text2->setText(QString::number(report.snr));
    Text3->setText(QString::number(report.afc));
    Text4->setText(QString::number(report.audio));
}

void Form4::show_battery(const BatteryReport& report)
{
    // Red while the battery charges, green otherwise.
    Shape1->set_fill_colour(report.charging ? pure_red() : pure_green());
    Text5->setText(QString::number(report.ad));
}

}  // namespace tarvex
