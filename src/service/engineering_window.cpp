// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/engineering_window.h"

#include "ops/host.h"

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

EngineeringWindow::EngineeringWindow(Link& link, Host& host, QWidget* parent)
    : ServiceWindow(parent),
      link_(link),
      host_(host),
      rssi_group_(make_control<QGroupBox>("Frame1")),
      narrow_label_(make_control<QLabel>("Label1")),
      narrow_scroll_(make_threshold_scroll("HScroll1")),
      narrow_box_(make_text_box("Text1", QStringLiteral("Text1"))),
      wide_label_(make_control<QLabel>("Label2")),
      wide_scroll_(make_threshold_scroll("HScroll2")),
      wide_box_(make_text_box("Text2", QStringLiteral("Text2"))),
      write_button_(make_control<QPushButton>("Command2")),
      read_button_(make_control<QPushButton>("Command1"))
{
    setObjectName(QStringLiteral("Form3"));
    retranslate();

    auto* grid = new QGridLayout(rssi_group_);
    grid->addWidget(narrow_label_, 0, 0);
    grid->addWidget(narrow_scroll_, 0, 1);
    grid->addWidget(narrow_box_, 0, 2);
    grid->addWidget(wide_label_, 1, 0);
    grid->addWidget(wide_scroll_, 1, 1);
    grid->addWidget(wide_box_, 1, 2);
    grid->addWidget(write_button_, 2, 2);
    narrow_label_->setBuddy(narrow_scroll_);
    wide_label_->setBuddy(wide_scroll_);
    narrow_box_->setMaximumWidth(60);
    wide_box_->setMaximumWidth(60);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rssi_group_);
    layout->addWidget(read_button_, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The scroll bar is the source of the text; typing does not move it back.
    connect(narrow_scroll_, &QScrollBar::valueChanged, narrow_box_,
            [this](int value) { narrow_box_->setText(QString::number(value)); });
    connect(wide_scroll_, &QScrollBar::valueChanged, wide_box_,
            [this](int value) { wide_box_->setText(QString::number(value)); });
    connect(read_button_, &QPushButton::clicked, this, &EngineeringWindow::read_clicked);
    connect(write_button_, &QPushButton::clicked, this, &EngineeringWindow::write_clicked);

    load();
}

void EngineeringWindow::retranslate()
{
    setWindowTitle(tr("工程模式"));
    rssi_group_->setTitle(tr("RSSI"));
    narrow_label_->setText(tr("RSSI Narrow"));
    wide_label_->setText(tr("RSSI Wide"));
    write_button_->setText(tr("Write"));
    read_button_->setText(tr("Read"));
    // A screen reader names each bar and box by what it sets, not by its value.
    narrow_scroll_->setAccessibleName(tr("RSSI Narrow threshold"));
    wide_scroll_->setAccessibleName(tr("RSSI Wide threshold"));
    narrow_box_->setAccessibleName(tr("RSSI Narrow value"));
    wide_box_->setAccessibleName(tr("RSSI Wide value"));
    write_button_->setAccessibleDescription(tr("Writes both thresholds into the radio"));
    read_button_->setAccessibleDescription(tr("Reads both thresholds from the radio"));
}

void EngineeringWindow::load()
{
    narrow_scroll_->setValue(kThresholdNarrowDefault);
    wide_scroll_->setValue(kThresholdWideDefault);
    // A value already at its default raises no change; the text must follow anyway.
    narrow_box_->setText(QString::number(narrow_scroll_->value()));
    wide_box_->setText(QString::number(wide_scroll_->value()));
}

// The box's text as it stands, unparsed: after typing it can differ from the scroll bar or be no
// number.
QString EngineeringWindow::narrow_text() const { return narrow_box_->text(); }
QString EngineeringWindow::wide_text() const { return wide_box_->text(); }

void EngineeringWindow::show_thresholds(int narrow, int wide)
{
    // The scroll bar shows what it can; the box shows what the radio holds.
    narrow_scroll_->setValue(clamp_threshold_to_scroll(narrow));
    // Must follow setValue(): a bar that moves writes its own, limited value into the box through
    // valueChanged, and this line then puts the unlimited number back.
    narrow_box_->setText(QString::number(narrow));
    wide_scroll_->setValue(clamp_threshold_to_scroll(wide));
    wide_box_->setText(QString::number(wide));
}

void EngineeringWindow::read_clicked() { run_operation(&read_thresholds); }
void EngineeringWindow::write_clicked() { run_operation(&write_thresholds); }

void EngineeringWindow::run_operation(ThresholdOperation operation)
{
    if (running_)
        return;
    running_ = true;
    read_button_->setEnabled(false);
    write_button_->setEnabled(false);
    operation(link_, *this, [this](const Outcome& ended) {
        host_.tell(ended);
        read_button_->setEnabled(true);
        write_button_->setEnabled(true);
        running_ = false;
    });
}

}  // namespace tarvex
