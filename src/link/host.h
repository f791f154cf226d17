#pragma once
// What the radio operations need of the window that runs them. The main window
// implements it with widgets, the command-line tool on the console, the tests
// by recording. Operations never touch widgets directly.

#include <QString>

namespace tarvex {

enum class MessageIcon { None, Warning, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The two user-interface timers of the main window that the operations start
// and stop: the one-shot port status refresh and the splash timer. The reply
// time-out belongs to the link itself.
enum class HostTimer { PortStatusRefresh, Splash };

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
        if (held_) {
            *held_ = detail.isEmpty() ? text : text + QLatin1Char(' ') + detail;
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
        }
        return show_message(text, caption, icon, buttons, detail);
    }
    virtual MessageAnswer show_message(const QString& text, const QString& caption,
                                       MessageIcon icon, MessageButtons buttons,
                                       const QString& detail) = 0;

    // The enabled state of the main window's "Write" and "Read" buttons. Both are
    // disabled together while a write or read of the main window runs.
    virtual void set_main_buttons_enabled(bool enabled) = 0;
    virtual bool main_buttons_enabled() const = 0;

    virtual void set_timer_enabled(HostTimer timer, bool enabled) = 0;
    virtual void set_timer_interval(HostTimer timer, int ms) = 0;

    // The progress window and its bar, which runs from 0 to full_scale: the
    // value of the last step of the operation, so a complete one fills it.
    virtual void show_progress_window(const QString& caption, int full_scale) = 0;
    virtual void hide_progress_window() = 0;
    virtual void set_progress(int value, bool visible) = 0;

    // The plan was changed by an operation (a read decoded rows or settings).
    virtual void plan_changed() = 0;

    // While an operation runs on the way to another (the read before a
    // write), its message boxes are held back: the one who composes them
    // speaks instead, and the last box held says why a step failed. A Yes/No
    // box held back is answered No, the answer that changes nothing.
    class HeldMessages {
    public:
        explicit HeldMessages(Host& host) : host_(host), outer_(host.held_) { host.held_ = &last_; }
        ~HeldMessages() { host_.held_ = outer_; }
        HeldMessages(const HeldMessages&) = delete;
        HeldMessages& operator=(const HeldMessages&) = delete;
        const QString& last() const { return last_; }
    private:
        Host& host_;
        QString* outer_;
        QString last_;
    };

private:
    QString* held_ = nullptr;
};

// A host with no window behind it (a radio of the command line's fleet, a
// benchmark): it keeps the state of "Write" and "Read" that the operations
// ask back for; timers, the progress window and plan changes have nothing to show.
class WindowlessHost : public Host {
public:
    void set_main_buttons_enabled(bool enabled) override { main_buttons_enabled_ = enabled; }
    bool main_buttons_enabled() const override { return main_buttons_enabled_; }
    void set_timer_enabled(HostTimer, bool) override {}
    void set_timer_interval(HostTimer, int) override {}
    void show_progress_window(const QString&, int) override {}
    void hide_progress_window() override {}
    void plan_changed() override {}

private:
    bool main_buttons_enabled_ = true;
};

}  // namespace tarvex
