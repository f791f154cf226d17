// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thing the user is told as an operation ends: a text for the window's
// first status panel, or a message box with an OK button. An operation
// collects them in order and hands them over in its Outcome; whoever started
// it shows them (Host::tell), keeps the boxes back when a further step speaks
// instead, or takes the words for a report line.

#include <QString>

namespace tarvex {

enum class MessageIcon { None, Warning, Information };

struct Notice {
    // PortPlaceholder: a status text that only holds the panel until the
    // window's port refresh names the port's state (the bare "COM" a give-up
    // leaves); a face with no such refresh, such as the console, shows nothing.
    enum class Kind { Status, PortPlaceholder, Box };

    Kind kind = Kind::Box;
    QString text;
    QString caption;                    // a box's caption; empty: the program's title
    MessageIcon icon = MessageIcon::None;
    QString detail;                     // beneath a box's text: what was wrong and where, a sentence a line

    static Notice status(QString text) { return {Kind::Status, std::move(text), {}, MessageIcon::None, {}}; }
    static Notice port_placeholder(QString text)
    {
        return {Kind::PortPlaceholder, std::move(text), {}, MessageIcon::None, {}};
    }
    static Notice box(QString text, QString caption, MessageIcon icon = MessageIcon::None, QString detail = {})
    {
        return {Kind::Box, std::move(text), std::move(caption), icon, std::move(detail)};
    }

    // The text with its detail, as one line.
    QString words() const
    {
        if (detail.isEmpty())
            return text;
        QString line = detail;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text + QLatin1Char(' ') + line;
    }
};

}  // namespace tarvex
