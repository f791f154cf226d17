// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where windows go on the screen: wholly on the screen's available area
// (never above or left of it, where a title bar could not be reached), at the
// size they ask for when it fits, and service windows beside the main window.
// Pure arithmetic on rectangles, plus the one function that applies it.

#include <QMargins>
#include <QRect>

class QWidget;

namespace tarvex {

// The frame (window and its decorations) of `wanted` size, shrunk to what the
// available area holds but not below `minimum`, centred on `centre` and moved
// wholly onto the area. Sizes and the result are of the frame.
QRect fit_frame(QSize wanted, QSize minimum, QPoint centre, const QRect& available);

// A frame of `size` beside `main`: to its right if there is room on the
// area, else to its left, else as far from its centre as the area allows;
// vertically level with its top, moved onto the area.
QRect beside_frame(QSize size, const QRect& main, const QRect& available);

// The window's decorations as the window system reports them (none before
// it is shown).
QMargins frame_margins(const QWidget* window);

// Gives the window the frame `frame` (decorations included).
void apply_frame(QWidget* window, const QRect& frame);

// From now on, each time `window` (a dialog) is shown it is fitted wholly onto
// the available area of its screen, centred over its parent: at the size it
// asks for when that fits, else at the area's size (never below its minimum).
// Again once the window system has given it its decorations.
void keep_on_screen(QWidget* window);

}  // namespace tarvex
