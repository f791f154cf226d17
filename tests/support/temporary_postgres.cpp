// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temporary_postgres.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

namespace {

// Creates a throwaway PostgreSQL cluster in a temporary folder and drives it with initdb and
// pg_ctl. start() and stop() both go through run(), which finds the programs, changes user under
// root and turns a failure into text for the caller. Data, log and socket share the one folder,
// and two flags record whether the cluster exists and whether its server is up.
const char kUnprivilegedUser[] = "nobody";

QString log_tail(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // At most the last 2000 bytes, where the reason for a failed start is likeliest to be.
    return QString::fromLocal8Bit(bytes.right(2000));
}

}  // namespace

TemporaryPostgres::TemporaryPostgres()
{
    // Under root the server's user must be able to write its folder.
    if (geteuid() == 0 && folder_.isValid()) {
        if (const passwd* user = getpwnam(kUnprivilegedUser)) {
            if (chown(QFile::encodeName(folder_.path()).constData(), user->pw_uid, user->pw_gid) != 0)
                qWarning("TemporaryPostgres: cannot hand %s to %s", qPrintable(folder_.path()), kUnprivilegedUser);
        }
    }
}

TemporaryPostgres::~TemporaryPostgres()
{
    // The destructor body runs before folder_ is destroyed, so the server is down before its data
    // folder is removed.
    if (running_)
        stop();
}

QString TemporaryPostgres::programs_folder()
{
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers: as text, "9" would come before "16" in this descending order. A name
    // that is no integer counts as 0 and sorts last.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& name : names) {
        const QString folder = versions.filePath(name + QStringLiteral("/bin"));
        // A version folder lacking either program is passed over, and the next older one is tried.
        if (QFile::exists(folder + QStringLiteral("/initdb")) && QFile::exists(folder + QStringLiteral("/pg_ctl")))
            return folder;
    }
    return QString();
}

bool TemporaryPostgres::run(const QString& program, const QStringList& arguments, QString* problem) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList line{programs_folder() + u'/' + program};
    line += arguments;
    // The "--" ends runuser's own options, so that -D and the rest reach the PostgreSQL program.
    if (geteuid() == 0)
        line = QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QString::fromLatin1(kUnprivilegedUser),
                           QStringLiteral("--")} + line;
    // The unprivileged user may have no access to the caller's current folder.
    process.setWorkingDirectory(folder_.path());
    process.start(line.first(), line.mid(1));
    // Also false when the program never started. The 120 s here exceed the 60 s given to pg_ctl,
    // so its own timeout message comes first.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (problem) {
            *problem = QStringLiteral("%1 failed: %2 %3")
                           .arg(line.join(u' '), QString::fromLocal8Bit(process.readAll()),
                                log_tail(folder_.filePath(QStringLiteral("server.log"))));
        }
        return false;
    }
    return true;
}

bool TemporaryPostgres::start(QString* problem)
{
    if (running_)
        return true;
    if (programs_folder().isEmpty()) {
        if (problem)
            *problem = QStringLiteral("PostgreSQL's server programs are not installed (the postgresql package)");
        return false;
    }
    const QString data = folder_.filePath(QStringLiteral("data"));
    if (!made_) {
        if (!run(QStringLiteral("initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("tarvex"), QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-locale"),
                  QStringLiteral("--no-sync")},
                 problem))
            return false;
        // Set only after initdb succeeds: a failed attempt is repeated by the next start(), while
        // a restart after stop() reuses the data.
        made_ = true;
    }
    // Passed to pg_ctl as the single argument of -o; the quotes keep the folder path as one value.
    // With fsync and full_page_writes off, a crash may corrupt the data, which is acceptable for a
    // cluster that is thrown away.
    const QString settings = QStringLiteral("-c listen_addresses='' -c unix_socket_directories='%1' -c fsync=off"
                                            " -c full_page_writes=off")
                                 .arg(folder_.path());
    if (!run(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-l"), folder_.filePath(QStringLiteral("server.log")),
              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"), settings,
              QStringLiteral("start")},
             problem))
        return false;
    running_ = true;
    return true;
}

bool TemporaryPostgres::stop(QString* problem)
{
    if (!running_)
        return true;
    // Fast mode disconnects clients instead of waiting for them to leave. On failure running_
    // stays true, so the destructor tries again.
    if (!run(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), folder_.filePath(QStringLiteral("data")), QStringLiteral("-m"),
              QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
              QStringLiteral("stop")},
             problem))
        return false;
    running_ = false;
    return true;
}

QString TemporaryPostgres::url() const
{
    // The host is left out before the slash and given as a folder in the query, which libpq takes
    // as a Unix socket's location. The user is the one initdb created, and "trust" means no
    // password is needed.
    return QStringLiteral("postgresql://tarvex@/postgres?host=%1").arg(folder_.path());
}
