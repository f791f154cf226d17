// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the file layer's refusals and warnings (a file that cannot be
// opened or saved, a channel file that is not complete, a CSV row the radio
// cannot take) in the language the program speaks. The source texts stay
// exactly as they are where no translation is installed. What the files
// themselves hold (the channel file, the CSV, backup names) is never
// translated.

#include <QCoreApplication>

namespace tarvex {

struct FileWords {
    Q_DECLARE_TR_FUNCTIONS(tarvex::FileWords)
};

}  // namespace tarvex
