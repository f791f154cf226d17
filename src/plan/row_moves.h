// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows that move: the technician rearranges the channels in use, named by
// row index (in any order; rows beyond the channels in use are left out). A
// channel moves whole: frequencies, codes and bandwidth go with it. Each
// operation ends with the refresh of an edit of the number of channels and of
// a frequency click (which rows are in use, the rasters and canonical texts,
// open choosers committed) and returns that refresh's failure. A refusal
// (BadInput) says why in one sentence for the status panel and leaves the
// plan as it was.

#include <QList>
#include <QString>

#include "plan/channel_plan.h"

namespace tarvex {

// Swaps each selected channel with its neighbour, one step up (-1) or down
// (+1); refused at the first or the last channel in use.
Outcome move_channels(ChannelPlan& plan, const QList<int>& selected, int step);

// A blank channel at `row`: the channels from there on move down one, and
// one more channel is in use; refused when all 25 are in use.
Outcome insert_channel(ChannelPlan& plan, int row);

// The channels taken out of use; the later ones move up and the taken ones
// go to the end of the 25 memories (every memory is written to the radio, so
// each keeps a frequency it can take). Refused for every channel in use.
Outcome delete_channels(ChannelPlan& plan, const QList<int>& selected);

// The channels in use by ascending Rx frequency, equal ones in their order;
// a frequency that is empty or no number sorts after every other.
Outcome sort_by_rx_frequency(ChannelPlan& plan);

// One text into one field of every selected channel (a code also into the
// chooser over it). Whether the text suits the cell is the view's rule.
Outcome set_for_channels(ChannelPlan& plan, const QList<int>& selected, QString ChannelRow::*field,
                         const QString& text);

}  // namespace tarvex
