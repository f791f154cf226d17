// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh operations that bring the frequency texts onto the radio's two
// channel rasters (6.25 kHz and 5 kHz) and into their canonical form, and the
// commit of open code choosers.

#include "plan/plan_words.h"
#include "plan/channel_plan.h"
#include "plan/tuning.h"

#include <cfloat>
#include <cmath>

namespace tarvex {
namespace {

bool is_whole(double value)
{
    return std::floor(value) == value;
}

// Tests one frequency text against the rasters measured from `base` (MHz) and
// returns its step flag: 1 on the 6.25 kHz raster, 0 on the 5 kHz raster. A
// frequency on neither is moved down onto the 5 kHz raster. The radio's own
// arithmetic is single precision, and the flags must match what it expects,
// so the offset is rounded to single just as the radio's tool always did.
// Nothing when the text is no number (or its offset exceeds single precision).
std::optional<qint16> raster_flag(QString& text, qint16 base)
{
    if (text.isEmpty())
        text = QStringLiteral("0");
    const auto mhz = parse_number(text);
    if (!mhz)
        return std::nullopt;
    const double offset_khz = 1000.0 * (*mhz - base);
    if (!(std::fabs(offset_khz) <= FLT_MAX))
        return std::nullopt;
    const float d = float(offset_khz);
    const bool on_625 = is_whole(double(d) / tuning::kFineRasterKhz);
    const float q5 = float(double(d) / tuning::kCoarseRasterKhz);
    const bool on_5 = is_whole(q5);
    if (!on_625 && !on_5) {
        const float moved = float(base) + float(tuning::kCoarseRasterKhz) * std::floor(q5) / 1000.0f;
        text = plain_decimal(moved, 7);
    }
    return on_625 ? 1 : 0;
}

QString& frequency_of(ChannelRow& row, Side column)
{
    return column == Side::Rx ? row.rx_freq : row.tx_freq;
}

// Steps one side of every row onto its raster; stops at the first text that
// is no number and says which one it was.
Outcome set_side_step_flags(std::array<ChannelRow, kRowCount>& rows, Side side, qint16 base)
{
    for (int r = 0; r < kRowCount; ++r) {
        ChannelRow& row = rows[r];
        QString& text = frequency_of(row, side);
        const auto flag = raster_flag(text, base);
        if (!flag)   // a text that is no number is left as it was
            return {OutcomeKind::BadInput, PlanWords::tr("Channel %1 %2 frequency \"%3\" is not a number.")
                                               .arg(r + 1)
                                               .arg(side == Side::Rx ? QStringLiteral("Rx")
                                                                           : QStringLiteral("Tx"))
                                               .arg(text)};
        (side == Side::Rx ? row.rx_step_flag : row.tx_step_flag) = *flag;
    }
    return {};
}

}  // namespace

Outcome ChannelPlan::set_step_flags()
{
    const auto gathered = batch();
    update_region_and_bases();
    // Texts off both rasters move, also when a later one stops the refresh.
    announce_rows(0, kRowCount - 1);
    if (Outcome rx = set_side_step_flags(rows, Side::Rx, band_base); !rx)
        return rx;
    return set_side_step_flags(rows, Side::Tx, tx_base);
}

void ChannelPlan::format_frequencies(Side column)
{
    for (ChannelRow& row : rows) {
        make_canonical_frequency(frequency_of(row, column));
    }
    announce_rows(0, kRowCount - 1);
}

Outcome ChannelPlan::refresh_frequencies()
{
    const auto gathered = batch();
    Outcome stepped = set_step_flags();
    if (!stepped)
        return stepped;
    format_frequencies(Side::Rx);
    format_frequencies(Side::Tx);
    return {};
}

void ChannelPlan::commit_choosers(Side column)
{
    for (ChannelRow& row : rows) {
        CodeChooser& chooser = column == Side::Rx ? row.rx_chooser : row.tx_chooser;
        QString& code = column == Side::Rx ? row.rx_code : row.tx_code;
        if (chooser.open)
            code = chooser.text;
        chooser.open = false;
    }
    announce_rows(0, kRowCount - 1);
}

Outcome ChannelPlan::refresh_and_commit_choosers()
{
    // A frequency that is no number stops the refresh, but the codes the user
    // picked are still committed: committing touches no frequency and is what
    // the window shows once the chooser closes.
    // Writers of the plan's fields end with this refresh, so it announces the
    // whole plan, settings included.
    const auto gathered = batch();
    announce_all();
    Outcome refreshed = refresh_frequencies();
    commit_choosers(Side::Tx);
    commit_choosers(Side::Rx);
    return refreshed;
}

}  // namespace tarvex
