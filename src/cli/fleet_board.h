// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console's view of a fleet run: one line per port (port, device,
// progress, status). On a terminal the lines stay where they are and change
// in place, with a note (the next free ID of a series) below them; on a pipe
// or a file each change of a line's status is one plain line of its own, and
// progress is left out.
//
// It lives in the main thread: the radios' workers reach it through queued
// signals, so its lines are drawn one at a time.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdio>

#include "cli/fleet_ports.h"

namespace tarvex::cli {

class FleetBoard : public QObject {
    Q_OBJECT
public:
    explicit FleetBoard(std::FILE* stream = stderr);
    FleetBoard(std::FILE* stream, bool in_place);

    // A new block of lines, one per port, all waiting.
    void begin(const QList<FleetPort>& ports);
    // The line under the ports; empty: none.
    void set_note(const QString& note);

    void show_status(int row, const QString& text);
    void show_progress(int row, int percent);

private:
    struct Row {
        QString port;
        QString device;
        int percent = -1;
        QString status;
    };
    QString line_of(const Row& row) const;
    void redraw();

    std::FILE* stream_;
    bool in_place_;
    QList<Row> rows_;
    QString note_;
    int drawn_lines_ = 0;
    int port_width_ = 0;
    int device_width_ = 0;
};

}  // namespace tarvex::cli
