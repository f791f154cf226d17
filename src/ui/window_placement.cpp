// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QWidget>

#include <algorithm>

namespace tarvex {
namespace {

// Moves a rectangle as little as possible so that it lies on the area; one
// larger than the area keeps its top left corner on it.
QRect onto(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

}  // namespace

QRect fit_frame(QSize wanted, QSize minimum, QPoint centre, const QRect& available)
{
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    QRect frame(QPoint(), size);
    frame.moveCenter(centre);
    return onto(frame, available);
}

QRect beside_frame(QSize size, const QRect& main, const QRect& available)
{
    QRect frame(QPoint(main.right() + 1, main.top()), size);
    if (frame.right() > available.right()) {
        const QRect left(QPoint(main.left() - size.width(), main.top()), size);
        if (left.left() >= available.left())
            frame = left;
        else if (main.center().x() < available.center().x())
            frame.moveRight(available.right());   // towards the side with more room
        else
            frame.moveLeft(available.left());
    }
    return onto(frame, available);
}

QMargins frame_margins(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void apply_frame(QWidget* window, const QRect& frame)
{
    const QMargins margins = frame_margins(window);
    window->resize(frame.size().shrunkBy(margins).expandedTo(window->minimumSizeHint()));
    window->move(frame.topLeft());   // move() places the frame's top left corner
}

}  // namespace tarvex
