// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bring_forward.h"

#include <QWidget>

namespace tarvex {

// Shows the window before activating it, because activateWindow has no effect while hidden.
void bring_forward(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tarvex
