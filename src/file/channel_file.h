// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The channel file: one plan as 132 text lines, each ending with CR LF.
//
//   line 1         model
//   lines 2..126   five columns of 25 rows: Rx frequency, Tx frequency,
//                  Rx code, Tx code, bandwidth
//   lines 127..132 region text, channel count, fill step, Tx enable,
//                  busy-channel lock, FSK
//
// Texts are written as UTF-8. A file is read as UTF-8 when its bytes are
// valid UTF-8 (a leading byte order mark is skipped) and as Latin-1 otherwise,
// so files from older tools that wrote an 8-bit code page still load.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "plan/channel_plan.h"
#include "plan/outcome.h"

namespace tarvex {

constexpr int kChannelFileLines = 132;

// The 132 values of a plan in file order, as they stand (no refresh here).
QStringList channel_file_lines(const ChannelPlan& plan);
// Those lines as file bytes, each followed by CR LF. A CR inside a value
// cannot be stored in a line of its own and is left out.
QByteArray channel_file_bytes(const ChannelPlan& plan);

// The text of a file's bytes: UTF-8 when they are valid UTF-8 (a leading
// byte order mark skipped), Latin-1 otherwise.
QString decode_channel_file(const QByteArray& bytes);
// The lines of a file's bytes, decoded and split by the reading rules: a
// line ends at a CR, an LF directly after that CR is skipped, a lone LF is an
// ordinary character, a last line without CR LF still counts, and an empty
// text has no lines.
QStringList split_channel_file(const QByteArray& bytes);
// Puts the lines into the plan: line 1 (or the empty text) as the model with
// its model switch, then every further line into its cell; lines past 126 are
// read in groups of six (region and five settings) and the last group wins.
// Blank lines at the end that would begin a group past line 132 are no group
// and are left out. Ends with refresh_and_commit_choosers and enable_rows_in_use. Setting the region
// applies no preset.
void apply_channel_file(ChannelPlan& plan, const QStringList& lines);

struct ChannelFileLines {
    qsizetype lines = 0;        // the lines the text held, by the reading rules
    qsizetype blank_tail = 0;   // of them, the blank lines at the end that were left out
};
// The same straight from a file's decoded text, split by the reading rules
// as it goes.
ChannelFileLines apply_channel_file_text(ChannelPlan& plan, QStringView text);

// What opening a file found beside the plan it loaded. Loading never checks a
// line, so an empty file, one whose lines end with LF alone (one long line) or
// one cut short loads as the plan in hand with a few fields changed. This lets
// the tool and the window say so.
struct ChannelFileLoad {
    Outcome outcome;           // FileFailed, with a sentence naming the file, when it could not be read
    int lines = 0;             // the lines the file held, by the reading rules
    int blank_tail = 0;        // blank lines past line 132 at its end, left out
    bool nul_bytes = false;    // NUL bytes, which no channel file holds

    // Fewer lines than a plan (the rest kept what the plan had) or NUL bytes.
    bool incomplete() const { return outcome.ok() && (lines < kChannelFileLines || nul_bytes); }
};

// The sentence that tells why a loaded file is not a complete channel file,
// naming the file and how many lines it held; empty for a complete one.
QString incomplete_file_reason(const QString& path, const ChannelFileLoad& load);
// The same, and that the lines it lacks were not loaded (a file taken all the same).
QString incomplete_file_warning(const QString& path, const ChannelFileLoad& load);
// The sentence that tells what became of lines past line 132 (a further group
// of settings that took the place of the first, blank lines left out); empty
// for a file of 132 lines or fewer.
QString extra_lines_warning(const QString& path, const ChannelFileLoad& load);

// Refreshes the plan (refresh_and_commit_choosers) and saves it (see safe_save.h): a failed save
// is FileFailed with a sentence that says why, and leaves any file of that
// name as it was.
Outcome save_channel_file(const QString& path, ChannelPlan& plan);
// Reads the whole file and only then loads it into the plan; a file that
// cannot be opened or read, or is no regular file (a pipe, a device), leaves
// the plan untouched.
ChannelFileLoad load_channel_file(const QString& path, ChannelPlan& plan);

}  // namespace tarvex
