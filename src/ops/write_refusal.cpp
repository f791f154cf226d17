// SPDX-License-Identifier: GPL-3.0-or-later
#include "ops/write_refusal.h"

#include <string>

#include "link/channel_codec.h"
#include "link/frames.h"
#include "ops/link_failure_words.h"
#include "ops/link_texts.h"
#include "link/settings_codec.h"
#include "plan/channel_plan.h"

namespace tarvex {
namespace {

// Goes through CodecError so that a frame that is too long ends in the same kind of outcome as one
// whose builder threw. Message and detail stay empty: for this reason the write reads only
// `failure`.
WriteRefusal does_not_fit(const std::string& what)
{
    WriteRefusal refusal;
    refusal.reason = WriteRefusal::Reason::DoesNotFit;
    refusal.failure = codec_failure(CodecError(what));
    return refusal;
}

}  // namespace

std::optional<WriteRefusal> refusal_of_refreshed_plan(const ChannelPlan& plan)
{
    if (const auto violation = plan.check_plan()) {
        WriteRefusal refusal;
        refusal.reason = WriteRefusal::Reason::Rules;
        refusal.message = violation->message;
        refusal.detail = violation->detail;
        return refusal;
    }
    // A scratch link state: the frames are built into it one after another and only looked at,
    // never sent.
    LinkState probe;
    try {
        build_settings_frame(probe, plan);
    } catch (const CodecError& error) {
        return does_not_fit(error.what());
    }
    if (!frame_fits_wire(probe))
        return does_not_fit("the settings do not fit their frame");

    // Covers all 25 rows, including those beyond the channel count in use, because the write sends
    // every one.
    for (int row = 0; row < kRowCount; ++row) {
        // Tested before the frame is built, so that the user is told the channel and side: row 6
        // with a Tx fault is reported as channel 7, Tx.
        const FrequencyFault fault = channel_frequency_fault(plan, row);
        if (fault != FrequencyFault::None) {
            const QString which = fault == FrequencyFault::Rx ? QStringLiteral("Rx") : QStringLiteral("Tx");
            WriteRefusal refusal;
            refusal.reason = WriteRefusal::Reason::FrequencyOutOfRange;
            refusal.message = link_text::frequency_out_of_range(row + 1, which);
            return refusal;
        }
        // The builder takes no row argument; it learns which channel to encode from the probe, so
        // both fields must be set before each build.
        probe.channel_in_hand = row;
        probe.frame_index = row;
        try {
            build_channel_frame(probe, plan);
        } catch (const CodecError& error) {
            return does_not_fit("channel " + std::to_string(row + 1) + ": " + error.what());
        }
        if (!frame_fits_wire(probe))
            return does_not_fit("channel " + std::to_string(row + 1) + " does not fit its frame");
    }
    return std::nullopt;
}

std::optional<WriteRefusal> write_refusal(const ChannelPlan& plan)
{
    // The refresh changes step flags and frequency texts and closes open choosers, so it runs on a
    // copy.
    ChannelPlan probe = plan;
    Outcome refreshed = probe.set_step_flags();
    if (refreshed)
        refreshed = probe.refresh_and_commit_choosers();
    if (!refreshed) {
        WriteRefusal refusal;
        refusal.reason = WriteRefusal::Reason::NotANumber;
        // The refresh's own outcome is passed on, since it names the channel, side and text at
        // which it stopped.
        refusal.failure = refreshed;
        return refusal;
    }
    return refusal_of_refreshed_plan(probe);
}

}  // namespace tarvex
