// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own modal dialogs in a test: a dialog's exec() blocks the
// caller, so what is to be done with it is set up before it comes up.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarvex::test {

// Acts on the next modal dialog of type T (other than `other_than`) once it
// is up on the screen; a dialog that may not come is looked for only while
// `owner` lives (a question asked from within another dialog).
template <typename T>
void when_up(std::function<void(T*)> act, QWidget* other_than = nullptr, QObject* owner = nullptr)
{
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, other_than] {
        T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || dialog == other_than || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

}  // namespace tarvex::test
