// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main window's menu shows a window of its own that already exists:
// shown, in front of the others and active.

class QWidget;

namespace tarvex {

void bring_forward(QWidget& window);

}  // namespace tarvex
