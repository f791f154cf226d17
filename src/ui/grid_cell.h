#pragma once
// The line edit of the channel grid: it stands over the cell being edited,
// reports clicks and double-clicks to the grid and hands every edit the user
// makes to it; text the program puts in raises nothing. Each kind of cell has
// its own typing rule, which the grid sets as the line edit moves.
//
// Away from the keyboard it paints itself like the grid's other cells, a
// plain box with its text (paint_cell_box); the style's line-edit frame is
// drawn only while the technician types in it.

#include <QLineEdit>
#include <QPalette>
#include <QStaticText>

#include <functional>

namespace tarvex {

enum class TypingRule {
    RxFrequency,   // digits, ".", Backspace and Delete only; Enter moves on as Tab does
    AnyText,       // anything the user types
    None,          // every typed character is discarded
};

// A grid cell as it looks away from the keyboard: frame, base and its text
// (laid out once, as a plain-text QStaticText), which shows its beginning
// when it is wider than the cell.
void paint_cell_box(QPainter& painter, const QRect& rect, const QStaticText& text,
                    Qt::Alignment alignment, const QPalette& palette, QPalette::ColorGroup group);
QStaticText plain_static_text(const QString& text, const QFont& font);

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
    // Told when the keyboard focus arrives from outside (Tab, Backtab, a click).
    void set_focus_arrival(std::function<void(Qt::FocusReason)> arrival)
    {
        focus_arrival_ = std::move(arrival);
    }

signals:
    void clicked();
    void double_clicked();
    void edited(const QString& text);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool accepts_character(QChar c) const;
    int room_left() const;
    void paste_filtered();

    TypingRule rule_;
    int typed_limit_;
    std::function<bool(bool)> focus_mover_;
    std::function<void(Qt::FocusReason)> focus_arrival_;
};

}  // namespace tarvex
