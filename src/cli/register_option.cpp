// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/register_option.h"

#include "cli/link_session.h"
#include "register/remembered_server.h"

namespace tarvex::cli {

// Builds the register's settings from the command line, with the remembered server as the fallback
// when --register is absent.
RegisterSettings register_settings(const CommandArguments& arguments)
{
    RegisterSettings settings;
    settings.shared_url = arguments.has(kRegisterOption.long_name) ? arguments.value(kRegisterOption.long_name)
                                                                   : remembered_register_server();
    // The cast truncates, so the floor of 1 matters for small scales: 500 at 0.001 gives 0.5, then
    // 0, then 1.
    if (const std::optional<double> scale = time_scale_from_environment())
        settings.retry_ms = std::max(1, static_cast<int>(settings.retry_ms * *scale));
    return settings;
}

}  // namespace tarvex::cli
