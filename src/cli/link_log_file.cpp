// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/link_log_file.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cstdio>

#include "cli/console_text.h"

namespace tarvex::cli {

// Keeps the run's one link log, shared by the links of all ports behind a mutex. open_link_log()
// opens it on a file or on standard error and only then sets the open flag; after that
// link_log_for() gives each port a LinkLogLines that passes its blocks to write_block(). While the
// flag is unset, link_log_for() gives a null pointer. The flag is read without the mutex, so the
// log has to be opened before threads ask for their port's log.
const CommandOption kLinkLogOption{QString(), QStringLiteral("--log-link"), QStringLiteral("FILE"),
                                   QT_TRANSLATE_NOOP("tarvex::cli::CommandHelp", "append what crossed the wire to FILE (- for standard error)")};

namespace {

// The one log of this run; the radios of a fleet write into it from their threads.
struct LinkLogTarget {
    QMutex mutex;
    QFile file;
    bool open = false;
};

LinkLogTarget& target()
{
    // Built on the first call; a local static is initialized once even when several threads get
    // here together.
    static LinkLogTarget the_target;
    return the_target;
}

void write_block(const QStringList& block)
{
    LinkLogTarget& log = target();
    // The block's lines {"a", "b"} become "a\nb\n\n": the empty line at the end separates blocks.
    // The text is put together before the lock is taken, and one write under the lock keeps it in
    // one piece.
    const QByteArray bytes = (block.join(u'\n') + QStringLiteral("\n\n")).toUtf8();
    const QMutexLocker lock(&log.mutex);
    if (log.file.write(bytes) != bytes.size() || !log.file.flush())
        print_error(Tool::tr("The link log could not be written: %1.").arg(log.file.errorString()));
}

}  // namespace

bool open_link_log(const QString& path)
{
    LinkLogTarget& log = target();
    bool opened = false;
    if (path == QStringLiteral("-")) {
        opened = log.file.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        log.file.setFileName(path);
        opened = log.file.open(QIODevice::Append | QIODevice::Unbuffered);
    }
    if (!opened) {
        print_error(Tool::tr("The link log \"%1\" cannot be opened: %2.")
                        .arg(QDir::toNativeSeparators(path), log.file.errorString()));
        return false;
    }
    log.open = true;
    return true;
}

std::unique_ptr<LinkLogLines> link_log_for(const QString& port)
{
    if (!target().open)
        return nullptr;
    return std::make_unique<LinkLogLines>(port, write_block);
}

}  // namespace tarvex::cli
