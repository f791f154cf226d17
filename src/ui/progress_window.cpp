// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress_window.h"

#include <QCloseEvent>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tarvex {

ProgressWindow::ProgressWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form5"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, kMaximum);
    bar_->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    const int margin = fontMetrics().height();
    layout->setContentsMargins(margin, margin * 2, margin, margin * 2);
    layout->addWidget(bar_);
    layout->addStretch();
    // About 362 x 206 at 96 dpi; it grows with a larger font rather than clip.
    setMinimumSize(362, 206);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    reset();
}

void ProgressWindow::reset()
{
    setWindowTitle(QString());
    bar_->setValue(bar_->minimum());
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // Hidden rather than destroyed: the next write or read finds it as new.
    event->accept();
    emit closed_by_user();
    reset();
}

}  // namespace tarvex
