// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal dialogs of the main window behind one small seam: message boxes
// and the open/save file dialogs. The product shows real dialogs; the tests
// script the answers and record what was asked.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "ops/host.h"

class QWidget;

namespace tarvex {

// How a save dialog treats the name the user gives.
enum class SaveNaming {
    AsTyped,              // replaces a file without asking, adds no extension
    ConfirmWithSuffix,    // asks before replacing a file, adds the filter's extension
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; an empty caption shows the program's title. A
    // detail stands beneath the text as the box's informative text.
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                                  MessageIcon icon, MessageButtons buttons,
                                  const QString& detail = {}) = 0;

    // The same box without waiting for it: the event loop runs on while it is
    // up, and `answered` hears the button pressed (the question an operation
    // asks mid-way, which must not stop the radios' timers and ports).
    using Answered = std::function<void(MessageAnswer)>;
    virtual void ask(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                     MessageButtons buttons, const QString& detail, Answered answered)
    {
        answered(message(parent, text, caption, icon, buttons, detail));
    }

    // A Yes/No question whose default button (Enter) is No: for a step that
    // is better not taken by accident.
    virtual MessageAnswer question_default_no(QWidget* parent, const QString& text, const QString& caption,
                                              MessageIcon icon, const QString& detail = {})
    {
        return message(parent, text, caption, icon, MessageButtons::YesNo, detail);
    }

    // The file dialogs; nothing when the user cancels. The open dialog accepts
    // only a file that exists. How the save dialog treats a name is the
    // caller's choice: the channel file's "SaveAs" keeps its old ways.
    virtual std::optional<QString> open_file_name(QWidget* parent, const QString& filter,
                                                  const QString& initial_name) = 0;
    virtual std::optional<QString> save_file_name(QWidget* parent, const QString& filter,
                                                  const QString& initial_name,
                                                  SaveNaming naming = SaveNaming::AsTyped) = 0;

    // A folder, chosen or made in the folder dialog, starting at `start`;
    // nothing when the user cancels.
    virtual std::optional<QString> folder_name(QWidget* parent, const QString& caption, const QString& start) = 0;

    // A value for cells: picked from `offered`, or typed too where `typing`
    // (a text box alone when nothing is offered), starting from `current`;
    // nothing when the user cancels.
    virtual std::optional<QString> cell_value(QWidget* parent, const QString& caption, const QString& label,
                                              const QStringList& offered, const QString& current,
                                              bool typing) = 0;
};

// The real dialogs of the windowing toolkit.
class QtDialogs : public Dialogs {
public:
    MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons, const QString& detail) override;
    void ask(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
             MessageButtons buttons, const QString& detail, Answered answered) override;
    MessageAnswer question_default_no(QWidget* parent, const QString& text, const QString& caption,
                                      MessageIcon icon, const QString& detail) override;
    std::optional<QString> open_file_name(QWidget* parent, const QString& filter,
                                          const QString& initial_name) override;
    std::optional<QString> save_file_name(QWidget* parent, const QString& filter,
                                          const QString& initial_name, SaveNaming naming) override;
    std::optional<QString> folder_name(QWidget* parent, const QString& caption, const QString& start) override;
    std::optional<QString> cell_value(QWidget* parent, const QString& caption, const QString& label,
                                      const QStringList& offered, const QString& current, bool typing) override;
};

// The extension a filter such as "CSV list (*.csv)" names, without its dot;
// empty when it names none.
QString filter_suffix(const QString& filter);

// The title of message boxes that name no caption of their own.
QString program_title();

}  // namespace tarvex
