// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An operation's end as one line of a report: a fleet radio's line, the
// register's last words, the reason a backup could not be made. The line
// says what the window's last box says of that end, word for word, but it is
// built from what the outcome carries (its kind and the link's failure: which
// request went unanswered, what broke), never read back from a box.

#include <QString>

#include "plan/outcome.h"

namespace tarvex {

enum class EndOf { Write, Read, IdWrite, IdRead };

// Empty: the end says nothing of itself (an operation cancelled on request,
// a write of an ID that went through).
QString end_words(EndOf operation, const Outcome& outcome);

}  // namespace tarvex
