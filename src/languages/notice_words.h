// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio operations tell a face (the window's status texts, boxes
// and their captions, the progress window's caption; the tool's console
// lines) in the language spoken. The operations word their notices in the
// program's own texts; each face translates them where it shows them, so the
// link and the link log keep those texts whatever the faces speak.

#include <QString>

namespace tarvex {

// The text in the language chosen: a text of the table in notice_words.cpp,
// or one made from such a text with %1, %2 filled in ("Num7Channl Tx
// Frequency out of range，Please edit again"); any other text as it is.
QString notice_words(const QString& text);

}  // namespace tarvex
