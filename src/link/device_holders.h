// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who has a serial device open, looked up in /proc. It tells a device that a
// running program holds from one whose exclusive-use mark (TIOCEXCL) has
// outlived the program that set it: a pseudo-terminal keeps the mark for as
// long as its far end lives, so a tool that was killed leaves the simulated
// radio's line looking busy to every later run.

#include <QString>

#include <optional>

namespace tarvex {

// A process that has the device of `own_descriptor` open, besides that one
// descriptor of ours: "minicom (process 1234)". Nothing when no process has
// it open. The far end of a pseudo-terminal does not count: a process of
// another program that holds the master too keeps the line up, it does not
// use the port. Where /proc cannot tell, the answer is "an unknown program".
std::optional<QString> device_holder(int own_descriptor);

// The same for a device this program could not open (one marked for
// exclusive use refuses everyone but root): a process that has `device`
// open. Processes of other users stay hidden from an ordinary user, so then
// the answer is nothing.
std::optional<QString> device_path_holder(const QString& device);

}  // namespace tarvex
