#include "ui/grid_cell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "plan/channel_plan.h"

namespace tarvex {

GridCell::GridCell(TypingRule rule, int typed_limit, QWidget* parent)
    : QLineEdit(parent), rule_(rule), typed_limit_(typed_limit)
{
    setAlignment(Qt::AlignCenter);
    setReadOnly(rule == TypingRule::None);
    // Dropped or context-menu pasted text would bypass the typing rule.
    setAcceptDrops(false);
    if (rule != TypingRule::AnyText || typed_limit > 0)
        setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textEdited, this, &GridCell::edited);
}

void GridCell::show_text(const QString& value)
{
    if (text() != value)
        setText(value);
}

bool GridCell::accepts_character(QChar c) const
{
    switch (rule_) {
    case TypingRule::RxFrequency:
        return ChannelPlan::rx_freq_key_accepted(c);
    case TypingRule::AnyText:
        return true;
    case TypingRule::None:
        break;
    }
    return false;
}

int GridCell::room_left() const
{
    if (typed_limit_ <= 0)
        return INT_MAX;
    return typed_limit_ - int(text().size()) + int(selectedText().size());
}

void GridCell::paste_filtered()
{
    QString pasted;
    const QString clip = QGuiApplication::clipboard()->text();
    for (QChar c : clip) {
        if (c.isPrint() && accepts_character(c))
            pasted.append(c);
    }
    pasted.truncate(qMax(0, room_left()));
    if (pasted.isEmpty())
        return;
    insert(pasted);
    emit edited(text());
}

void GridCell::keyPressEvent(QKeyEvent* event)
{
    if (rule_ == TypingRule::RxFrequency
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter takes the technician to the next cell, as Tab does.
        focusNextChild();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            paste_filtered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {   // cursor keys and the like: no character
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.front();
    if (!accepts_character(c) || (c.isPrint() && room_left() <= 0)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void GridCell::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void GridCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit double_clicked();
}

}  // namespace tarvex

namespace tarvex {

void GridCell::paintEvent(QPaintEvent* event)
{
    // The full line edit (frame, cursor, selection) where the technician types.
    if (hasFocus() || hasSelectedText() || !hasFrame()) {
        QLineEdit::paintEvent(event);
        return;
    }
    paint_quietly();
}

void GridCell::paint_quietly()
{
    QPainter p(this);
    const QPalette& pal = palette();   // its colour group follows the cell's state
    // The frame in the style's grey (the window colour, darker) and the base
    // inside it; two solid fills are far cheaper than a stroked rectangle.
    p.fillRect(rect(), pal.color(QPalette::Window).darker(140));
    const QRect box = rect().adjusted(1, 1, -1, -1);
    p.fillRect(box, pal.brush(QPalette::Base));
    p.setPen(pal.color(QPalette::Text));
    // A text wider than the cell shows its beginning, as the line edit does.
    const QRect inside = box.adjusted(2, 0, -2, 0);
    const bool fits = fontMetrics().horizontalAdvance(text()) <= inside.width();
    const Qt::Alignment horizontal = fits ? (alignment() & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    p.setClipRect(inside);
    p.drawText(inside, int(horizontal | Qt::AlignVCenter), text());
}

}  // namespace tarvex
