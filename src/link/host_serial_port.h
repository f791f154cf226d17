// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product's serial port on this host: QSerialPort, or on Windows our own
// backend over the Win32 communications API. Both take a port number, or a
// device named outright through on_device().

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "link/win_serial_port.h"
#else
#include "link/qt_serial_port.h"
#endif

namespace tarvex {

#ifdef Q_OS_WIN
using HostSerialPort = WinSerialPort;
#else
using HostSerialPort = QtSerialPort;
#endif

}  // namespace tarvex
