// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio asked for its ID once the plan has been read from it: the Write
// ID window's read-back request ("[", up to three attempts a second apart),
// chained after the read of a backup, of a verify and of a compare, and after
// every radio's operation in a fleet or on the bench. A shop knows its radios
// by that ID, so the backup, the register and every line that tells of the
// radio name it.
//
// It asks quietly: no box and no status text of its own, whatever the
// answer. A radio that does not answer it (an older firmware, a radio that
// never had an ID written) is programmed all the same and known by its port
// alone; only a stop (Link::cancel) ends the operation it belongs to.

#include <QString>

#include <functional>
#include <optional>

namespace tarvex {

class Link;

struct RadioIdAnswer {
    std::optional<quint32> id;   // nothing: the radio did not tell it
    bool cancelled = false;      // the link was stopped while it was asked
};

// Asks the radio on `link` for its ID; `then` hears the answer from the
// event loop. A link busy with another operation is not asked (no ID).
void ask_radio_id(Link& link, std::function<void(const RadioIdAnswer&)> then);

// The ID as the fronts show it beside a radio: "ID 1042", or "no ID".
QString radio_id_words(const std::optional<quint32>& id);

}  // namespace tarvex
