// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --register URL: the shop's shared register server, for every command that
// keeps or reads records. Without it the server the window's settings name
// is used; with neither, the bench's own register alone.

#include "cli/command_table.h"
#include "cli/tool_records.h"
#include "register/register_location.h"

namespace tarvex::cli {

RegisterSettings register_settings(const CommandArguments& arguments);

}  // namespace tarvex::cli
