// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/caption_room.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

namespace tarvex {

void make_room_for_caption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // The caption, plus room for the title bar's icon and buttons, about
    // four line heights on common window managers; the title font is taken
    // as the window's own, a little larger where it is bold.
    const QFontMetrics fm(box.font());
    const int width = fm.horizontalAdvance(box.windowTitle()) * 11 / 10 + fm.height() * 4;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace tarvex
