// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentence an operation's end says of why the link gave up, built from
// the LinkFailure the link hands up (which request went unanswered, the
// frame builder's or the port's own words): "The radio did not answer
// channel 3 ("W").", "Channel 3: ...", the port's error. The link carries data;
// these are the words every front shows of it (a box's detail, a fleet line,
// a register record, the tool's stderr).

#include <QString>

#include "plan/outcome.h"

namespace tarvex {

class CodecError;

// What the radio left unanswered ("The radio did not answer channel 3 (\"W\").").
QString no_answer_words(const LinkFailure& failure);
// A builder's complaint as one sentence for the user: "Channel 3: ...".
Outcome codec_failure(const CodecError& error);
// The link's end with its sentence as the outcome's detail; an end that is
// no failure of the link is handed back as it came.
Outcome worded(Outcome link_end);
// The exception being handled (a decoder, a plan refresh), worded.
Outcome caught_failure();

}  // namespace tarvex
