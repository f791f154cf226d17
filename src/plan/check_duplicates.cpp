// SPDX-License-Identifier: GPL-3.0-or-later
// Channels that repeat one another: the same in everything (a slot given
// away), or listening on the same frequency but sending elsewhere or with
// other codes, which is seldom meant.

#include "plan/plan_check_rules.h"

namespace tarvex::checks {
namespace {

// The slash keeps the two codes apart: Rx "67.0" with Tx "OFF" becomes "67.0/OFF". The same text
// is the key for comparing and the wording shown in a finding.
QString code_pair(const ChannelRow& row)
{
    return row.rx_code + QLatin1Char('/') + row.tx_code;
}

}  // namespace

// Each channel is compared only with those before it, so a pair is reported on its later channel,
// and a channel gets at most one finding.
void duplicates(const Channels& channels, Findings& findings)
{
    for (qsizetype j = 0; j < channels.size(); ++j) {
        const CheckedChannel& later = channels[j];
        // The dereferences of later.rx_hz below depend on this; an earlier channel without an Rx
        // never equals a present value.
        if (!later.rx_hz)
            continue;
        const CheckedChannel* same_rx = nullptr;
        const CheckedChannel* same = nullptr;
        // A same_rx does not end the search, because a full repeat further on takes precedence
        // over it.
        for (qsizetype i = 0; i < j && !same; ++i) {
            const CheckedChannel& earlier = channels[i];
            if (earlier.rx_hz != later.rx_hz)
                continue;
            const bool same_tx = earlier.tx_hz == later.tx_hz;
            const bool same_codes = code_pair(*earlier.row) == code_pair(*later.row);
            // A pair that differs only in bandwidth meets neither condition and gives no finding.
            if (same_tx && same_codes && earlier.row->bandwidth == later.row->bandwidth)
                same = &earlier;
            else if (!same_rx && (!same_tx || !same_codes))
                same_rx = &earlier;
        }
        if (same) {
            findings.append({later.number, FindingLevel::Warning,
                             finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the same as ch %1 in everything (Rx %2 MHz)"))
                                 .arg(same->number)
                                 .arg(mhz_text(*later.rx_hz))});
            continue;
        }
        if (!same_rx)
            continue;
        // same_rx is set only where the Tx or the codes differ, so at least one test below adds an
        // entry.
        QStringList differences;
        // Shows the rows' own texts, since either tx_hz may be empty here.
        if (same_rx->tx_hz != later.tx_hz)
            differences.append(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "Tx %1 MHz against %2 MHz")).arg(later.row->tx_freq, same_rx->row->tx_freq));
        if (code_pair(*same_rx->row) != code_pair(*later.row))
            differences.append(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "codes %1 against %2")).arg(code_pair(*later.row), code_pair(*same_rx->row)));
        findings.append({later.number, FindingLevel::Warning,
                         finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the same Rx %1 MHz as ch %2 with another %3"))
                             .arg(mhz_text(*later.rx_hz))
                             .arg(same_rx->number)
                             .arg(differences.join(finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", " and "))))});
    }
}

}  // namespace tarvex::checks
