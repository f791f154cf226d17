// SPDX-License-Identifier: GPL-3.0-or-later
// The model switch: each model has its own code list, and a code's number on
// the wire is its position in that list, so codes cannot survive a switch.

#include "plan/channel_plan.h"

namespace tarvex {
namespace {

// The texts a refresh reads and rewrites: every row's Rx and Tx frequency.
std::array<QString, 2 * kRowCount> frequency_texts(const ChannelPlan& plan)
{
    std::array<QString, 2 * kRowCount> texts;
    for (int i = 0; i < kRowCount; ++i) {
        texts[2 * i] = plan.rows[i].rx_freq;
        texts[2 * i + 1] = plan.rows[i].tx_freq;
    }
    return texts;
}

// Whether the plan's frequency texts are still those of frequency_texts().
bool frequency_texts_are(const ChannelPlan& plan, const std::array<QString, 2 * kRowCount>& texts)
{
    for (int i = 0; i < kRowCount; ++i) {
        if (plan.rows[i].rx_freq != texts[2 * i] || plan.rows[i].tx_freq != texts[2 * i + 1])
            return false;
    }
    return true;
}

}  // namespace

void ChannelPlan::switch_model()
{
    const auto gathered = batch();
    announce_all();
    codes.select_model(settings.model);
    for (ChannelRow& row : rows) {
        row.tx_code = kNoCode;
        row.tx_chooser = {false, kNoCode};
        row.rx_code = kNoCode;
        row.rx_chooser = {false, kNoCode};
    }

    // Each row's Rx chooser set to "OFF" is a change of that chooser, and its
    // change event runs enable_rows_in_use and refresh_frequencies: 25 refreshes, then the
    // closing refresh_and_commit_choosers makes 26 (it has no open chooser left to commit).
    // A refresh reads only the frequency texts, the region and the channel
    // count, and writes only the texts, the step flags and the bases, so once
    // a pass leaves the texts as they were, every further pass repeats it
    // exactly; the passes stop there with the same outcome.
    enable_rows_in_use();
    constexpr int kRefreshes = kRowCount + 1;
    for (int pass = 0; pass < kRefreshes; ++pass) {
        const auto before = frequency_texts(*this);
        refresh_frequencies();
        if (frequency_texts_are(*this, before))
            break;
    }
}

}  // namespace tarvex
