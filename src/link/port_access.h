// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A port this user may not open: how to tell, and what to tell the user.
//
// On Debian a serial device belongs to root and the group dialout. A user at
// the desktop reaches a USB programming cable through the udev rule that the
// tarvex package ships (it tags the common cables for the user at the seat),
// or through membership of dialout, which takes effect at the next log-in.

#include <QString>

namespace tarvex {

class PortError;

// The package's udev rule (in /usr/lib/udev/rules.d).
inline const QString kUdevRuleName = QStringLiteral("60-tarvex.rules");

// Whether the device exists but this user lacks the permission to read and
// write it. A device that is missing, or that root opens, counts as allowed.
bool permission_denied(const QString& device);

// The two fixes, named for this user: "install the udev rule ... or add alice
// to the group dialout (sudo adduser alice dialout) and log in again".
QString permission_fix();
// Why a port could not be opened, with the fix: "you have no permission to
// use it. To fix it, install ...".
QString permission_problem();

// The sentence that reports a port that cannot be opened: "Cannot open
// COM3 (/dev/ttyUSB0): <why>."
QString cannot_open_sentence(const PortError& error);

}  // namespace tarvex
