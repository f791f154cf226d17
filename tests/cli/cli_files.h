// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A channel file for the tests of tarvex-cli, and what they look for in the
// simulated radio's log of requests.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "file/channel_file.h"
#include "plan/channel_plan.h"

namespace tarvex::cli_test {

// The requests a radio hears from a write (settings, 25 channels, end) and a
// read (settings, 25 channels).
constexpr int kWriteRequests = 27;
constexpr int kReadRequests = 26;

// The default plan's channel file with one line (0-based) changed.
inline QByteArray default_file_with_line(int line, const QString& text)
{
    QStringList lines = channel_file_lines(ChannelPlan());
    lines[line] = text;
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// How many of the radio's requests ("58 06 ..." each) start with `head`.
inline int count_with_head(const QStringList& requests, const QString& head)
{
    int count = 0;
    for (const QString& request : requests)
        count += request.startsWith(head) ? 1 : 0;
    return count;
}

// A complete channel file a little off the default plan: channel 7 wide,
// with its own frequency and code, and seven channels in use.
inline QByteArray seven_channel_plan_file()
{
    ChannelPlan plan;
    plan.rows[6].rx_freq = QStringLiteral("446.00625");
    plan.rows[6].rx_code = QStringLiteral("D023");
    plan.rows[6].bandwidth = QStringLiteral("wide");
    plan.channel_count = QStringLiteral("7");
    return channel_file_bytes(plan);
}

}  // namespace tarvex::cli_test
