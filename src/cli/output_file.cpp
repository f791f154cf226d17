// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output_file.h"

#include <QDir>

#include "cli/command_table.h"
#include "cli/console_text.h"
#include "file/safe_save.h"

namespace tarvex::cli {

// Settles where a command's result goes, then puts it there. output_of() comes first: without -o,
// or with "-", it picks standard output and skips the path check; any other path must get past
// save_path_problem(), or the caller gets nothing. The Output then goes to put_output() with the
// finished bytes, which can still fail and reports that itself.
std::optional<Output> output_of(const CommandArguments& arguments, const QString& what)
{
    const QString path = arguments.value(kOutputOption);
    // With "-o -" the path holds "-", which is no file name here: look at to_stdout before using
    // path.
    const Output output{!arguments.has(kOutputOption) || path == QStringLiteral("-"), path};
    if (output.to_stdout)
        return output;
    const std::optional<QString> problem = save_path_problem(path);
    if (!problem)
        return output;
    print_error(Tool::tr("%1 \"%2\" cannot be written: %3.")
                    .arg(what, QDir::toNativeSeparators(path), *problem));
    return std::nullopt;
}

int put_output(const Output& output, const QString& what, const QByteArray& bytes)
{
    if (output.to_stdout) {
        if (write_bytes(stdout, bytes))
            return kExitOk;
        print_error(Tool::tr("%1 could not be written to standard output.").arg(what));
        return kExitBadInput;
    }
    // Through a temporary file: an existing file is replaced only by a complete one.
    if (const std::optional<QString> failure = save_file(output.path, bytes)) {
        print_error(Tool::tr("%1 \"%2\" could not be saved: %3. Any earlier file of that name is unchanged.")
                        .arg(what, QDir::toNativeSeparators(output.path), *failure));
        return kExitBadInput;
    }
    return kExitOk;
}

}  // namespace tarvex::cli
