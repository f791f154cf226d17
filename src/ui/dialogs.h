#pragma once
// The modal dialogs of the main window behind one small seam: message boxes
// and the open/save file dialogs. The product shows real dialogs; the tests
// script the answers and record what was asked.

#include <QString>

#include <optional>

#include "link/host.h"

class QWidget;

namespace tarvex {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box; an empty caption shows the program's title. A
    // detail stands beneath the text as the box's informative text.
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                                  MessageIcon icon, MessageButtons buttons,
                                  const QString& detail = {}) = 0;

    // The file dialogs; nothing when the user cancels. The open dialog accepts
    // only a file that exists; the save dialog replaces a file without asking
    // and adds no extension to a name typed without one.
    virtual std::optional<QString> open_file_name(QWidget* parent, const QString& filter,
                                                  const QString& initial_name) = 0;
    virtual std::optional<QString> save_file_name(QWidget* parent, const QString& filter,
                                                  const QString& initial_name) = 0;
};

// The real dialogs of the windowing toolkit.
class QtDialogs : public Dialogs {
public:
    MessageAnswer message(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons, const QString& detail) override;
    std::optional<QString> open_file_name(QWidget* parent, const QString& filter,
                                          const QString& initial_name) override;
    std::optional<QString> save_file_name(QWidget* parent, const QString& filter,
                                          const QString& initial_name) override;
};

// The title of message boxes that name no caption of their own.
QString program_title();

}  // namespace tarvex
