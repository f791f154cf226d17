// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/service_arguments.h"

#include <QRegularExpression>

#include "cli/console_text.h"

namespace tarvex::cli {

// Refuses bad arguments of the service commands in shared wording. Sentences go to the console
// through print_error; number_argument_refused also yields the exit status through bad_input,
// while the series check only answers yes or no and leaves the status to its caller.
int bad_input(const QString& sentence)
{
    print_error(sentence);
    return kExitBadInput;
}

bool is_subcommand(const CommandArguments& arguments, const char* name, int argument_count)
{
    // At least one positional must be present, as first() needs a non-empty list. The word itself
    // counts too: "write 3 5" has size 3 for an argument_count of 2.
    return arguments.positionals.first() == QLatin1String(name)
        && arguments.positionals.size() == argument_count + 1;
}

QString subcommand_error(const QString& command, const QString& usage)
{
    return Tool::tr("'%1' takes %2.").arg(command, usage);
}

int number_argument_refused(const QString& name, const QString& text, qulonglong min, qulonglong max,
                            std::optional<bool> out_of_range)
{
    // Only digits (with a minus) make a number out of range; a blank or a plus
    // sign makes no number at all, as the parsers take them.
    static const QRegularExpression whole_number(QStringLiteral("^-?[0-9]+$"));
    // The caller's verdict wins when given. Otherwise "-5" counts as out of range, while "+5" and
    // "five" are no whole numbers.
    if (out_of_range.value_or(whole_number.match(text).hasMatch()))
        return bad_input(Tool::tr("%1 %2 is out of range: give a whole number from %3 to %4.")
                             .arg(name, text.trimmed())
                             .arg(min)
                             .arg(max));
    return bad_input(Tool::tr("%1 must be a whole number from %2 to %3, not '%4'.")
                         .arg(name)
                         .arg(min)
                         .arg(max)
                         .arg(text));
}

bool id_series_runs_past_the_largest(quint32 first_id, int count)
{
    // Widened to 64 bits before the + 1, which could wrap in 32. A first_id of kIdMax leaves room
    // for 1, so a count of 2 is refused.
    const qulonglong room = qulonglong(kIdMax) - first_id + 1;
    if (qulonglong(count) <= room)
        return false;
    print_error(Tool::tr("A series of %1 IDs from %2 runs past the largest ID, %3: at most %4 from there. "
                               "Nothing was sent to a radio.")
                    .arg(count)
                    .arg(first_id)
                    .arg(kIdMax)
                    .arg(room == 1 ? Tool::tr("1 ID") : Tool::tr("%1 IDs").arg(room)));
    return true;
}

}  // namespace tarvex::cli
