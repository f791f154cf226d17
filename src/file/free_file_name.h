// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A radio's plan read into a folder never replaces a file already there: it
// goes beside it as "COM3-2.txt", "COM3-3.txt", ... the first name still free.

#include <QString>

namespace tarvex {

// The path in `folder` for "<stem>.txt", or the first free "<stem>-N.txt".
QString free_file_path(const QString& folder, const QString& stem);

}  // namespace tarvex
