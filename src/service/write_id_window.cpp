#include "service/write_id_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "service/controls.h"

namespace tarvex {

namespace {

// The system's inactive-border colour: the neutral grey of a box whose
// outcome is not known yet.
QColor inactive_border_colour()
{
    return QApplication::palette().color(QPalette::Inactive, QPalette::Window);
}

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

Form6::Form6(Link& link, QWidget* parent)
    : ServiceWindow(parent),
      m_link(link),
      Frame1(make_control<QGroupBox>("Frame1", QStringLiteral("ID"))),
      Label1(make_control<QLabel>("Label1", QStringLiteral("ID"))),
      Text1(make_text_box("Text1", QStringLiteral("0"))),
      Label2(make_control<QLabel>("Label2", QStringLiteral("Success"))),
      Text2(make_text_box("Text2", QStringLiteral("0"))),
      Command1(make_control<QPushButton>("Command1", QStringLiteral("Write ID"))),
      Command2(make_control<QPushButton>("Command2", QStringLiteral("Read ID")))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Write ID"));

    Text1->setMaxLength(kIdMaxDigits);
    Text1->installEventFilter(this);
    m_design_palette = Text1->palette();
    Text2->setReadOnly(true);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form6::Command2_Click);

    load();
}

void Form6::load()
{
    Text1->setPalette(m_design_palette);
    Text1->setText(QStringLiteral("0"));
    Text2->setText(QStringLiteral("0"));
}

QString Form6::id_text() const { return Text1->text(); }
void Form6::set_id_text(const QString& text) { Text1->setText(text); }

void Form6::set_id_colour(IdBoxColour colour)
{
    QPalette palette = Text1->palette();
    switch (colour) {
    case IdBoxColour::Starting: palette.setColor(QPalette::Base, inactive_border_colour()); break;
    case IdBoxColour::Success: palette.setColor(QPalette::Base, pure_green()); break;
    case IdBoxColour::Failure: palette.setColor(QPalette::Base, pure_red()); break;
    }
    Text1->setPalette(palette);
}

int Form6::success_count() const { return Text2->text().toInt(); }
void Form6::set_success_count(int count) { Text2->setText(QString::number(count)); }
void Form6::set_write_enabled(bool enabled) { Command1->setEnabled(enabled); }
void Form6::set_read_enabled(bool enabled) { Command2->setEnabled(enabled); }

void Form6::Command1_Click()
{
    ++m_running;
    write_id(m_link, *this);
    --m_running;
    Command1->setFocus();
}

void Form6::Command2_Click()
{
    ++m_running;
    read_id(m_link, *this);
    --m_running;
}

bool Form6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        return Text1_KeyPress(static_cast<QKeyEvent*>(event));
    return ServiceWindow::eventFilter(watched, event);
}

bool Form6::Text1_KeyPress(QKeyEvent* event)
{
    // Enter moves on to the next control instead of writing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    // Only typed characters are filtered: Tab, cursor keys, shortcuts such
    // as copy and paste go through. A pasted text is checked when it is written.
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const bool accepted = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return is_digit(c) || c == QChar(8) || c == QChar(127);   // backspace, delete
    });
    return !accepted;
}

}  // namespace tarvex
