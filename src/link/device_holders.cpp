// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/device_holders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tarvex {

#ifdef Q_OS_LINUX

namespace {

const QString kProc = QStringLiteral("/proc");

// The index N of /dev/pts/N, or -1 for a device that is no pseudo-terminal slave.
int pty_index(const QString& device)
{
    static const QString prefix = QStringLiteral("/dev/pts/");
    if (!device.startsWith(prefix))
        return -1;
    bool ok = false;
    const int index = device.mid(prefix.size()).toInt(&ok);
    return ok ? index : -1;
}

// Whether the descriptor is the master of pseudo-terminal `index`: a
// descriptor of /dev/ptmx whose fdinfo names that index.
bool is_pty_master(const QString& process, const QString& descriptor, int index)
{
    const QString target = QFile::symLinkTarget(process + QStringLiteral("/fd/") + descriptor);
    if (target != QStringLiteral("/dev/ptmx") && target != QStringLiteral("/dev/pts/ptmx"))
        return false;
    QFile info(process + QStringLiteral("/fdinfo/") + descriptor);
    if (!info.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : info.readAll().split('\n')) {
        if (line.startsWith("tty-index:"))
            return line.mid(10).trimmed().toInt() == index;
    }
    return false;
}

QString process_name(const QString& process, const QString& pid)
{
    QFile comm(process + QStringLiteral("/comm"));
    const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed())
                                                        : QStringLiteral("a program");
    return QStringLiteral("%1 (process %2)").arg(name, pid);
}

// A process other than the far end of a pseudo-terminal that has the
// character device `device` open; `own_fd`, a descriptor of this process,
// does not count (empty: none to leave out).
std::optional<QString> holder_of(dev_t device, int index, const QString& own_fd)
{
    const QString self_pid = QString::number(::getpid());
    const QStringList processes = QDir(kProc).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (processes.isEmpty())
        return QStringLiteral("an unknown program");
    for (const QString& pid : processes) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QString process = kProc + QLatin1Char('/') + pid;
        const bool ours = pid == self_pid;
        bool holds_device = false;
        bool holds_master = false;
        for (const QString& descriptor : QDir(process + QStringLiteral("/fd")).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (ours && descriptor == own_fd)
                continue;
            struct stat opened {};
            const QByteArray path = QFile::encodeName(process + QStringLiteral("/fd/") + descriptor);
            if (::stat(path.constData(), &opened) == 0 && S_ISCHR(opened.st_mode) && opened.st_rdev == device)
                holds_device = true;
            else if (index >= 0 && is_pty_master(process, descriptor, index))
                holds_master = true;
        }
        // In this program every other descriptor counts: a port opened here
        // is in use, whatever else this program holds.
        if (holds_device && (ours || !holds_master))
            return process_name(process, pid);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> device_holder(int own_descriptor)
{
    struct stat own {};
    if (::fstat(own_descriptor, &own) != 0 || !S_ISCHR(own.st_mode))
        return QStringLiteral("an unknown program");
    const QString own_fd = QString::number(own_descriptor);
    return holder_of(own.st_rdev, pty_index(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + own_fd)),
                     own_fd);
}

std::optional<QString> device_path_holder(const QString& device)
{
    struct stat named {};
    if (::stat(QFile::encodeName(device).constData(), &named) != 0 || !S_ISCHR(named.st_mode))
        return std::nullopt;
    return holder_of(named.st_rdev, pty_index(QFileInfo(device).canonicalFilePath()), QString());
}

#else

std::optional<QString> device_holder(int)
{
    return QStringLiteral("an unknown program");
}

std::optional<QString> device_path_holder(const QString&)
{
    return std::nullopt;
}

#endif

}  // namespace tarvex
