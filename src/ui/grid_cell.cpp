// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_cell.h"

#include <QClipboard>
#include <algorithm>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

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
    // None blocks editing altogether, while the text can still be selected and copied.
    setReadOnly(rule == TypingRule::None);
    // Context-menu pasted text would bypass the typing rule.
    const bool free_text = rule == TypingRule::AnyText && typed_limit <= 0;
    // The menu stays only where there is nothing to bypass: AnyText with a limit of 9 loses it,
    // AnyText with 0 keeps it.
    setContextMenuPolicy(free_text ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

bool GridCell::focusNextPrevChild(bool next)
{
    // Tab and focusNextChild() both arrive here, so the mover, when set, has first say for Enter
    // too. If it returns false, Qt's own focus order applies.
    if (focus_mover_ && focus_mover_(next))
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

bool GridCell::event(QEvent* event)
{
    // Ctrl+Z and its kin reach the window's Edit menu, which undoes the
    // plan's steps, typing in this cell among them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)
            || key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // QLineEdit would claim these keys for its own undo history; leaving the override
            // ignored lets the window's shortcut fire. Ctrl+Y is named apart because not every
            // platform counts it as Redo.
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void GridCell::show_text(const QString& value)
{
    // setText moves the cursor to the end and drops the selection, so an unchanged text is left
    // alone; otherwise a refresh during typing would disturb the user.
    if (text() != value)
        setText(value);
}

bool GridCell::accepts_character(TypingRule rule, QChar c)
{
    switch (rule) {
    case TypingRule::RxFrequency:
        return ChannelPlan::rx_freq_key_accepted(c);
    case TypingRule::AnyText:
        return true;
    case TypingRule::None:
        break;
    }
    return false;
}

bool GridCell::typing_allows(TypingRule rule, int typed_limit, const QString& text)
{
    // A limit of zero or less means none, and an empty text passes under any rule.
    if (typed_limit > 0 && text.size() > typed_limit)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [rule](QChar c) { return accepts_character(rule, c); });
}

int GridCell::room_left() const
{
    if (typed_limit_ <= 0)
        return INT_MAX;
    // Selected characters count as room because the new text replaces them: with limit 9, nine
    // characters and three selected, three may be entered. The result is negative when the text
    // shown is already over the limit.
    return typed_limit_ - int(text().size()) + int(selectedText().size());
}

void GridCell::paste_typed()
{
    QString pasted;
    const QString clip = QGuiApplication::clipboard()->text();
    // A tab or an inner line break means more than one cell, which is handed on by signal and not
    // inserted. Trimming lets one value with a trailing line break, such as "446.5\n", count as a
    // single cell.
    if (clip.contains(u'\t') || clip.trimmed().contains(u'\n')) {
        emit block_pasted();
        return;
    }
    for (QChar c : clip) {
        if (c.isPrint() && accepts_character(rule_, c))
            pasted.append(c);
    }
    // Cut after filtering, so that refused characters use up no room; qMax covers a negative room.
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
    // Passed on before the character test below, which could refuse the control character such a
    // key carries.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Caught here because QLineEdit's own paste would skip the filter and the limit. In a
    // read-only cell the key is swallowed without effect.
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            paste_typed();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {   // cursor keys and the like: no character
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar c = typed.front();
    // Only printable characters are held to the limit, so a full cell does not block Backspace on
    // that ground.
    if (!accepts_character(rule_, c) || (c.isPrint() && room_left() <= 0)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void GridCell::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first, so cursor and selection are settled before a listener reacts.
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void GridCell::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here and not to mousePressEvent, so listeners
    // hear clicked once and then double_clicked.
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit double_clicked();
}

}  // namespace tarvex
