// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own message boxes and file dialogs.

#include "ui/caption_room.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tarvex {
namespace {

QMessageBox::Icon toolkit_icon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answer_of(QDialogButtonBox::StandardButton button)
{
    return button == QDialogButtonBox::Yes ? MessageAnswer::Yes
           : button == QDialogButtonBox::No ? MessageAnswer::No
                                            : MessageAnswer::Ok;
}

// The room a window may take on the screen it opens on.
QRect screen_room(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Whether a message box's text, wrapped as wide as such a box lets it go,
// leaves no room on the screen for the box's margins and buttons.
bool taller_than(const QMessageBox& box, const QRect& room)
{
    const QFontMetrics metrics(box.font());
    const QString words = box.informativeText().isEmpty() ? box.text()
                                                          : box.text() + QStringLiteral("\n\n") + box.informativeText();
    // The box goes up to half the screen or 500 pixels wide, of which its
    // icon and margins take about a quarter; its buttons and margins take
    // about eight lines of height.
    const int width = std::min(room.width() / 2, 500) * 3 / 4;
    const int height = metrics.boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, words).height();
    return height + 8 * metrics.height() > room.height();
}

// A message too tall for the screen (an import report of many refused rows):
// the same words in a box whose text scrolls, its buttons always in view.
// `answered` hears the button once the dialog closes.
QDialog* scrolling_message(QWidget* parent, const QMessageBox& box, MessageButtons buttons, bool default_no,
                           Dialogs::Answered answered)
{
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(box.windowTitle());
    auto* layout = new QVBoxLayout(dialog);
    auto* words = new QHBoxLayout;
    if (!box.iconPixmap().isNull()) {
        auto* icon = new QLabel(dialog);
        icon->setPixmap(box.iconPixmap());
        words->addWidget(icon, 0, Qt::AlignTop);
    }
    auto* text = new QPlainTextEdit(dialog);
    text->setReadOnly(true);
    text->setPlainText(box.informativeText().isEmpty() ? box.text()
                                                       : box.text() + QStringLiteral("\n\n") + box.informativeText());
    words->addWidget(text, 1);
    layout->addLayout(words, 1);
    auto* answers = new QDialogButtonBox(asks_yes_or_no(buttons) ? QDialogButtonBox::Yes | QDialogButtonBox::No
                                                                 : QDialogButtonBox::Ok,
                                         dialog);
    if (default_no || buttons == MessageButtons::YesNoDefaultNo)
        answers->button(QDialogButtonBox::No)->setDefault(true);
    auto chosen = std::make_shared<QDialogButtonBox::StandardButton>(QDialogButtonBox::NoButton);
    QObject::connect(answers, &QDialogButtonBox::clicked, dialog, [answers, dialog, chosen](QAbstractButton* button) {
        *chosen = answers->standardButton(button);
        dialog->accept();
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [buttons, chosen, answered = std::move(answered)] {
        // Closed without a button: as a message box's Escape, No or OK.
        if (*chosen == QDialogButtonBox::NoButton)
            *chosen = asks_yes_or_no(buttons) ? QDialogButtonBox::No : QDialogButtonBox::Ok;
        answered(answer_of(*chosen));
    });
    layout->addWidget(answers);
    const QRect room = screen_room(parent);
    dialog->resize(std::min(box.sizeHint().width(), room.width()), room.height() * 3 / 4);
    if (!room.isEmpty())
        dialog->move(room.center() - dialog->rect().center());
    return dialog;
}

// Runs the dialog on a name; nothing when the user cancels.
std::optional<QString> chosen_file(QFileDialog& dialog, const QString& initial_name)
{
    if (!initial_name.isEmpty())
        dialog.selectFile(initial_name);
    // At 200% on a small screen the dialog's own size is larger than the screen.
    keep_on_screen(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString program_title()
{
    return QStringLiteral("Tarvex");
}

namespace {

// The box for a message, or the scrolling dialog that stands in for one too
// tall for the screen; `answered` hears the button once it closes. The caller
// shows it and deletes it.
QDialog* message_dialog(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                        MessageButtons buttons, const QString& detail, bool default_no, Dialogs::Answered answered)
{
    auto* box = new QMessageBox(toolkit_icon(icon), caption.isEmpty() ? program_title() : caption, text,
                                QMessageBox::NoButton, parent);
    box->setInformativeText(detail);
    // After the informative text: setting it lays the box out anew.
    make_room_for_caption(*box);
    if (taller_than(*box, screen_room(parent))) {
        QDialog* scrolling = scrolling_message(parent, *box, buttons, default_no, std::move(answered));
        delete box;
        return scrolling;
    }
    if (asks_yes_or_no(buttons)) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(default_no || buttons == MessageButtons::YesNoDefaultNo ? QMessageBox::No
                                                                                       : QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    QObject::connect(box, &QDialog::finished, box, [box, buttons, answered = std::move(answered)] {
        // Escape or the close button press the escape button: No, or OK.
        const bool yes = asks_yes_or_no(buttons) && box->clickedButton()
                         && box->standardButton(box->clickedButton()) == QMessageBox::Yes;
        answered(yes ? MessageAnswer::Yes : asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok);
    });
    return box;
}

MessageAnswer message_box(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons, const QString& detail, bool default_no)
{
    MessageAnswer answer = asks_yes_or_no(buttons) ? MessageAnswer::No : MessageAnswer::Ok;
    const std::unique_ptr<QDialog> dialog(message_dialog(parent, text, caption, icon, buttons, detail, default_no,
                                                         [&answer](MessageAnswer given) { answer = given; }));
    dialog->exec();
    return answer;
}

}  // namespace

MessageAnswer QtDialogs::message(QWidget* parent, const QString& text, const QString& caption,
                                 MessageIcon icon, MessageButtons buttons, const QString& detail)
{
    return message_box(parent, text, caption, icon, buttons, detail, false);
}

void QtDialogs::ask(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                    MessageButtons buttons, const QString& detail, Answered answered)
{
    QDialog* dialog = message_dialog(parent, text, caption, icon, buttons, detail, false, std::move(answered));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal: the window waits for the answer, its event loop does not.
    dialog->open();
}

MessageAnswer QtDialogs::question_default_no(QWidget* parent, const QString& text, const QString& caption,
                                             MessageIcon icon, const QString& detail)
{
    return message_box(parent, text, caption, icon, MessageButtons::YesNo, detail, true);
}

std::optional<QString> QtDialogs::open_file_name(QWidget* parent, const QString& filter,
                                                 const QString& initial_name)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen_file(dialog, initial_name);
}

std::optional<QString> QtDialogs::folder_name(QWidget* parent, const QString& caption, const QString& start)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, caption, start);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

QString filter_suffix(const QString& filter)
{
    static const QRegularExpression first_pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = first_pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<QString> QtDialogs::save_file_name(QWidget* parent, const QString& filter,
                                                 const QString& initial_name, SaveNaming naming)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (naming == SaveNaming::AsTyped)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    else
        dialog.setDefaultSuffix(filter_suffix(filter));
    return chosen_file(dialog, initial_name);
}

std::optional<QString> QtDialogs::cell_value(QWidget* parent, const QString& caption, const QString& label,
                                             const QStringList& offered, const QString& current, bool typing)
{
    bool ok = false;
    const QString chosen =
        offered.isEmpty()
            ? QInputDialog::getText(parent, caption, label, QLineEdit::Normal, current, &ok)
            : QInputDialog::getItem(parent, caption, label, offered, std::max(0, int(offered.indexOf(current))),
                                    typing, &ok);
    if (!ok)
        return std::nullopt;
    return chosen;
}

}  // namespace tarvex
