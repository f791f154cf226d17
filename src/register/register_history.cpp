// SPDX-License-Identifier: GPL-3.0-or-later
#include "register/register_history.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

#include "register/local_register.h"

namespace tarvex {

// Merges the local register and, when a URL is set, the shared one into a single list, and turns
// its entries into text columns. read_history asks both with the same filter, drops local copies
// of records the server returned, then sorts and cuts the merged list. A source that fails adds a
// sentence to problems, and the other is still used. history_columns and history_column_titles
// give the same eleven columns in the same order, so a change to one needs the same change in the
// other.
History read_history(const RegisterSettings& settings, const RegisterQuery& filter)
{
    History history;
    LocalRegister local(settings.local_path);
    QString problem;
    const QList<LocalRegister::Entry> local_entries = local.select(filter, &problem);
    if (!problem.isEmpty())
        history.problems.append(problem);
    QSet<QUuid> listed;
    if (!settings.shared_url.isEmpty()) {
        history.shared = true;
        const SharedServerParse parse = parse_shared_server(settings.shared_url);
        if (!parse.server) {
            history.problems.append(parse.problem);
        } else {
            RegisterConnection shared;
            if (std::optional<QString> failure = shared.open_shared(*parse.server)) {
                history.problems.append(*failure + QStringLiteral(" Only this bench's records are listed."));
            } else {
                QString shared_problem;
                const QList<RegisterRecord> records = select_records(shared, filter, &shared_problem);
                if (!shared_problem.isEmpty()) {
                    history.problems.append(shared_problem);
                } else {
                    history.shared_read = true;
                    for (const RegisterRecord& record : records) {
                        history.entries.append({record, false});
                        listed.insert(record.id);
                    }
                }
            }
        }
    }
    for (const LocalRegister::Entry& entry : local_entries) {
        // The server's copy wins, so a record it returned is listed once and not as waiting, even
        // if on_server is still unset here. When the server could not be read, listed is empty and
        // every local entry passes.
        if (listed.contains(entry.record.id))
            continue;
        // Without a shared server nothing counts as waiting, whatever on_server says.
        history.entries.append({entry.record, history.shared && !entry.on_server});
    }
    // Stable, so among records with equal times the server's stay before the local ones.
    std::stable_sort(history.entries.begin(), history.entries.end(), [](const HistoryEntry& a, const HistoryEntry& b) {
        return a.record.time > b.record.time;
    });
    // The merged list can exceed the limit: with limit 50, 50 records from the server and 30
    // waiting ones make 80, cut here to the newest 50. The cut must follow the sort.
    if (filter.limit > 0 && history.entries.size() > filter.limit)
        history.entries.resize(filter.limit);
    return history;
}

QString radio_id_text(const std::optional<quint32>& id)
{
    return id ? QString::number(*id) : QStringLiteral("-");
}

QStringList history_columns(const HistoryEntry& entry)
{
    const RegisterRecord& record = entry.record;
    return {record.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            record.bench,
            record.user,
            record.port,
            radio_id_text(record.radio_id),
            record.operation,
            result_name(record.result),
            record.plan_file.isEmpty() ? QStringLiteral("-") : record.plan_file,
            record.backup_file.isEmpty() ? QStringLiteral("-") : record.backup_file,
            QString::number(record.milliseconds),
            record.last_words};
}

// Titles for people (the window's list, the tool's table); the tool's CSV
// keeps titles of its own that never change.
struct HistoryWords {
    Q_DECLARE_TR_FUNCTIONS(tarvex::HistoryWords)
};

QStringList history_column_titles()
{
    return {HistoryWords::tr("Time"), HistoryWords::tr("Bench"), HistoryWords::tr("User"), HistoryWords::tr("Port"),
            HistoryWords::tr("Radio ID"), HistoryWords::tr("Operation"), HistoryWords::tr("Result"),
            HistoryWords::tr("Plan"), HistoryWords::tr("Backup"), HistoryWords::tr("ms"), HistoryWords::tr("Last words")};
}

}  // namespace tarvex
