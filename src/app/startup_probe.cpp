// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace tarvex {
namespace {

// Long enough for the splash timer's first tick to have no part in the picture
// (the picture holds the main window alone) and for the clock panels to be set.
constexpr int kScreenshotDelayMs = 300;

}  // namespace

void StartupProbe::attach_if_asked(QWidget* window)
{
    const QString screenshot = qEnvironmentVariable("TARVEX_SCREENSHOT");
    if (screenshot.isEmpty())
        return;
    window->installEventFilter(new StartupProbe(window, screenshot));
}

StartupProbe::StartupProbe(QWidget* window, QString screenshot)
    : QObject(window), window_(window), screenshot_(std::move(screenshot))
{
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        // The painted picture reaches the screen when this event is done.
        QTimer::singleShot(0, this, &StartupProbe::after_first_paint);
    }
    return false;
}

void StartupProbe::after_first_paint()
{
    QTimer::singleShot(kScreenshotDelayMs, this, [this] {
        const bool saved = window_->grab().save(screenshot_, "PNG");
        if (!saved)
            std::fprintf(stderr, "tarvex: could not save the picture to %s\n",
                         qPrintable(screenshot_));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace tarvex
