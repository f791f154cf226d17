// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frames of the radio link in words, for the link log:
//
//   X settings  1:Normal  region ...  16 channels  Tx Enable  BusyCh Lock OFF  FSK OFF
//   W ch 7  Rx 450.12500  Tx 450.12500  codes OFF/OFF  narrow
//   reply ok
//
// Frequencies and codes mean something only with the model and the region
// the radio was given: `context` holds them, and a settings frame or a
// settings reply brings it up to date as the log goes along.

#include <QByteArray>
#include <QString>

namespace tarvex {

class ChannelPlan;

// A frame the program sent, as it went out on the wire.
QString request_words(const QByteArray& frame, ChannelPlan& context);
// A frame from the radio (head to checksum) that answers `request` (the last
// frame sent; empty for a live report that answers nothing).
QString reply_words(const QByteArray& request, const QByteArray& reply, ChannelPlan& context);

}  // namespace tarvex
