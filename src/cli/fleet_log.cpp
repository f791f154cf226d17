// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fleet_log.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

namespace tarvex::cli {
namespace {

// Turns the result of one radio into a CSV line and appends it to the log file. open() has to
// succeed first, since it opens the file and puts the header into an empty one. After that add()
// sets the current time before the entry's values, and write_line() quotes, joins and writes them
// in one call. The values in add() must stay in the order of the header's names, as nothing else
// ties the two lists together.
QString csv_field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too:
    // a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString local_time_now()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Qt's ISO text of a plain local time carries no offset; converting to the fixed offset keeps
    // the clock reading and adds it, as in +02:00.
    return now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

}  // namespace

std::unique_ptr<FleetLog> FleetLog::open(const QString& path, QString* error)
{
    std::unique_ptr<FleetLog> log(new FleetLog(path));
    // Unbuffered: every line goes to the system in one write, at once. A
    // device or a pipe has no end to append at (Qt would warn that it cannot
    // seek one): it is written as it stands.
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    const QFileInfo where(path);
    // A path that does not exist yet will be created as a file, so it appends too. Without Append,
    // WriteOnly would empty an existing log.
    if (!where.exists() || where.isFile())
        mode |= QIODevice::Append;
    if (!log->file_.open(mode)) {
        *error = log->file_.errorString();
        return nullptr;
    }
    if (log->file_.size() == 0
        && !log->write_line({QStringLiteral("time"), QStringLiteral("port"), QStringLiteral("device"),
                             QStringLiteral("operation"), QStringLiteral("plan"), QStringLiteral("plan_sha256"),
                             QStringLiteral("id"), QStringLiteral("result"), QStringLiteral("duration_ms"),
                             QStringLiteral("detail")})) {
        *error = log->file_.errorString();
        return nullptr;
    }
    return log;
}

bool FleetLog::add(const LogEntry& entry)
{
    return write_line({local_time_now(), entry.port, entry.device, entry.operation, entry.plan_file,
                       entry.plan_sha256, entry.id, entry.result, QString::number(entry.duration_ms), entry.detail});
}

bool FleetLog::write_line(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csv_field(field));
    const QByteArray line = (quoted.join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8();
    // Compared in UTF-8 bytes, so a partial write counts as failure just like -1.
    return file_.write(line) == line.size();
}

}  // namespace tarvex::cli
