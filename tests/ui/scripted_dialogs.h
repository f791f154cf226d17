#pragma once
// Dialogs for the window tests: every message box and file dialog is recorded
// and answered from a script instead of waiting for a person. Message boxes
// answer OK (Yes for a Yes/No box) unless an answer is scripted; file dialogs
// answer with the scripted names, and cancel when none is left.

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

#include "ui/dialogs.h"

namespace tarvex::test {

class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString caption;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
    };
    struct FileRequest {
        bool save = false;
        QString filter;
        QString initial_name;
    };

    MessageAnswer message(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons) override
    {
        messages.append({text, caption, icon, buttons});
        if (on_message)
            on_message(messages.last());
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }

    std::optional<QString> open_file_name(QWidget*, const QString& filter,
                                          const QString& initial_name) override
    {
        return next_file({false, filter, initial_name});
    }

    std::optional<QString> save_file_name(QWidget*, const QString& filter,
                                          const QString& initial_name) override
    {
        return next_file({true, filter, initial_name});
    }

    QStringList message_texts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts.append(m.text);
        return texts;
    }

    QList<Message> messages;
    std::deque<MessageAnswer> answers;
    std::function<void(const Message&)> on_message;   // runs while the box is "up"

    QList<FileRequest> file_requests;
    std::function<void(const FileRequest&)> on_file_request;   // runs while the dialog is "up"
    // The names the file dialogs give, in turn; nothing: the user cancels.
    std::deque<std::optional<QString>> file_names;

private:
    std::optional<QString> next_file(const FileRequest& request)
    {
        file_requests.append(request);
        if (on_file_request)
            on_file_request(request);
        if (file_names.empty())
            return std::nullopt;
        std::optional<QString> name = file_names.front();
        file_names.pop_front();
        return name;
    }
};

}  // namespace tarvex::test
