#include "cli/plan_file_input.h"

#include "cli/console_text.h"
#include "file/channel_file.h"

namespace tarvex::cli {

std::optional<ChannelPlan> load_plan(const QString& path, IncompleteFile incomplete, const QString& refused)
{
    ChannelPlan plan;
    const ChannelFileLoad loaded = load_channel_file(path, plan);
    if (!loaded.outcome) {
        print_error(loaded.outcome.detail());
        return std::nullopt;
    }
    if (loaded.incomplete()) {
        const QString warning = incomplete_file_warning(path, loaded);
        if (incomplete == IncompleteFile::Refuse) {
            print_error(warning + QLatin1Char(' ') + refused);
            return std::nullopt;
        }
        print_error(warning);
    }
    return plan;
}

}  // namespace tarvex::cli
