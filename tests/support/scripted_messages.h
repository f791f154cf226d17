// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes for the test doubles of the window: each box is recorded
// (text, caption, icon, buttons) and answered from a script instead of waiting
// for a person: OK, or Yes for a Yes/No box, unless an answer is scripted.

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include "ops/host.h"

namespace tarvex::test {

class ScriptedMessages {
public:
    struct Message {
        QString text;
        QString caption;
        MessageIcon icon = MessageIcon::None;
        MessageButtons buttons = MessageButtons::Ok;
        QString detail{};   // what was wrong and where, beneath the text
    };

    QStringList message_texts() const
    {
        QStringList texts;
        for (const Message& m : messages)
            texts.append(m.text);
        return texts;
    }

    QList<Message> messages;
    std::deque<MessageAnswer> answers;                // given in turn, before the default answer
    std::function<void(const Message&)> on_message;   // runs while the box is "up"

protected:
    MessageAnswer answer_message(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons, const QString& detail = {})
    {
        messages.append({text, caption, icon, buttons, detail});
        if (on_message)
            on_message(messages.last());
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return asks_yes_or_no(buttons) ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

}  // namespace tarvex::test
