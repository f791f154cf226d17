// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/write_leaves.h"

#include <QDir>
#include <QRegularExpression>

#include "plan/channel_plan.h"

namespace tarvex {
namespace {

// An argument as a shell takes it back: quoted when it holds anything but
// the characters of a plain path.
QString shell_word(const QString& word)
{
    // The pattern needs at least one character, so an empty word is quoted too and still reaches
    // the shell as an argument. Backslash and colon count as plain: C:\plans\a stays bare, while
    // C:\my plans\a is quoted for its space.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:\\\\+-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Expects the settings to have been taken. Channels go out in order, so the count of those taken
// is also the number of the last one: 9 reads as "channels 1 to 9".
QString what_radio_holds(const WriteReach& reach)
{
    if (reach.channels_taken == 0)
        return QStringLiteral("The radio now holds part of the new plan: its settings, but none of its channels.");
    if (reach.channels_taken == 1)
        return QStringLiteral("The radio now holds part of the new plan: its settings and channel 1.");
    // With all 25 channels taken, a write that still failed can only have stopped at its end
    // frame.
    if (reach.channels_taken >= kRowCount)
        return QStringLiteral("The radio now holds the new settings and all %1 channels, but the write was not closed.")
            .arg(kRowCount);
    return QStringLiteral("The radio now holds part of the new plan: its settings and channels 1 to %1.")
        .arg(reach.channels_taken);
}

QString where_previous_plan_is(const QString& backup_path, const RestoreWay& way)
{
    // An empty path means that no backup was made, so there is no file to point to.
    if (backup_path.isEmpty())
        return QStringLiteral("No backup was made, so its previous plan is not kept: write a whole plan into it again.");
    const QString shown = QDir::toNativeSeparators(backup_path);
    if (way.front == RestoreWay::Front::Window)
        return QStringLiteral("Its previous plan is in the backup %1: to put it back, choose \"Open Backup...\", "
                              "that file, then \"Write\".")
            .arg(shown);
    // Both texts go into one arg() call: a path that itself holds "%2" is then not filled in a
    // second time, as it would be with chained calls.
    return QStringLiteral("Its previous plan is in the backup %1: to put it back, run %2")
        .arg(shown, restore_command(way.port, backup_path));
}

}  // namespace

QString restore_command(const QString& port, const QString& path)
{
    return QStringLiteral("tarvex-cli --port %1 write %2")
        .arg(shell_word(port), shell_word(QDir::toNativeSeparators(path)));
}

QStringList what_write_left(const Outcome& written, const WriteReach& reach, const QString& backup_path,
                            const RestoreWay& way)
{
    // A refused write never sets `sent`, so it gets no sentences, just like one that went through.
    if (written.ok() || !reach.sent)
        return {};
    if (!reach.settings_taken) {
        // A radio that never answered the settings has taken nothing; one
        // stopped while its answer was awaited may have taken them.
        if (written != OutcomeKind::Cancelled)
            return {QStringLiteral("Nothing was written: the radio did not take the settings, so no channel was sent.")};
        return {QStringLiteral("No channel was sent, but the radio may have taken the new settings."),
                where_previous_plan_is(backup_path, way)};
    }
    // From here at least the settings were acknowledged, so the radio holds a mix of both plans
    // unless all channels followed.
    return {what_radio_holds(reach), where_previous_plan_is(backup_path, way)};
}

Outcome tell_what_write_left(Outcome written, const WriteReach& reach, const QString& backup_path,
                             const RestoreWay& way)
{
    // The sentences are worked out from the outcome before it is changed; an empty list means
    // there is nothing to add.
    written.add_beneath_last_box(what_write_left(written, reach, backup_path, way));
    return written;
}

}  // namespace tarvex
