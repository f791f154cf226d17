// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio operations tell the window (status texts, boxes and their
// captions, the progress window's caption) in the language chosen. The
// operations word their notices in the program's own texts; the window
// translates them where it shows them, so the link, the tool's console and
// the link log keep those texts whatever the window speaks.

#include <QString>

namespace tarvex {

// The text in the language chosen: a text of the table in notice_words.cpp,
// or one made from such a text with %1, %2 filled in ("Num7Channl Tx
// Frequency out of range，Please edit again"); any other text as it is.
QString notice_words(const QString& text);

}  // namespace tarvex
