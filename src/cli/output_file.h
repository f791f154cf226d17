// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a command puts what it made: a file given with -o, saved through the
// safe save path, or standard output ("-" or no -o).

#include <QByteArray>
#include <QString>

#include <optional>

#include "cli/command_table.h"

namespace tarvex::cli {

// The long name of -o, the key of its value in CommandArguments.
inline const QString kOutputOption = QStringLiteral("--output");

struct Output {
    bool to_stdout = true;
    QString path;
};

// The output -o names. A file is checked before any work (or any radio) is
// started: nothing when it cannot be saved, said why on stderr. `what` names
// the file in messages: "The channel file", "The list".
std::optional<Output> output_of(const CommandArguments& arguments, const QString& what);

// Puts bytes where the output goes; an exit status (kExitOk, or
// kExitBadInput after saying why on stderr).
int put_output(const Output& output, const QString& what, const QByteArray& bytes);

}  // namespace tarvex::cli
