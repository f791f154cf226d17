// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Host that records what an operation shows and does to the window: status
// texts in order, message boxes (text, caption, icon, buttons), the progress
// window, and (following the link as the window does) the state of the main
// buttons. Message boxes answer
// OK (or Yes) unless answers are scripted; a hook can act while a box is "open".

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include "ops/host.h"
#include "ops/plan_operations.h"
#include "support/scripted_messages.h"

namespace tarvex::test {

class RecordingHost : public Host, public ScriptedMessages {
public:
    enum class ProgressKind { Show, Hide, Set };
    struct ProgressCall {
        ProgressKind kind;
        QString caption{};   // Show
        int value = 0;     // Set
        bool visible = false;
    };

    // --- Host ----------------------------------------------------------------
    void set_status_text(const QString& text) override { status_texts.append(text); }

    MessageAnswer show_message(const QString& text, const QString& caption, MessageIcon icon,
                               MessageButtons buttons, const QString& detail) override
    {
        return answer_message(text, caption, icon, buttons, detail);
    }

    void show_progress_window(const QString& caption, int full_scale) override
    {
        progress_full_scale = full_scale;
        progress_shown = true;
        progress_caption = caption;
        progress_calls.append({ProgressKind::Show, caption});
    }
    void hide_progress_window() override
    {
        progress_shown = false;
        progress_calls.append({ProgressKind::Hide});
    }
    void set_progress(int value, bool visible) override
    {
        progress_value = value;
        progress_visible = visible;
        progress_calls.append({ProgressKind::Set, QString(), value, visible});
        if (on_progress)
            on_progress(value, visible);
    }

    void plan_changed() override { ++plan_changes; }

    // The window's "Write" and "Read" follow the link's write or read.
    void follow(PlanOperations& operations)
    {
        QObject::connect(&operations, &PlanOperations::write_or_read_running, &operations, [this](bool running) {
            buttons_enabled = !running;
            button_changes.append(!running);
        });
    }

    // --- what was recorded ---------------------------------------------------
    // The panel's texts without the empty text written before each of them.
    QStringList statuses() const
    {
        QStringList shown;
        for (const QString& text : status_texts) {
            if (!text.isEmpty())
                shown.append(text);
        }
        return shown;
    }
    QString status() const { return status_texts.isEmpty() ? QString() : status_texts.last(); }
    // The progress bar values set while the bar was visible, in order.
    QList<int> progress_values() const
    {
        QList<int> values;
        for (const ProgressCall& call : progress_calls) {
            if (call.kind == ProgressKind::Set && call.visible)
                values.append(call.value);
        }
        return values;
    }

    void clear()
    {
        status_texts.clear();
        messages.clear();
        button_changes.clear();
        progress_calls.clear();
        plan_changes = 0;
    }

    QStringList status_texts;   // every write to the panel, the empty ones included
    // Runs at every progress bar update: a way to act at a known point of an operation.
    std::function<void(int value, bool visible)> on_progress;

    bool buttons_enabled = true;
    QList<bool> button_changes;

    bool progress_shown = false;
    int progress_full_scale = 0;
    QString progress_caption;
    int progress_value = 0;
    bool progress_visible = false;
    QList<ProgressCall> progress_calls;

    int plan_changes = 0;
};

}  // namespace tarvex::test
