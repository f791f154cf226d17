// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line edit of the channel grid: it stands over the cell being edited,
// reports clicks and double-clicks to the grid and hands every edit the user
// makes to it; text the program puts in raises nothing. Each kind of cell has
// its own typing rule, which the grid's delegate sets as the line edit moves.
// Undo and redo are the window's (the whole plan's), not the line edit's own.

#include <QLineEdit>

#include <functional>

#include "ui/grid_columns.h"

namespace tarvex {

class GridCell : public QLineEdit {
    Q_OBJECT
public:
    // typed_limit: the most characters typing may leave (0: no limit). Texts
    // the program puts in may be longer; the limit only stops the user.
    GridCell(TypingRule rule, int typed_limit, QWidget* parent = nullptr);

    void set_typing(TypingRule rule, int typed_limit);

    // Puts a text in without raising an edit (and without moving the cursor
    // when the text is already there).
    void show_text(const QString& text);

    // Tab, Backtab and Enter ask this first; false lets the focus leave.
    void set_focus_mover(std::function<bool(bool next)> mover) { focus_mover_ = std::move(mover); }

    // A paste as typing would do it: what the rule refuses is left out.
    void paste_typed();

    // Whether the rules would let typing leave this text in the cell.
    static bool typing_allows(TypingRule rule, int typed_limit, const QString& text);

signals:
    void clicked();
    void double_clicked();
    void edited(const QString& text);
    // A paste of several cells (text with tabs or line breaks): the grid's.
    void block_pasted();

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static bool accepts_character(TypingRule rule, QChar c);
    int room_left() const;

    TypingRule rule_;
    int typed_limit_;
    std::function<bool(bool)> focus_mover_;
};

}  // namespace tarvex
