// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/register_record.h"

#include <QFileInfo>
#include <QSysInfo>

#include <array>

#include "file/file_digest.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace tarvex {
namespace {

// Fills in the facts of a new record and converts results and times to and from text. Both result
// lookups walk the one table kResultNames, so a RecordResult without a row there gets an empty
// name and cannot be read back. new_record stamps id, time, bench and user, and set_record_plan
// adds the plan.
struct ResultName {
    RecordResult result;
    const char* name;
};
constexpr std::array<ResultName, 5> kResultNames{{
    {RecordResult::Ok, "ok"},
    {RecordResult::Verified, "verified"},
    {RecordResult::Failed, "failed"},
    {RecordResult::NotOpened, "not-opened"},
    {RecordResult::Interrupted, "interrupted"},
}};

// T and Z are quoted, so they are plain characters and the Z sets no time zone when parsing.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");

}  // namespace

QString result_name(RecordResult result)
{
    for (const ResultName& entry : kResultNames) {
        if (entry.result == result)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

std::optional<RecordResult> result_from_name(const QString& name)
{
    for (const ResultName& entry : kResultNames) {
        if (name == QLatin1String(entry.name))
            return entry.result;
    }
    return std::nullopt;
}

QString this_bench()
{
    return QSysInfo::machineHostName();
}

QString this_user()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString login = qEnvironmentVariable(variable);
        if (!login.isEmpty())
            return login;
    }
#ifdef Q_OS_UNIX
    // Reached when each variable is unset or empty. getpwuid's result lies in storage a later call
    // may overwrite, so the name is copied out at once.
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
#endif
    return QString();
}

RegisterRecord new_record(const QString& operation, const QString& port, const QString& device)
{
    // result keeps its default, Interrupted, so a record that is never completed reads as
    // interrupted.
    RegisterRecord record;
    record.id = QUuid::createUuid();
    record.time = QDateTime::currentDateTimeUtc();
    record.bench = this_bench();
    record.user = this_user();
    record.port = port;
    record.device = device;
    record.operation = operation;
    return record;
}

void set_record_plan(RegisterRecord& record, const QString& file_path, const QByteArray& file_bytes)
{
    record.plan_file = QFileInfo(file_path).fileName();
    // The digest is of the bytes handed in; the file is not opened again.
    record.plan_sha256 = sha256_hex(file_bytes);
}

QString record_time_text(const QDateTime& time)
{
    return time.toUTC().toString(kTimeFormat);
}

QDateTime record_time_from_text(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, kTimeFormat);
    // The parsed time counts as local. This relabels the same digits as UTC, where toUTC() would
    // shift them by the bench's offset.
    time.setTimeSpec(Qt::UTC);
    return time;
}

}  // namespace tarvex
