// SPDX-License-Identifier: GPL-3.0-or-later
#include "service/write_id_window.h"

#include "ops/host.h"

#include "link/link.h"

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

// Accepts ASCII digits only, like parse_id_text; QChar::isDigit would also let other scripts'
// digits through.
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

WriteIdWindow::WriteIdWindow(Link& link, Host& host, QWidget* parent)
    : ServiceWindow(parent),
      link_(link),
      host_(host),
      id_group_(make_control<QGroupBox>("Frame1")),
      id_label_(make_control<QLabel>("Label1")),
      id_box_(make_text_box("Text1", QStringLiteral("0"))),
      success_label_(make_control<QLabel>("Label2")),
      success_box_(make_text_box("Text2", QStringLiteral("0"))),
      write_button_(make_control<QPushButton>("Command1")),
      read_button_(make_control<QPushButton>("Command2"))
{
    setObjectName(QStringLiteral("Form6"));
    retranslate();

    id_box_->setMaxLength(kIdMaxDigits);
    id_box_->installEventFilter(this);
    design_palette_ = id_box_->palette();
    success_box_->setReadOnly(true);

    id_label_->setBuddy(id_box_);
    success_label_->setBuddy(success_box_);
    auto* grid = new QGridLayout(id_group_);
    grid->addWidget(id_label_, 0, 0);
    grid->addWidget(id_box_, 0, 1);
    grid->addWidget(success_label_, 1, 0);
    grid->addWidget(success_box_, 1, 1);
    grid->addWidget(write_button_, 2, 0);
    grid->addWidget(read_button_, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(id_group_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(write_button_, &QPushButton::clicked, this, &WriteIdWindow::write_clicked);
    connect(read_button_, &QPushButton::clicked, this, &WriteIdWindow::read_clicked);

    load();
}

void WriteIdWindow::retranslate()
{
    setWindowTitle(tr("Write ID"));
    id_group_->setTitle(tr("ID"));
    id_label_->setText(tr("ID"));
    success_label_->setText(tr("Success"));
    write_button_->setText(tr("Write ID"));
    read_button_->setText(tr("Read ID"));
    id_box_->setAccessibleName(tr("ID"));
    id_box_->setAccessibleDescription(tr("Green after a good write or read, red after a failed one"));
    success_box_->setAccessibleName(tr("Success"));
    success_box_->setAccessibleDescription(tr("How many IDs were written"));
}

void WriteIdWindow::load()
{
    id_box_->setPalette(design_palette_);
    id_box_->setText(QStringLiteral("0"));
    success_box_->setText(QStringLiteral("0"));
}

QString WriteIdWindow::id_text() const { return id_box_->text(); }
void WriteIdWindow::set_id_text(const QString& text) { id_box_->setText(text); }

void WriteIdWindow::set_id_colour(IdBoxColour colour)
{
    QPalette palette = id_box_->palette();
    // Black reads on the pure green (15:1) and red (5:1) in a dark palette
    // too, where the desktop's text is light.
    palette.setColor(QPalette::Text, design_palette_.color(QPalette::Text));
    switch (colour) {
    case IdBoxColour::Starting: palette.setColor(QPalette::Base, inactive_border_colour()); break;
    case IdBoxColour::Success:
        palette.setColor(QPalette::Base, pure_green());
        palette.setColor(QPalette::Text, Qt::black);
        break;
    case IdBoxColour::Failure:
        palette.setColor(QPalette::Base, pure_red());
        palette.setColor(QPalette::Text, Qt::black);
        break;
    }
    id_box_->setPalette(palette);
}

// The box's text is the only store of the count, so load() resets it by writing "0".
int WriteIdWindow::success_count() const { return success_box_->text().toInt(); }
void WriteIdWindow::set_success_count(int count) { success_box_->setText(QString::number(count)); }
void WriteIdWindow::set_write_enabled(bool enabled) { write_button_->setEnabled(enabled); }
void WriteIdWindow::set_read_enabled(bool enabled) { read_button_->setEnabled(enabled); }

std::shared_ptr<OperationRecord> WriteIdWindow::begin_record(const QString& operation) const
{
    return std::make_shared<OperationRecord>(record_place_ ? record_place_() : RecordPlace{}, operation);
}

void WriteIdWindow::write_clicked()
{
    ++running_;
    // A refused entry sends nothing and is no operation on a radio.
    const std::optional<quint32> id = parse_id_text(id_text());
    auto record = id ? begin_record(record_operation::kIdWrite) : nullptr;
    write_id(link_, *this, [this, id, record](const Outcome& written) {
        host_.tell(written);
        if (record) {
            if (written)
                record->set_radio_id(id);
            record->finish(written);
        }
        --running_;
        write_button_->setFocus();
    });
}

void WriteIdWindow::read_clicked()
{
    ++running_;
    auto record = link_.port_open() ? begin_record(record_operation::kIdRead) : nullptr;
    read_id(link_, *this, [this, record](const Outcome& read) {
        host_.tell(read);
        if (record) {
            if (read)
                record->set_radio_id(parse_id_text(id_text()));
            record->finish(read);
        }
        --running_;
    });
}

bool WriteIdWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == id_box_ && event->type() == QEvent::KeyPress)
        return id_box_key_press(static_cast<QKeyEvent*>(event));
    return ServiceWindow::eventFilter(watched, event);
}

bool WriteIdWindow::id_box_key_press(QKeyEvent* event)
{
    // Enter moves on to the next control instead of writing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    // Only typed characters are filtered: Tab, cursor keys, Escape (which
    // closes the window), shortcuts such as copy and paste go through. A pasted text is checked when it is written.
    const QString text = event->text();
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || event->key() == Qt::Key_Escape || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const bool accepted = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return is_digit(c) || c == QChar(8) || c == QChar(127);   // backspace, delete
    });
    return !accepted;
}

}  // namespace tarvex
