// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message box is as wide as its text, and a window manager cuts a caption
// wider than its window ("确认退出" fits, "Channel number error" over "Read
// Finished" did not). This widens a box so that its whole caption shows.

class QMessageBox;

namespace tarvex {

void make_room_for_caption(QMessageBox& box);

}  // namespace tarvex
