// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which reply answers which request. The radio's replies carry no request
// number and no copy of the command byte, so a reply still on its way from an
// earlier request (an operation stopped part-way, a time-out whose answer
// came late) looks like any other. What tells them apart is the length: a
// request that stores something is acknowledged with a short frame, and each
// read request has the length of its own record.

#include <QtGlobal>

namespace tarvex {

// Whether a reply of `payload_length` bytes can be the answer to a request
// whose command byte is `request_command`. Commands not in the table take any
// reply.
bool reply_fits_request(quint8 request_command, int payload_length);

}  // namespace tarvex
