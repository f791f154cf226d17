// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the simulated radio behind COM1 with a Link
// over the product's serial port (SimLinkFixture), the controls of a window
// found by their design names, and frames written as hex for comparison.

#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include "support/sim_link_fixture.h"

namespace tarvex::test {

// A control of a window by its design name ("Text1", "Command2"); fails the
// test when there is none.
template <typename Control>
Control* control(QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return found;
}

inline QString text_of(QWidget& window, const char* name)
{
    return control<QLineEdit>(window, name)->text();
}

inline void click(QWidget& window, const char* button)
{
    control<QPushButton>(window, button)->click();
}

// Clicks an operation's button and waits until the operation has let go of
// the link (at once when it was refused or ended before its frame).
inline bool click_and_finish(QWidget& window, const char* button, SimLinkFixture& fixture)
{
    click(window, button);
    return QTest::qWaitFor([&fixture] { return !fixture.link().busy(); }, 30000);
}

// "54 03 00 00 07 5E"
inline QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// The requests the radio received, as hex lines.
inline QStringList request_lines(const SimLinkFixture& fixture)
{
    QStringList lines;
    for (const QByteArray& frame : fixture.requests())
        lines.append(hex(frame));
    return lines;
}

// The elapsed times between the radio's received requests, in milliseconds.
inline QList<qint64> request_gaps(SimLinkFixture& fixture)
{
    QList<qint64> gaps;
    const QList<SimFrameLogEntry> log = fixture.radio().frame_log();
    for (qsizetype i = 1; i < log.size(); ++i)
        gaps.append(log[i].at_ms - log[i - 1].at_ms);
    return gaps;
}

inline SimRadioOptions silent_radio()
{
    SimRadioOptions options;
    options.silent = true;
    return options;
}

}  // namespace tarvex::test
