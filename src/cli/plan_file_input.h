#pragma once
// Channel files given on the command line, loaded as the window's Open loads
// them (onto the default plan), for the commands that send or show a plan.

#include <optional>

#include <QString>

#include "plan/channel_plan.h"

namespace tarvex::cli {

// What to do with a file that loaded but is no complete channel file.
enum class IncompleteFile {
    Warn,     // say so on stderr and go on with the plan as loaded
    Refuse,   // say so and give up: such a file never reaches the radio
};

// What a refused incomplete file leaves undone, said after the warning.
inline const QString kNothingSent =
    QStringLiteral("Nothing was sent to the radio; --force writes it all the same.");

// The plan in the file; nothing on failure, said why on stderr.
std::optional<ChannelPlan> load_plan(const QString& path, IncompleteFile incomplete,
                                     const QString& refused = kNothingSent);

}  // namespace tarvex::cli
