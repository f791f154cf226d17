// SPDX-License-Identifier: GPL-3.0-or-later
// Third-order intermodulation: two transmitters on f1 and f2 near each other
// (at a site, or in a receiver's front end) give a product on 2 x f1 - f2. A
// product that falls within half a channel of a frequency the plan listens on
// is heard there as if it were a call.

#include "plan/plan_check_rules.h"

#include <algorithm>
#include <cstdlib>

namespace tarvex::checks {
namespace {

// Half of a channel: 12.5 kHz narrow, 25 kHz wide.
constexpr long long kHalfNarrowHz = 6'250;
constexpr long long kHalfWideHz = 12'500;

struct Transmitter {
    long long hz;
    int channel;   // the first channel that sends there
};

QList<Transmitter> distinct_transmitters(const Channels& channels)
{
    QList<Transmitter> transmitters;
    for (const CheckedChannel& channel : channels) {
        if (!channel.tx_hz)
            continue;
        const bool known = std::any_of(transmitters.begin(), transmitters.end(),
                                       [&channel](const Transmitter& t) { return t.hz == *channel.tx_hz; });
        if (!known)
            transmitters.append({*channel.tx_hz, channel.number});
    }
    return transmitters;
}

}  // namespace

void intermodulation(const Channels& channels, Findings& findings)
{
    const QList<Transmitter> transmitters = distinct_transmitters(channels);
    for (const CheckedChannel& victim : channels) {
        if (!victim.rx_hz)
            continue;
        const long long half = victim.wide() ? kHalfWideHz : kHalfNarrowHz;
        const Transmitter* first_f1 = nullptr;
        const Transmitter* first_f2 = nullptr;
        int pairs = 0;
        for (const Transmitter& f1 : transmitters) {
            for (const Transmitter& f2 : transmitters) {
                if (f1.hz == f2.hz || std::llabs(2 * f1.hz - f2.hz - *victim.rx_hz) >= half)
                    continue;
                if (pairs++ == 0) {
                    first_f1 = &f1;
                    first_f2 = &f2;
                }
            }
        }
        if (pairs == 0)
            continue;
        QString text = finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Rx %1 MHz meets the intermodulation 2 x %2 - %3 = %4 MHz of the Tx of ch %5 and ch %6"))
                           .arg(mhz_text(*victim.rx_hz), mhz_text(first_f1->hz), mhz_text(first_f2->hz),
                                mhz_text(2 * first_f1->hz - first_f2->hz))
                           .arg(first_f1->channel)
                           .arg(first_f2->channel);
        if (pairs > 1)
            text += finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", " (and %1 other %2)")).arg(pairs - 1).arg(pairs == 2 ? finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "pair")) : finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "pairs")));
        findings.append({victim.number, FindingLevel::Note, text});
    }
}

}  // namespace tarvex::checks
