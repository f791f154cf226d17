// SPDX-License-Identifier: GPL-3.0-or-later
// Rows that move: the channels in use rearranged as whole channels (move,
// insert, delete, sort) and one value set into several channels at once.

#include "plan/plan_words.h"
#include "plan/row_moves.h"

#include <algorithm>

namespace tarvex {
namespace {

Outcome refused(const QString& why)
{
    return {OutcomeKind::BadInput, why};
}

// The selected rows among the channels in use, ascending, each once.
QList<int> rows_in_use(const QList<int>& selected, int in_use)
{
    QList<int> rows;
    for (int row : selected) {
        if (row >= 0 && row < in_use)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

const char* const kNothingSelected = QT_TRANSLATE_NOOP("tarvex::PlanWords", "No channel in use is selected.");

// A channel that carries nothing yet: simplex on the frequency it is put
// beside (a frequency the radio takes, to be edited), no codes, narrow.
ChannelRow blank_channel(const QString& frequency)
{
    ChannelRow row;
    row.rx_freq = frequency;
    row.tx_freq = frequency;
    row.rx_code = kNoCode;
    row.tx_code = kNoCode;
    row.rx_chooser.text = kNoCode;
    row.tx_chooser.text = kNoCode;
    row.bandwidth = QStringLiteral("narrow");
    return row;
}

// The end of every row move: which rows are in use, then the full refresh,
// which announces the whole plan.
Outcome finish_row_edit(ChannelPlan& plan)
{
    plan.enable_rows_in_use();
    return plan.refresh_and_commit_choosers();
}

}  // namespace

Outcome move_channels(ChannelPlan& plan, const QList<int>& selected, int step)
{
    const int in_use = plan.channels_in_use();
    const QList<int> moving = rows_in_use(selected, in_use);
    if (moving.isEmpty())
        return refused(PlanWords::tr(kNothingSelected));
    if (step < 0 && moving.first() == 0)
        return refused(PlanWords::tr("Channel 1 is the first channel; nothing moved."));
    if (step > 0 && moving.last() == in_use - 1)
        return refused(PlanWords::tr("Channel %1 is the last channel in use; nothing moved.").arg(in_use));
    // Each selected channel swaps with its neighbour, the one nearest the
    // direction of travel first, so that a block moves as one.
    if (step < 0) {
        for (int row : moving)
            std::swap(plan.rows[row - 1], plan.rows[row]);
    } else {
        for (auto it = moving.rbegin(); it != moving.rend(); ++it)
            std::swap(plan.rows[*it], plan.rows[*it + 1]);
    }
    return finish_row_edit(plan);
}

Outcome insert_channel(ChannelPlan& plan, int row)
{
    const int in_use = plan.channels_in_use();
    if (in_use == kRowCount)
        return refused(PlanWords::tr("All %1 channels are in use; a new channel would push channel %1 out.")
                           .arg(kRowCount));
    if (row < 0 || row > in_use)
        return refused(PlanWords::tr(kNothingSelected));
    // The last memory is not in use (fewer than 25 are): it makes the room.
    const QString beside = plan.rows[std::min(row, in_use - 1)].rx_freq;
    std::move_backward(plan.rows.begin() + row, plan.rows.end() - 1, plan.rows.end());
    plan.rows[row] = blank_channel(beside);
    plan.set_channel_count(QString::number(in_use + 1));
    return finish_row_edit(plan);
}

Outcome delete_channels(ChannelPlan& plan, const QList<int>& selected)
{
    const int in_use = plan.channels_in_use();
    const QList<int> going = rows_in_use(selected, in_use);
    if (going.isEmpty())
        return refused(PlanWords::tr(kNothingSelected));
    if (going.size() == in_use)
        return refused(PlanWords::tr("At least one channel stays in use; nothing was deleted."));
    std::array<ChannelRow, kRowCount> reordered;
    auto out = reordered.begin();
    for (int row = 0; row < kRowCount; ++row) {
        if (!going.contains(row))
            *out++ = plan.rows[row];
    }
    for (int row : going)
        *out++ = plan.rows[row];
    plan.rows = reordered;
    plan.set_channel_count(QString::number(in_use - int(going.size())));
    return finish_row_edit(plan);
}

Outcome sort_by_rx_frequency(ChannelPlan& plan)
{
    const auto key = [](const ChannelRow& row) { return parse_number(row.rx_freq); };
    // An empty optional (no number) sorts after every number.
    std::stable_sort(plan.rows.begin(), plan.rows.begin() + plan.channels_in_use(),
                     [&key](const ChannelRow& a, const ChannelRow& b) {
                         const auto x = key(a);
                         const auto y = key(b);
                         return x && (!y || *x < *y);
                     });
    return finish_row_edit(plan);
}

Outcome set_for_channels(ChannelPlan& plan, const QList<int>& selected, QString ChannelRow::*field,
                         const QString& text)
{
    const QList<int> targets = rows_in_use(selected, plan.channels_in_use());
    if (targets.isEmpty())
        return refused(PlanWords::tr(kNothingSelected));
    for (int row : targets) {
        ChannelRow& channel = plan.rows[row];
        channel.*field = text;
        // An open chooser over the cell shows the code too, and commits it.
        if (field == &ChannelRow::rx_code)
            channel.rx_chooser.text = text;
        else if (field == &ChannelRow::tx_code)
            channel.tx_chooser.text = text;
    }
    return finish_row_edit(plan);
}

}  // namespace tarvex
