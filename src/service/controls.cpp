// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/controls.h"

#include <QLineEdit>

namespace tarvex {

QLineEdit* make_text_box(const char* name, const QString& text)
{
    auto* box = make_control<QLineEdit>(name, text);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

}  // namespace tarvex
