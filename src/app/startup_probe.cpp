#include "app/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <cstdio>

namespace tarvex {
namespace {

// Long enough for the splash timer's first tick to have no part in the picture
// (the picture holds the main window alone) and for the clock panels to be set.
constexpr int kScreenshotDelayMs = 300;

}  // namespace

void StartupProbe::attach_if_asked(QWidget* window)
{
    const bool stamp = qEnvironmentVariableIsSet("TARVEX_STARTUP_STAMP");
    const QString screenshot = qEnvironmentVariable("TARVEX_SCREENSHOT");
    if (!stamp && screenshot.isEmpty())
        return;
    window->installEventFilter(new StartupProbe(window, stamp, screenshot));
}

StartupProbe::StartupProbe(QWidget* window, bool stamp, QString screenshot)
    : QObject(window), window_(window), stamp_(stamp), screenshot_(std::move(screenshot))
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
    if (stamp_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const double seconds = std::chrono::duration<double>(now).count();
        // The processor time spent so far, all threads: on a busy machine it
        // tells the program's own cost apart from the wait for a processor.
        const double cpu = double(std::clock()) / CLOCKS_PER_SEC;
        std::printf("first-paint %.6f cpu %.3f\n", seconds, cpu);
        std::fflush(stdout);
    }
    if (screenshot_.isEmpty())
        return;
    QTimer::singleShot(kScreenshotDelayMs, this, [this] {
        const bool saved = window_->grab().save(screenshot_, "PNG");
        if (!saved)
            std::fprintf(stderr, "tarvex: could not save the picture to %s\n",
                         qPrintable(screenshot_));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace tarvex
