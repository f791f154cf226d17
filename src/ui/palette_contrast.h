// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contrast between the colours the window paints itself, as WCAG 2 measures
// it: 1 (the same) to 21 (black on white). Marks, disabled rows and coloured
// boxes keep at least kReadableContrast against what is behind them, in a
// light and in a dark palette alike.

#include <QColor>

class QPalette;

namespace tarvex {

inline constexpr double kReadableContrast = 4.5;

double contrast_ratio(const QColor& a, const QColor& b);

// `text` as it is when it reads on `background`; else moved towards `strong`
// (the palette's normal text) just far enough that it does.
QColor readable_on(const QColor& text, const QColor& background, const QColor& strong);

// The disabled text of `palette`, moved where needed so that it reads on
// the base behind the cells, so that the rows beyond the channel count stay
// legible while they look switched off.
QColor readable_disabled_text(const QPalette& palette);

}  // namespace tarvex
