// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio operations need of the window that runs them: the status
// panel, message boxes, the progress window and word of plan changes. The main
// window implements it with widgets, the command-line tool on the console, the
// tests by recording. Operations never touch widgets directly, and they never
// ask the window anything about its own state: whether an operation runs is
// the link's to say (Link::busy_changed), and the window follows it.

#include <QString>

#include "plan/outcome.h"

namespace tarvex {

// A question's default button (what Enter answers) is Yes, or No where Yes
// would lose the technician's edits or write a radio nobody could back up.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo };
inline bool asks_yes_or_no(MessageButtons buttons) { return buttons != MessageButtons::Ok; }
enum class MessageAnswer { Ok, Yes, No };

class Host {
public:
    virtual ~Host() = default;

    // The first status panel. Callers use show_status(), which writes the
    // empty text first and then the new one, as the panel always is set.
    virtual void set_status_text(const QString& text) = 0;
    void show_status(const QString& text) {
        set_status_text(QString());
        set_status_text(text);
    }

    // A modal message box; an empty caption means the program's title "Tarvex".
    // `detail`, when there is one, says what was wrong and where, beneath the
    // text: the window's informative text, the console's next line.
    MessageAnswer message(const QString& text, const QString& caption, MessageIcon icon,
                          MessageButtons buttons, const QString& detail = {})
    {
        return show_message(text, caption, icon, buttons, detail);
    }
    virtual MessageAnswer show_message(const QString& text, const QString& caption,
                                       MessageIcon icon, MessageButtons buttons,
                                       const QString& detail) = 0;

    // Tells the user how an operation ended, as its notices say, in order.
    // Without its boxes: a further step speaks for the end instead (the
    // write after the read that backed the radio up).
    enum class Boxes { Show, KeepBack };
    void tell(const Outcome& outcome, Boxes boxes = Boxes::Show) { tell(outcome.notices(), boxes); }
    void tell(const QList<Notice>& notices, Boxes boxes = Boxes::Show)
    {
        for (const Notice& notice : notices) {
            if (notice.kind == Notice::Kind::Status)
                show_status(notice.text);
            else if (notice.kind == Notice::Kind::PortPlaceholder)
                show_port_placeholder(notice.text);
            else if (boxes == Boxes::Show)
                message(notice.text, notice.caption, notice.icon, MessageButtons::Ok, notice.detail);
        }
    }

    // A status text that holds the panel until the port refresh names the
    // port's state (Notice::Kind::PortPlaceholder). A face with no such
    // refresh shows nothing.
    virtual void show_port_placeholder(const QString& text) { show_status(text); }

    // The progress window and its bar, which runs from 0 to full_scale: the
    // value of the last step of the operation, so a complete one fills it.
    virtual void show_progress_window(const QString& caption, int full_scale) = 0;
    virtual void hide_progress_window() = 0;
    virtual void set_progress(int value, bool visible) = 0;

    // The plan was changed by an operation (a read decoded rows or settings).
    virtual void plan_changed() = 0;
};

// A host with no window behind it (a radio of the command line's fleet, a
// benchmark): the progress window and plan changes have nothing to show.
class WindowlessHost : public Host {
public:
    void show_progress_window(const QString&, int) override {}
    void hide_progress_window() override {}
    void plan_changed() override {}
};

}  // namespace tarvex
