// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's own texts hold Chinese ("确认要退出程序吗？", "工程模式") and
// full-width punctuation ("Transmission Error，Check Radio") whatever the
// language of the desktop.

namespace tarvex {

// Adds a Simplified Chinese font, as fontconfig lists them, behind the
// application font's families, so that those texts never fall to a font
// without their characters (empty boxes) or to a Japanese form of them.
// WenQuanYi Micro Hei and Noto Sans CJK SC, the fonts the package depends
// on, come first; with none of them, any font fontconfig names for
// Simplified Chinese. Needs the QApplication.
void add_chinese_font_fallback();

}  // namespace tarvex
