// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window for the tests: scripted dialogs, COM1 pointing at no device
// unless a test points it elsewhere, the link's intervals shortened, and the
// window shown (headless) so that it opens its port as the product does.

#include <QTest>

#include <memory>

#include "scripted_dialogs.h"
#include "link/link.h"
#include "ui/list_chooser.h"
#include "ui/main_window.h"

namespace tarvex::test {

// A choice from a chooser's list, as the technician makes it.
inline void pick(ListChooser* chooser, const QString& text)
{
    const int index = chooser->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    chooser->setCurrentIndex(index);
    emit chooser->activated(index);
}

// The window's radio operation, and a check that follows it, have ended.
inline bool link_idle_soon(MainWindow& w, int timeout_ms = 30000)
{
    return QTest::qWaitFor([&w] { return !w.link().busy(); }, timeout_ms);
}

struct WindowFixture {
    // com1_device: what COM1 maps to; empty: no device at all.
    explicit WindowFixture(const QByteArray& com1_device = QByteArray(), double time_scale = 0.02)
    {
        qputenv("TARVEX_COM1", com1_device);
        MainWindowOptions options;
        options.dialogs = &dialogs;
        options.time_scale = time_scale;
        window = std::make_unique<MainWindow>(options);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->open_start_port();
    }
    ~WindowFixture()
    {
        if (window) {
            // Leave without the exit question.
            dialogs.answers.clear();
            dialogs.answers.push_back(MessageAnswer::Yes);
            window->close();
        }
    }

    MainWindow& w() { return *window; }

    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tarvex::test
