// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panels.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>

namespace tarvex {

// The bar is the parent of this object and of the labels, so all of them are destroyed with it.
StatusPanels::StatusPanels(QStatusBar* bar) : QObject(bar)
{
    status_ = new QLabel(bar);
    status_->setObjectName(QStringLiteral("StatusPanel1"));
    lock_ = new QLabel(QStringLiteral("Plan locked until the radio is done"), bar);
    lock_->setObjectName(QStringLiteral("StatusPanelLock"));
    lock_->hide();
    date_ = new QLabel(bar);
    time_ = new QLabel(bar);
    bar->addWidget(status_, 1);
    bar->addWidget(lock_);
    bar->addPermanentWidget(date_);
    bar->addPermanentWidget(time_);
    // Single shot because show_clock starts it again with a newly measured delay, so lateness does
    // not add up.
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::CoarseTimer);
    connect(&clock_, &QTimer::timeout, this, &StatusPanels::show_clock);
    show_clock();
}

void StatusPanels::show_plan_locked(bool locked)
{
    lock_->setVisible(locked);
}

void StatusPanels::show_clock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    date_->setText(locale.toString(now.date(), QLocale::ShortFormat));
    time_->setText(now.time().toString(QStringLiteral("HH:mm")));
    // Wake again just after the next minute begins.
    const int ms_into_minute = now.time().second() * 1000 + now.time().msec();
    // At 12:34:20.500 this gives 60000 - 20500 + 50 = 39550 ms. The coarse timer may fire a few
    // percent early; show_clock then sets the same minute again and waits for the rest.
    clock_.start(60'000 - ms_into_minute + 50);
}

}  // namespace tarvex
