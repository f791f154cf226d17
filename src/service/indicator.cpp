// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/indicator.h"

#include <QPainter>

namespace tarvex {

Indicator::Indicator(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour)
{
    setFixedSize(sizeHint());
}

void Indicator::set_fill_colour(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void Indicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(m_colour);
    // One pixel in on each side, 18 by 18 of the 20, leaves room for the outline.
    painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

}  // namespace tarvex
