// The toolkit's own message boxes and file dialogs.

#include "ui/caption_room.h"
#include "ui/dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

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

// Runs the dialog on a name; nothing when the user cancels.
std::optional<QString> chosen_file(QFileDialog& dialog, const QString& initial_name)
{
    if (!initial_name.isEmpty())
        dialog.selectFile(initial_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString program_title()
{
    return QStringLiteral("Tarvex");
}

MessageAnswer QtDialogs::message(QWidget* parent, const QString& text, const QString& caption,
                                 MessageIcon icon, MessageButtons buttons, const QString& detail)
{
    QMessageBox box(toolkit_icon(icon), caption.isEmpty() ? program_title() : caption, text,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(detail);
    // After the informative text: setting it lays the box out anew.
    make_room_for_caption(box);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

std::optional<QString> QtDialogs::open_file_name(QWidget* parent, const QString& filter,
                                                 const QString& initial_name)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen_file(dialog, initial_name);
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
