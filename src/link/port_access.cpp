// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/port_access.h"

#include <QFile>

#include "link/serial_port.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tarvex {

namespace {

QString user_name()
{
#ifdef Q_OS_UNIX
    // The real user id, the one access() below checks by as well. Without a usable entry the text
    // keeps "$USER", which a shell fills in when the command is pasted.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return QStringLiteral("$USER");
}

}  // namespace

bool permission_denied(const QString& device)
{
#ifdef Q_OS_UNIX
    // errno means something only after access() has failed, hence the order of the tests. A
    // missing device sets another error and gives false.
    return ::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0
           && (errno == EACCES || errno == EPERM);
#else
    Q_UNUSED(device);
    return false;
#endif
}

QString permission_fix()
{
    // Both values go in with one arg() call, which fills each %2 and does not search the inserted
    // name for placeholders.
    return QStringLiteral("install the udev rule %1 that the tarvex package ships and plug the "
                          "cable in again, or add %2 to the group dialout (sudo adduser %2 dialout) "
                          "and log in again")
        .arg(kUdevRuleName, user_name());
}

QString permission_problem()
{
    return QStringLiteral("you have no permission to use it. To fix it, ") + permission_fix();
}

QString cannot_open_sentence(const PortError& error)
{
    // The detail has to bring the port and the reason, without a full stop of its own.
    return QStringLiteral("Cannot open %1.").arg(error.detail());
}

}  // namespace tarvex
