// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tarvex {
namespace {

// Moves a rectangle as little as possible so that it lies on the area; one
// larger than the area keeps its top left corner on it.
QRect onto(QRect frame, const QRect& area)
{
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919, a frame 400
    // wide at 1700 moves to 1520; one 2000 wide would get -80, and the outer max brings it back to
    // 0.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

// Fits its window onto the screen whenever the window is shown.
class OnScreenKeeper : public QObject {
public:
    // The window is the keeper's parent and deletes it, which is why keep_on_screen can drop the
    // pointer.
    explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            fit();
            // With this as context, the call is dropped if the keeper is destroyed first; a window
            // hidden meanwhile is caught by the check in fit().
            QTimer::singleShot(0, this, [this] { fit(); });
        }
        return false;
    }

private:
    void fit()
    {
        if (!window_ || !window_->isVisible())
            return;
        const QScreen* screen = window_->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QMargins margins = frame_margins(window_);
        // fit_frame works on whole frames, so the decorations are added to the content sizes here
        // and taken off again in apply_frame.
        const QSize decorations(margins.left() + margins.right(), margins.top() + margins.bottom());
        const QWidget* parent = window_->parentWidget() ? window_->parentWidget()->window() : nullptr;
        // Without a parent the window keeps its own centre.
        const QPoint centre = parent ? parent->frameGeometry().center() : window_->frameGeometry().center();
        apply_frame(window_, fit_frame(window_->size().expandedTo(window_->sizeHint()) + decorations,
                                       window_->minimumSizeHint() + decorations, centre, available));
    }

    QPointer<QWidget> window_;
};

}  // namespace

QRect fit_frame(QSize wanted, QSize minimum, QPoint centre, const QRect& available)
{
    // The minimum is applied last and so wins over the area: with 1040 available, a wanted height
    // of 1200 becomes 1040, but a minimum of 1100 gives 1100, and onto() then keeps the top edge
    // visible.
    const QSize size = wanted.boundedTo(available.size()).expandedTo(minimum);
    QRect frame(QPoint(), size);
    frame.moveCenter(centre);
    return onto(frame, available);
}

QRect beside_frame(QSize size, const QRect& main, const QRect& available)
{
    QRect frame(QPoint(main.right() + 1, main.top()), size);
    if (frame.right() > available.right()) {
        // Ends just left of main without overlapping it. If neither side has room, the frame goes
        // against an edge of the area and may cover part of main.
        const QRect left(QPoint(main.left() - size.width(), main.top()), size);
        if (left.left() >= available.left())
            frame = left;
        else if (main.center().x() < available.center().x())
            frame.moveRight(available.right());   // towards the side with more room
        else
            frame.moveLeft(available.left());
    }
    // Only the horizontal place is settled so far; this corrects the vertical one, and a frame
    // wider than the area.
    return onto(frame, available);
}

QMargins frame_margins(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void keep_on_screen(QWidget* window)
{
    new OnScreenKeeper(window);
}

void apply_frame(QWidget* window, const QRect& frame)
{
    const QMargins margins = frame_margins(window);
    // resize() takes the size without decorations. The lower bound can leave the window larger
    // than the frame asked for.
    window->resize(frame.size().shrunkBy(margins).expandedTo(window->minimumSizeHint()));
    window->move(frame.topLeft());   // move() places the frame's top left corner
}

}  // namespace tarvex
