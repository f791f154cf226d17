// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/radio_id_request.h"

#include <QTimer>

#include <memory>

#include "link/frames.h"
#include "link/link.h"
#include "ops/service_operations.h"

namespace tarvex {

void ask_radio_id(Link& link, std::function<void(const RadioIdAnswer&)> then)
{
    // A fresh payload, so that a short reply cannot pass for an older ID.
    auto claim = std::make_shared<Link::Lease>(link.claim_service(true));
    if (!*claim) {
        QTimer::singleShot(0, &link, [then = std::move(then)] { then({}); });
        return;
    }
    link.name_next_operation(QStringLiteral("radio ID"));
    link.start_then([&link, claim] { return link.start_exchange(*claim, &build_id_read_frame); },
                    [&link, claim, then = std::move(then)](const Outcome& exchanged) {
                        RadioIdAnswer answer;
                        answer.cancelled = exchanged == OutcomeKind::Cancelled;
                        if (exchanged)
                            answer.id = id_from_payload(link.take_reply());
                        claim->release();
                        then(answer);
                    });
}

QString radio_id_words(const std::optional<quint32>& id)
{
    return id ? QStringLiteral("ID %1").arg(*id) : QStringLiteral("no ID");
}

}  // namespace tarvex
