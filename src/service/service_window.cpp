// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/service_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace tarvex {

void ServiceWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ServiceWindow::closeEvent(QCloseEvent* event)
{
    m_closed = true;
    QWidget::closeEvent(event);
}

void ServiceWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window from the keyboard alone, as it closes a box;
    // closing only hides it (see closeEvent).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ServiceWindow::showEvent(QShowEvent* event)
{
    if (m_closed && may_reload())
        load();
    m_closed = false;
    QWidget::showEvent(event);
}

}  // namespace tarvex
