// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening channel files on disk.

#include "file/channel_file.h"
#include "file/file_words.h"

#include <QDir>

#include "file/safe_save.h"
#include "file/small_file.h"

namespace tarvex {
namespace {

// A channel file is about 1.5 KB. Anything far larger is not one, and reading
// it whole could stall the program.
constexpr qint64 kMaxChannelFileBytes = 1024 * 1024;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

Outcome save_failure(const QString& path, const QString& reason)
{
    // Path and reason go in through one arg call, so a "%2" that happens to stand in a file name
    // is not taken for the second placeholder.
    return Outcome(OutcomeKind::FileFailed,
        FileWords::tr("The channel file \"%1\" could not be saved: %2. Any earlier file of that name is unchanged.")
            .arg(shown(path), reason));
}

ChannelFileLoad load_failure(const QString& path, const QString& reason)
{
    // Only the outcome is filled in. The line count stays 0, yet incomplete() answers false
    // because it asks for a good outcome first, so a failed load draws no second sentence about
    // missing lines.
    return {Outcome(OutcomeKind::FileFailed,
        FileWords::tr("The channel file \"%1\" could not be opened: %2.")
            .arg(shown(path), reason))};
}

QString count_of_lines(int lines)
{
    return lines == 1 ? FileWords::tr("1 line") : FileWords::tr("%1 lines").arg(lines);
}

}  // namespace

QString incomplete_file_reason(const QString& path, const ChannelFileLoad& load)
{
    if (!load.incomplete())
        return {};
    QStringList faults;
    if (load.lines < kChannelFileLines)
        faults.append(FileWords::tr("it holds %1 where a channel file has %2, each ending in CR LF")
                          .arg(count_of_lines(load.lines))
                          .arg(kChannelFileLines));
    if (load.nul_bytes)
        faults.append(FileWords::tr("it contains NUL bytes"));
    return FileWords::tr("The file \"%1\" is not a complete channel file: %2.")
        .arg(shown(path), faults.join(FileWords::tr(", and ")));
}

QString incomplete_file_warning(const QString& path, const ChannelFileLoad& load)
{
    QString warning = incomplete_file_reason(path, load);
    // A file of full length with NUL bytes lacks no line, so the addition depends on the count.
    // incomplete() is asked as well because a failed load also counts fewer than 132 lines, namely
    // 0.
    if (load.incomplete() && load.lines < kChannelFileLines)
        warning += FileWords::tr(" The lines it lacks were not loaded.");
    return warning;
}

QString extra_lines_warning(const QString& path, const ChannelFileLoad& load)
{
    if (!load.outcome.ok() || load.lines <= kChannelFileLines)
        return {};
    QString warning = FileWords::tr("The file \"%1\" holds %2 lines where a channel file has %3: ")
                          .arg(shown(path))
                          .arg(load.lines)
                          .arg(kChannelFileLines);
    const int last_read = load.lines - load.blank_tail;
    if (last_read > kChannelFileLines) {
        warning += FileWords::tr("lines %1 to %2 were read as the region and settings again, and the last "
                                  "of them stand")
                       .arg(kChannelFileLines + 1)
                       .arg(last_read);
        if (load.blank_tail > 0)
            warning += FileWords::tr("; the blank lines after them were left out");
    } else {
        warning += FileWords::tr("the blank lines after line %1 were left out").arg(kChannelFileLines);
    }
    return warning + QLatin1Char('.');
}

Outcome save_channel_file(const QString& path, ChannelPlan& plan)
{
    // The file takes whatever texts the plan holds, refreshed or not: a
    // frequency that is no number still belongs to the user's work.
    plan.refresh_and_commit_choosers();
    if (const auto reason = save_file(path, channel_file_bytes(plan)))
        return save_failure(path, *reason);
    return {};
}

ChannelFileLoad load_channel_file(const QString& path, ChannelPlan& plan)
{
    const SmallFileRead read =
        read_small_file(path, kMaxChannelFileBytes, FileWords::tr("it is far too large to be a channel file"));
    // The plan has not been touched up to here, which is what keeps it whole when the read fails.
    if (!read.ok())
        return load_failure(path, read.problem);
    const QByteArray& bytes = read.bytes;

    // The lines are applied as views into this text, so it has to stay alive until the call below
    // returns.
    const QString text = decode_channel_file(bytes);
    ChannelFileLoad load;
    const ChannelFileLines counted = apply_channel_file_text(plan, text);
    load.lines = int(counted.lines);
    load.blank_tail = int(counted.blank_tail);
    // NUL bytes do not stop the load; the plan is already filled, and the flag leaves the
    // judgement to the caller.
    load.nul_bytes = bytes.contains('\0');
    return load;
}

}  // namespace tarvex
