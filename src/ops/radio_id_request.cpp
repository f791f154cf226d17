// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/radio_id_request.h"

#include <QTimer>

#include <memory>

#include "link/frames.h"
#include "link/link.h"
#include "ops/service_exchange.h"
#include "ops/service_operations.h"

namespace tarvex {

// Asks the radio for its ID in one service exchange and hands `then` the ID, or none, and whether
// the exchange was cancelled. The shared answer is filled by the decoder and settled when the
// exchange ends.
void ask_radio_id(Link& link, std::function<void(const RadioIdAnswer&)> then)
{
    if (link.busy()) {
        // A busy link is answered from the event loop too, not inside this call. The empty answer
        // is not a cancel, so read_radio_plan keeps its Ok.
        QTimer::singleShot(0, &link, [then = std::move(then)] { then({}); });
        return;
    }
    link.name_next_operation(QStringLiteral("radio ID"));
    auto answer = std::make_shared<RadioIdAnswer>();
    // A fresh payload, so that a short reply cannot pass for an older ID.
    run_service_exchange(link, &build_id_read_frame, true,
                         [answer](const ReplyPayload& reply) { answer->id = id_from_payload(reply); },
                         [answer, then = std::move(then)](const Outcome& exchanged) {
                             answer->cancelled = exchanged == OutcomeKind::Cancelled;
                             // An ID the decoder stored does not count if the exchange then
                             // failed.
                             if (!exchanged)
                                 answer->id.reset();
                             then(*answer);
                         });
}

QString radio_id_words(const std::optional<quint32>& id)
{
    return id ? QStringLiteral("ID %1").arg(*id) : QStringLiteral("no ID");
}

}  // namespace tarvex
