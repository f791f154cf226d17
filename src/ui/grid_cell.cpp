#include "ui/grid_cell.h"

#include <QClipboard>
#include <QFocusEvent>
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
    // Dropped text would bypass the typing rule.
    setAcceptDrops(false);
    set_typing(rule, typed_limit);
    connect(this, &QLineEdit::textEdited, this, &GridCell::edited);
}

void GridCell::set_typing(TypingRule rule, int typed_limit)
{
    rule_ = rule;
    typed_limit_ = typed_limit;
    setReadOnly(rule == TypingRule::None);
    // Context-menu pasted text would bypass the typing rule.
    const bool free_text = rule == TypingRule::AnyText && typed_limit <= 0;
    setContextMenuPolicy(free_text ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

bool GridCell::focusNextPrevChild(bool next)
{
    if (focus_mover_ && focus_mover_(next))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void GridCell::focusInEvent(QFocusEvent* event)
{
    if (focus_arrival_)
        focus_arrival_(event->reason());
    QLineEdit::focusInEvent(event);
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

void GridCell::paintEvent(QPaintEvent* event)
{
    // The full line edit (frame, cursor, selection) where the technician types.
    if (hasFocus() || hasSelectedText()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QPalette& pal = palette();   // its colour group follows the cell's state
    paint_cell_box(p, rect(), plain_static_text(text(), font()), alignment(), pal,
                   pal.currentColorGroup());
}

QStaticText plain_static_text(const QString& text, const QFont& font)
{
    QStaticText laid_out(text);
    laid_out.setTextFormat(Qt::PlainText);   // a code or frequency is never markup
    laid_out.prepare(QTransform(), font);
    return laid_out;
}

void paint_cell_box(QPainter& p, const QRect& rect, const QStaticText& text, Qt::Alignment alignment,
                    const QPalette& pal, QPalette::ColorGroup group)
{
    // The frame in the style's grey (the window colour, darker) and the base
    // inside it: two solid fills, far cheaper than the style's antialiased
    // frame, which for 125 cells cost more than all the rest of a paint.
    p.fillRect(rect, pal.color(group, QPalette::Window).darker(140));
    const QRect box = rect.adjusted(1, 1, -1, -1);
    p.fillRect(box, pal.brush(group, QPalette::Base));
    p.setPen(pal.color(group, QPalette::Text));
    // A text wider than the cell shows its beginning, as a line edit does.
    const QRect inside = box.adjusted(2, 0, -2, 0);
    const QSizeF size = text.size();
    const bool fits = size.width() <= inside.width();
    qreal x = inside.left();
    if (fits && (alignment & Qt::AlignHCenter))
        x += (inside.width() - size.width()) / 2;
    else if (fits && (alignment & Qt::AlignRight))
        x = inside.right() + 1 - size.width();
    const QPointF top_left(x, inside.top() + (inside.height() - size.height()) / 2);
    if (fits) {
        p.drawStaticText(top_left, text);
        return;
    }
    p.save();
    p.setClipRect(inside, Qt::IntersectClip);
    p.drawStaticText(top_left, text);
    p.restore();
}

}  // namespace tarvex
