// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialogs for the window tests: every message box and file dialog is recorded
// and answered from a script instead of waiting for a person. Message boxes
// answer OK (Yes for a Yes/No box) unless an answer is scripted; file dialogs
// answer with the scripted names, and cancel when none is left.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "support/scripted_messages.h"
#include "ui/dialogs.h"

namespace tarvex::test {

class ScriptedDialogs : public Dialogs, public ScriptedMessages {
public:
    struct FileRequest {
        bool save = false;
        QString filter;
        QString initial_name;
        SaveNaming naming = SaveNaming::AsTyped;
        bool folder = false;   // the folder dialog: initial_name is where it starts
    };

    MessageAnswer message(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons, const QString& detail) override
    {
        message_parents.append(parent);
        return answer_message(text, caption, icon, buttons, detail);
    }
    QList<QWidget*> message_parents;   // the window each box was given, in order

    // A question asked without waiting: answered at once as message() would
    // be, or, while questions are held, kept until the test answers it.
    void ask(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
             MessageButtons buttons, const QString& detail, Answered answered) override
    {
        if (!hold_questions)
            return Dialogs::ask(parent, text, caption, icon, buttons, detail, std::move(answered));
        message_parents.append(parent);
        messages.append({text, caption, icon, buttons, detail});
        held_questions.append(std::move(answered));
    }
    bool hold_questions = false;
    QList<Answered> held_questions;

    // Recorded as a Yes/No box; its text also goes to default_no_questions.
    MessageAnswer question_default_no(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
                                      const QString& detail) override
    {
        default_no_questions.append(text);
        return answer_message(text, caption, icon, MessageButtons::YesNo, detail);
    }
    QStringList default_no_questions;

    std::optional<QString> open_file_name(QWidget*, const QString& filter,
                                          const QString& initial_name) override
    {
        return next_file({false, filter, initial_name});
    }

    std::optional<QString> save_file_name(QWidget*, const QString& filter,
                                          const QString& initial_name, SaveNaming naming) override
    {
        return next_file({true, filter, initial_name, naming});
    }

    std::optional<QString> folder_name(QWidget*, const QString&, const QString& start) override
    {
        return next_file({false, QString(), start, SaveNaming::AsTyped, true});
    }

    struct ValueRequest {
        QString caption;
        QStringList offered;
        QString current;
        bool typing = false;
    };

    std::optional<QString> cell_value(QWidget*, const QString& caption, const QString&,
                                      const QStringList& offered, const QString& current, bool typing) override
    {
        value_requests.append({caption, offered, current, typing});
        if (values.isEmpty())
            return std::nullopt;
        return values.takeFirst();
    }

    QList<ValueRequest> value_requests;
    // The values the cell value dialog gives, in turn; nothing: the user cancels.
    QList<std::optional<QString>> values;

    QList<FileRequest> file_requests;
    std::function<void(const FileRequest&)> on_file_request;   // runs while the dialog is "up"
    // The names the file dialogs give, in turn; nothing: the user cancels.
    QList<std::optional<QString>> file_names;

private:
    std::optional<QString> next_file(const FileRequest& request)
    {
        file_requests.append(request);
        if (on_file_request)
            on_file_request(request);
        if (file_names.isEmpty())
            return std::nullopt;
        return file_names.takeFirst();
    }
};

}  // namespace tarvex::test
