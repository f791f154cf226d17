// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's side of the sheet painter module (sheet/sheet_painter_entry.h):
// found beside the tool or in the package's folder for it, loaded once, for
// the command that paints only.

#include <QString>

#include "sheet/sheet_painter_entry.h"

namespace tarvex::cli {

// Loads the painter; nothing (with *error saying what and where) when it is
// missing or from another build. Needs no application object.
const SheetPainterEntry* load_sheet_painter(QString* error);

// The painter loaded before, or nothing.
const SheetPainterEntry* loaded_sheet_painter();

}  // namespace tarvex::cli
