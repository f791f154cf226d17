// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-radio-sim: the simulated radio on a pseudo-terminal. The first line
// on standard output is the device to open; SIGINT, SIGTERM or SIGHUP end it.

#include "sim/sim_command_line.h"
#include "sim/sim_radio_pty.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Parses the command line, puts the simulated radio on a pseudo-terminal and runs the Qt event
// loop until a signal ends it. Help, version and argument errors return before any radio is
// created. The device path is printed only after the radio is open and the signal handlers have
// been set up, so whoever waits for that line finds the device in place.
constexpr int kExitBadArguments = 2;
constexpr int kExitNoPseudoTerminal = 1;

// At file scope because a signal handler receives no context pointer. Index 0 is the end the
// notifier watches, index 1 the end request_quit writes to.
int quit_pipe[2] = {-1, -1};

void request_quit(int)
{
    // The value is irrelevant; a readable pipe is the message. write() may be called from a signal
    // handler, Qt functions may not.
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(quit_pipe[1], &byte, 1);
}

// Signals only write a byte into a pipe; the event loop sees it and quits,
// so the pseudo-terminal is closed in an orderly way.
bool quit_on_signals(QCoreApplication& app)
{
    // The pipe must exist before the handlers are installed. With O_NONBLOCK a full pipe cannot
    // stall the handler, and a byte lost then changes nothing, since the pipe is already readable.
    if (::pipe2(quit_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* notifier = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = request_quit;
    sigemptyset(&action.sa_mask);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal_number, &action, nullptr);
    return true;
}

void print_line(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    // Output into a pipe is block-buffered, so without the flush a script would wait for the
    // device path while the event loop runs.
    std::fflush(stream);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvex-radio-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEX_VERSION));

    const tarvex::SimCommandLine command_line = tarvex::parse_sim_command_line(app.arguments());
    switch (command_line.action) {
    case tarvex::SimCommandLine::Action::ShowHelp:
        print_line(stdout, command_line.help_text);
        return 0;
    case tarvex::SimCommandLine::Action::Error:
        print_line(stderr, QStringLiteral("tarvex-radio-sim: %1\nTry \"tarvex-radio-sim --help\".")
                               .arg(command_line.error));
        return kExitBadArguments;
    case tarvex::SimCommandLine::Action::Run:
        break;
    }

    tarvex::SimRadioPty radio(std::make_shared<tarvex::SimSharedEngine>(command_line.options, command_line.state));
    if (!radio.open()) {
        print_line(stderr, QStringLiteral("tarvex-radio-sim: %1").arg(radio.error_string()));
        return kExitNoPseudoTerminal;
    }
    if (command_line.verbose) {
        QObject::connect(&radio, &tarvex::SimRadioPty::request_received, [](const QByteArray& frame) {
            print_line(stderr, QStringLiteral("received %1").arg(QString::fromLatin1(
                                   frame.toHex(' ').toUpper())));
        });
    }
    if (!quit_on_signals(app))
        print_line(stderr, QStringLiteral("tarvex-radio-sim: cannot catch signals; stop it with "
                                          "SIGKILL"));
    print_line(stdout, radio.device_path());
    return app.exec();
}
