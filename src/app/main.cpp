// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the splash over the main window, then the event loop.

#include <QApplication>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/startup_probe.h"
#include "languages/languages.h"
#include "app/window_font.h"
#include "service/service_windows.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"

namespace {

// Without a display the toolkit would abort with a message few would
// understand; say what to do instead.
bool display_missing()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// --version and --help are answered before the toolkit starts, so that they
// work without a display (from a terminal, a packaging check). Every other
// argument is left to Qt (-platform, -style ...).
std::optional<int> answer_without_window(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tarvex %s\n", TARVEX_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: tarvex [FILE] | --help | --version\n"
                        "Opens the programming window of the hand-held UHF radio, with the\n"
                        "channel file FILE loaded as Open(&O) loads it.\n"
                        "The radio is on COM1 unless the menu Setup(&S) > Port(&C) chooses\n"
#ifdef Q_OS_WIN
                        "another.\n"
#else
                        "another; TARVEX_COMn names the device behind port n.\n"
#endif
                        "The command-line tool tarvex-cli does the same work from a shell.\n");
            return 0;
        }
    }
    return std::nullopt;
}

// The channel file named on the command line (a file manager's "Open With"),
// after Qt took its own options out. More than one is a mistake.
std::optional<QString> file_argument(const QStringList& arguments, bool& too_many)
{
    QStringList files = arguments.mid(1);
    too_many = files.size() > 1;
    if (files.size() != 1)
        return std::nullopt;
    return files.first();
}

// The window's icon, in the sizes a title bar and a task bar show. The large
// ones (for a task switcher) are nine tenths of the pixels to decode, and are
// added once the window is on the screen (with_large_sizes).
QIcon window_icon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/tarvex-%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon with_large_sizes(QIcon icon)
{
    for (const int size : {128, 256})
        icon.addFile(QStringLiteral(":/icons/tarvex-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answer_without_window(argc, argv))
        return *status;
    if (display_missing()) {
        std::fprintf(stderr,
                     "tarvex: no display to show the window on (neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or on a machine without one under a "
                     "virtual display: xvfb-run tarvex\n"
                     "The command-line tool tarvex-cli reads and writes the radio without a "
                     "window.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));
    QApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));
    QApplication::setWindowIcon(window_icon());
    tarvex::add_chinese_font_fallback();
    bool too_many_files = false;
    const std::optional<QString> file = file_argument(QApplication::arguments(), too_many_files);
    if (too_many_files) {
        std::fprintf(stderr, "tarvex: one channel file at most (see tarvex --help)\n");
        return 2;
    }

    // The splash's load step shows the main window before the splash itself
    // appears; here the splash is made once the main window is on the screen,
    // so that the window the technician works in comes first.
    // The language remembered from "Setup(&S)" / "Language", else the
    // system's; the program's own texts under C and English locales.
    tarvex::Translations translations;
    translations.use(tarvex::starting_language());
    tarvex::MainWindowOptions options;
    options.translations = &translations;
    tarvex::MainWindow window(std::move(options));
    tarvex::StartupProbe::attach_if_asked(&window);
    // The service windows of "Program(&P)" work on the main window's link.
    // They are made when one of them is first asked for: most sessions never
    // open them, and the test window only receives the radio's reports once
    // its own Start has asked for them, so nothing arrives before it exists.
    std::optional<tarvex::ServiceWindows> services;
    window.set_service_window_factory(
        [&services](tarvex::ServiceWindowKind kind, tarvex::MainWindow& owner) -> QWidget* {
            if (!services) {
                services.emplace(owner.link(), owner);
                services->write_id().set_record_place([&owner] { return owner.record_place(); });
            }
            switch (kind) {
            case tarvex::ServiceWindowKind::Engineering: return &services->engineering();
            case tarvex::ServiceWindowKind::Test: return &services->test();
            case tarvex::ServiceWindowKind::WriteId: return &services->write_id();
            }
            return nullptr;
        });
    // Once the main window is on the screen: the splash over it.
    QObject::connect(&window, &tarvex::MainWindow::first_painted, &window, [&window] {
        QApplication::setWindowIcon(with_large_sizes(QApplication::windowIcon()));
        auto* splash = new tarvex::SplashWindow;
        window.set_splash(splash);
        splash->show();
        splash->raise();
        splash->activateWindow();
    });
    // The file is opened once the window is on the screen, so that what
    // "Open" would say about it (not a channel file, an incomplete one) is
    // said over the window.
    if (file) {
        QObject::connect(&window, &tarvex::MainWindow::first_painted, &window,
                         [&window, path = *file] { window.open_file_from_command_line(path); },
                         Qt::QueuedConnection);
    }
    window.show();
    return app.exec();
}
