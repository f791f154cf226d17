#pragma once
// One text cell of the channel grid. It reports clicks and double-clicks to
// the grid and hands every edit the user makes to it; text the program puts
// in raises nothing. Each kind of cell has its own typing rule.
//
// A cell without the keyboard focus paints itself as a plain box with its
// text: the style's line-edit frame is drawn only for the cell being edited.
// The grid shows 125 cells at once, and the style's frame costs more than
// all the rest of the window's first paint.

#include <QLineEdit>

namespace tarvex {

enum class TypingRule {
    RxFrequency,   // digits, ".", Backspace and Delete only; Enter moves on as Tab does
    AnyText,       // anything the user types
    None,          // every typed character is discarded
};

class GridCell : public QLineEdit {
    Q_OBJECT
public:
    // typed_limit: the most characters typing may leave (0: no limit). Texts
    // the program puts in may be longer; the limit only stops the user.
    GridCell(TypingRule rule, int typed_limit, QWidget* parent = nullptr);

    // Puts a text in without raising an edit (and without moving the cursor
    // when the text is already there).
    void show_text(const QString& text);

signals:
    void clicked();
    void double_clicked();
    void edited(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool accepts_character(QChar c) const;
    int room_left() const;
    void paste_filtered();
    void paint_quietly();

    TypingRule rule_;
    int typed_limit_;
};

}  // namespace tarvex
