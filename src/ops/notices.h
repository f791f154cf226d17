// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place that turns how an operation on the radio ended into what the
// user is told: status texts and boxes in the radio technicians' own words
// (link_texts.h), chosen from the Outcome's kind and its structured failure,
// never from another text. Every front tells them through its Host.

#include <QList>

#include "plan/notice.h"
#include "plan/outcome.h"

namespace tarvex {

struct WriteRefusal;

namespace notices {

// A frame was to go out and the port was not open (each attempt says so).
Notice port_closed_at_send();

// The window's write and read. `write` tells which of them.
// Gone through.
QList<Notice> write_ok();
// `box`: the "Read OK" box as well; `too_many_channels`: the radio's
// channel count is more than a plan can use.
QList<Notice> read_ok(bool box, bool too_many_channels);
// Given up with no answer, or stopped by the user closing the progress
// window (LinkFailure::Kind::Stopped): why, then the bare "COM" placeholder.
QList<Notice> given_up(bool write, const Outcome& end);
// Broken down on the way (a plan that cannot be put into frames, the port
// failing under it).
QList<Notice> transmission_error(const Outcome& failure);
// The read stopped at a channel; a cancel has said its piece already.
QList<Notice> read_error(const Outcome& result);
// The write stopped before its first frame by a rule or a frequency out of range.
QList<Notice> write_refused(const WriteRefusal& refusal);
// The read found the port closed.
QList<Notice> read_port_closed();

}  // namespace notices
}  // namespace tarvex
