#include "ui/list_chooser.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace tarvex {

ListChooser::ListChooser(Typing typing, QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    QLineEdit* edit = lineEdit();
    edit->setAlignment(Qt::AlignCenter);
    if (typing == Typing::Refused) {
        edit->setReadOnly(true);
        // A click on the text opens the list, as on any pick-only chooser.
        edit->installEventFilter(this);
    } else {
        connect(edit, &QLineEdit::textEdited, this, &ListChooser::typed);
    }
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit picked(itemText(index)); });
}

void ListChooser::show_text(const QString& text)
{
    const QSignalBlocker block(this);
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (currentIndex() != index)
        setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

void ListChooser::set_items(const QStringList& list)
{
    const QSignalBlocker block(this);
    const QString text = currentText();
    clear();
    addItems(list);
    show_text(text);
}

QStringList ListChooser::items() const
{
    QStringList list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i)
        list.append(itemText(i));
    return list;
}

void ListChooser::wheelEvent(QWheelEvent* event)
{
    // A wheel turned over a closed chooser must not change a radio setting
    // behind the technician's back.
    event->ignore();
}

bool ListChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isEnabled()) {
        showPopup();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tarvex
