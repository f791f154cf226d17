// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvex {
namespace {

// Changes only the size and weight of the label's own font, so its family stays as inherited. The
// parent owns the label.
QLabel* text_label(const QString& text, int point_size, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(point_size);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Clicks on the texts count as clicks on the splash.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // close() also deletes the window, so it must be created with new, and pointers to it or its
    // button are dead after the first key or click.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    auto* texts = new QVBoxLayout(frame);
    texts->addStretch();
    // The texts as the radio's vendor wrote them (colons full-width).
    texts->addWidget(text_label(tr("Radio Progrmming Software"), 18, true, frame));
    texts->addSpacing(fontMetrics().height());
    texts->addWidget(text_label(tr("Ver：1.0.0.0"), 12, false, frame));
    texts->addWidget(text_label(tr("date：2015.11"), 12, false, frame));
    texts->addStretch();
    // This covers the labels inside as well: a press passes through to the splash, whose
    // mousePressEvent closes it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    ok_button_ = new QPushButton(tr("OK(&Q)"), this);
    ok_button_->setObjectName(QStringLiteral("Command1"));
    // A hidden widget takes no room in the layout, so the frame fills the window and the size hint
    // below leaves the button out.
    ok_button_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    layout->addWidget(ok_button_, 0, Qt::AlignCenter);
    // About 479 x 271 at 96 dpi, larger when the texts need it.
    resize(sizeHint().expandedTo(QSize(479, 271)));
}

void SplashWindow::keyPressEvent(QKeyEvent*)
{
    // WA_DeleteOnClose defers the deletion to the event loop, so the window outlives this handler.
    close();
}

void SplashWindow::mousePressEvent(QMouseEvent*)
{
    close();
}

}  // namespace tarvex
