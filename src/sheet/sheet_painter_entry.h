// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet painter as a module of its own. Laying out pages takes fonts, and
// fonts take Qt's GUI side (some twenty more libraries, twice the start-up
// cost). The command-line tool loads this module only for the one command
// that paints, so that every other command starts as a bare core program.
//
// The module and the tool come from the same build: the entry carries the
// build's version, and the tool refuses a module of another build rather than
// call into a table laid out differently.

#include <QByteArray>
#include <QCoreApplication>

#include "sheet/sheet_plan.h"

namespace tarvex {

struct SheetPainterEntry {
    const char* build_version;
    // The application for a command that paints: Qt's GUI side on the
    // offscreen platform, so that it needs no display.
    QCoreApplication* (*make_application)(int& argc, char** argv);
    // The sheet as a PDF on the locale's paper; empty when it could not be made.
    QByteArray (*sheet_pdf)(const SheetPlan& sheet);
};

// The module's one exported function, looked up by this name.
inline constexpr char kSheetPainterEntryName[] = "tarvex_sheet_painter_entry";
using SheetPainterEntryFunction = const SheetPainterEntry* (*)();

// The module's file name without the platform's prefix and suffix.
inline constexpr char kSheetPainterModuleName[] = "tarvex-sheet-painter";

}  // namespace tarvex
