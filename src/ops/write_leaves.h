// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a write that did not go through leaves in the radio, said on every
// front (the window's box, the tool's standard error, each fleet line): how
// much of the new plan the radio now holds, where its previous plan is, and
// how to put that back. Built from what the link knows of the write's reach
// and the backup the write made, never from the words of a box.

#include <QString>
#include <QStringList>

#include "link/link.h"
#include "plan/outcome.h"

namespace tarvex {

// How the front that ran the write puts a backup back into the radio.
struct RestoreWay {
    enum class Front { Window, Tool };
    Front front = Front::Window;
    QString port;   // the tool: the port as given on its command line
};

// The sentences, one a line; none for a write that went through, or one
// that never began sending (its refusal says why, and nothing was sent).
QStringList what_write_left(const Outcome& written, const WriteReach& reach, const QString& backup_path,
                            const RestoreWay& way);

// The write's outcome with those sentences beneath the detail of its last
// box ("Transmission Error，Check Radio" / "The radio did not answer channel 9").
Outcome tell_what_write_left(Outcome written, const WriteReach& reach, const QString& backup_path,
                             const RestoreWay& way);

// The tool's command that writes `path` into the radio on `port`.
QString restore_command(const QString& port, const QString& path);

}  // namespace tarvex
