#include "service/controls.h"

#include <QLineEdit>

namespace tarvex {

QLineEdit* make_text_box(const char* name, const QString& text)
{
    auto* box = make_control<QLineEdit>(name, text);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

void show_or_raise(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace tarvex
