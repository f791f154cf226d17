// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The write and the read as tables of steps: what each step sends, how it is
// answered, what its answer does and how far it moves the progress bar.
// The radio's own habits are rows here, not flags: the first request of an
// operation is sent up to three times and the later ones once; the settings
// of a write are acknowledged with a short frame; the end frame of a write
// awaits no reply; after a read gave up on its settings, the reply timer
// ticks once more.

#include <functional>
#include <optional>
#include <vector>

#include "link/step_channel.h"

namespace tarvex {

class ChannelPlan;

struct OperationStep {
    StepChannel::FrameBuilder build;
    // How the frame is answered; none: no reply is awaited ("E").
    std::optional<ReplyRule> reply;
    // What the answer does (a decoder into the plan); may throw.
    std::function<void(LinkState&)> take;
    // Added to the progress bar once the step is done.
    int progress = 0;
    // What follows when the radio leaves the step unanswered.
    enum class Unanswered {
        End,           // the operation ends with the give-up
        ReadError,     // the read ends with "Read Error" after the give-up
        TickOnce,      // the reply timer ticks once more, 5 s later, putting the window away again
    };
    Unanswered unanswered = Unanswered::End;
};

using StepTable = std::vector<OperationStep>;

// The progress bar's steps of the write and the read.
constexpr int kWriteProgressStep = 6;
constexpr int kReadProgressStep = 3;

// The write of `plan`, which must outlive the table: the settings ("X"),
// every channel ("W"), the end frame ("E").
StepTable write_steps(const ChannelPlan& plan);
// The read into `target`, which must outlive the table: the settings ("S"),
// then every channel ("R"), each decoded into its row as it arrives.
StepTable read_steps(ChannelPlan& target);
// The bar's full scale: the sum of the table's steps.
int full_scale(const StepTable& steps);

}  // namespace tarvex
