#include "service/engineering_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "service/controls.h"

namespace tarvex {

namespace {

QScrollBar* make_threshold_scroll(const char* name)
{
    auto* scroll = make_control<QScrollBar>(name, Qt::Horizontal);
    scroll->setRange(kThresholdMin, kThresholdMax);
    scroll->setValue(kThresholdMin);
    scroll->setMinimumWidth(160);
    return scroll;
}

}  // namespace

Form3::Form3(Link& link, QWidget* parent)
    : ServiceWindow(parent),
      m_link(link),
      Frame1(make_control<QGroupBox>("Frame1", QStringLiteral("RSSI"))),
      Label1(make_control<QLabel>("Label1", QStringLiteral("RSSI Narrow"))),
      HScroll1(make_threshold_scroll("HScroll1")),
      Text1(make_text_box("Text1", QStringLiteral("Text1"))),
      Label2(make_control<QLabel>("Label2", QStringLiteral("RSSI Wide"))),
      HScroll2(make_threshold_scroll("HScroll2")),
      Text2(make_text_box("Text2", QStringLiteral("Text2"))),
      Command2(make_control<QPushButton>("Command2", QStringLiteral("Write"))),
      Command1(make_control<QPushButton>("Command1", QStringLiteral("Read")))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("工程模式"));

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(HScroll1, 0, 1);
    grid->addWidget(Text1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(HScroll2, 1, 1);
    grid->addWidget(Text2, 1, 2);
    grid->addWidget(Command2, 2, 2);
    Text1->setMaximumWidth(60);
    Text2->setMaximumWidth(60);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The scroll bar is the source of the text; typing does not move it back.
    connect(HScroll1, &QScrollBar::valueChanged, Text1,
            [this](int value) { Text1->setText(QString::number(value)); });
    connect(HScroll2, &QScrollBar::valueChanged, Text2,
            [this](int value) { Text2->setText(QString::number(value)); });
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    load();
}

void Form3::load()
{
    HScroll1->setValue(kThresholdNarrowDefault);
    HScroll2->setValue(kThresholdWideDefault);
    // A value already at its default raises no change; the text must follow anyway.
    Text1->setText(QString::number(HScroll1->value()));
    Text2->setText(QString::number(HScroll2->value()));
}

QString Form3::narrow_text() const { return Text1->text(); }
QString Form3::wide_text() const { return Text2->text(); }

void Form3::show_thresholds(int narrow, int wide)
{
    // The scroll bar shows what it can; the box shows what the radio holds.
    HScroll1->setValue(clamp_threshold_to_scroll(narrow));
    Text1->setText(QString::number(narrow));
    HScroll2->setValue(clamp_threshold_to_scroll(wide));
    Text2->setText(QString::number(wide));
}

void Form3::Command1_Click() { run_operation(&read_thresholds); }
void Form3::Command2_Click() { run_operation(&write_thresholds); }

void Form3::run_operation(Outcome (*operation)(Link&, ThresholdView&))
{
    if (m_running)
        return;
    m_running = true;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    operation(m_link, *this);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    m_running = false;
}

}  // namespace tarvex
