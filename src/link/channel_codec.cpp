// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/channel_codec.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "link/frames.h"
#include "plan/channel_plan.h"
#include "plan/tuning.h"

namespace tarvex {

namespace {

// Turns one plan row into the elements of a channel write frame, and a channel reply back into a
// row, with frequencies as raster step counts above band_base. Both directions take the row from
// state.channel_in_hand, clamped to the table. Building goes through wire_count, which lets
// negative 16-bit counts pass; channel_frequency_fault applies the narrower 0..32767, so a caller
// can ask it before building. Decoding expects the reply in rx_payload already and alters two of
// its elements on the way.
constexpr int kLargestWireCount = 32767;

// Nearest integer, halves to the even neighbour (11712.5 -> 11712).
double round_half_even(double value)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the caller.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(saved);
    return rounded;
}

int wire_count(const QString& frequency, qint16 step_flag, qint16 band_base, const char* which)
{
    const auto count = step_count(frequency, step_flag, band_base);
    if (!count)
        throw CodecError(std::string(which) + " frequency is not a number");
    if (*count < std::numeric_limits<qint16>::min() || *count > std::numeric_limits<qint16>::max())
        throw CodecError(std::string(which) + " frequency is out of the frame's range");
    return int(*count);
}

// Bytes "high, low" of a count as the radio's tool stored them: a negative
// count lands whole in the low element (and cannot travel, see frame_fits_wire).
void put_count(LinkState& state, int offset, int count)
{
    // 11712 is stored as 45 and 192, since 45 * 256 = 11520.
    if (count >= 256) {
        state.tx_frame[offset] = static_cast<qint16>(count / 256);
        state.tx_frame[offset + 1] = static_cast<qint16>(count - 256 * (count / 256));
    } else {
        state.tx_frame[offset] = 0;
        state.tx_frame[offset + 1] = static_cast<qint16>(count);
    }
}

// The wire value of a code name, and whether it is an inverted DCS code.
struct WireCode {
    int value;
    bool inverted;
};

WireCode wire_code(const ChannelPlan& plan, const QString& name)
{
    const int position = plan.codes.position_of(name);
    // Position 161 travels as 56 with the polarity bit; position 56 travels as 56 without it.
    if (position > kLastPlainCodePosition)
        return {position - kInvertedCodeFold, true};
    return {position, false};
}

int payload_byte(const LinkState& state, int index)
{
    return state.rx_payload[index] & 0xFF;
}

QString decoded_frequency(int count, bool fine, qint16 band_base)
{
    const double mhz = tuning::raster_khz(fine) * count / 1000.0 + band_base;
    // The shortest decimal text of the number, then the canonical form.
    return canonical_frequency_of_plain_decimal(mhz);
}

}  // namespace

std::optional<long long> step_count(const QString& frequency, qint16 step_flag, qint16 band_base)
{
    const auto mhz = parse_number(frequency);
    if (!mhz)
        return std::nullopt;
    // With band_base 400, "458.5625" is 58562.5 kHz above it: exactly 9370 steps of 6.25 kHz, or
    // 11712.5 steps of 5 kHz, which round to 11712.
    const double steps = round_half_even(1000.0 * (*mhz - band_base) / tuning::raster_khz(step_flag == 1));
    // Casting a double that is not finite or does not fit long long is undefined, so such values
    // are turned away first.
    if (!std::isfinite(steps) || std::fabs(steps) > 1e15)
        return std::nullopt;
    return static_cast<long long>(steps);
}

FrequencyFault channel_frequency_fault(const ChannelPlan& plan, int row)
{
    const ChannelRow& r = plan.rows[row];
    const auto fits = [&plan](const QString& text, qint16 flag) {
        const auto count = step_count(text, flag, plan.band_base);
        return !count || (*count >= 0 && *count <= kLargestWireCount);
    };
    // Rx is tested first, so a row with both frequencies out of range reports Rx.
    if (!fits(r.rx_freq, r.rx_step_flag))
        return FrequencyFault::Rx;
    if (!fits(r.tx_freq, r.tx_step_flag))
        return FrequencyFault::Tx;
    return FrequencyFault::None;
}

void build_channel_frame(LinkState& state, const ChannelPlan& plan)
{
    const ChannelRow& row = plan.rows[qBound(0, state.channel_in_hand, kRowCount - 1)];

    state.tx_frame[0] = command::kChannelWrite;
    state.tx_frame[1] = 9;
    state.tx_frame[2] = static_cast<qint16>(state.frame_index);
    state.tx_frame[3] = static_cast<qint16>(state.frame_sub);

    // A CodecError from here or the next line leaves the frame half filled, with finish_frame not
    // reached.
    put_count(state, 4, wire_count(row.rx_freq, row.rx_step_flag, plan.band_base, "Rx"));
    put_count(state, 6, wire_count(row.tx_freq, row.tx_step_flag, plan.band_base, "Tx"));

    const WireCode rx = wire_code(plan, row.rx_code);
    const WireCode tx = wire_code(plan, row.tx_code);
    state.tx_frame[8] = static_cast<qint16>(rx.value);
    state.tx_frame[9] = static_cast<qint16>(tx.value);

    int flags = 0;
    if (row.rx_step_flag != 0)
        flags |= channel_flag::kRxFine;
    if (row.tx_step_flag != 0)
        flags |= channel_flag::kTxFine;
    // Any bandwidth text other than exactly "wide" travels as narrow.
    if (row.bandwidth == QLatin1String("wide"))
        flags |= channel_flag::kWide;
    if (rx.inverted)
        flags |= channel_flag::kRxInverted;
    if (tx.inverted)
        flags |= channel_flag::kTxInverted;
    state.tx_frame[10] = static_cast<qint16>(flags);

    finish_frame(state);
}

void decode_channel(LinkState& state, ChannelPlan& plan)
{
    const int index = qBound(0, state.channel_in_hand, kRowCount - 1);
    ChannelRow& row = plan.rows[index];
    const int flags = payload_byte(state, 6);

    // The inverted codes come back folded; unfold them where they lie.
    if (flags & channel_flag::kRxInverted)
        state.rx_payload[4] = static_cast<qint16>(state.rx_payload[4] + kInvertedCodeFold);
    // A wire value of 56 becomes position 161 again. This must precede the name lookups below and
    // happen once per reply: decoding the same payload twice would add 105 twice.
    if (flags & channel_flag::kTxInverted)
        state.rx_payload[5] = static_cast<qint16>(state.rx_payload[5] + kInvertedCodeFold);

    const int rx_count = payload_byte(state, 0) * 256 + payload_byte(state, 1);
    const int tx_count = payload_byte(state, 2) * 256 + payload_byte(state, 3);
    row.rx_freq = decoded_frequency(rx_count, flags & channel_flag::kRxFine, plan.band_base);
    row.tx_freq = decoded_frequency(tx_count, flags & channel_flag::kTxFine, plan.band_base);

    // Read without payload_byte, whose mask would cut an unfolded position above 255: wire value
    // 151 unfolds to 256.
    row.rx_code = plan.codes.name_at(state.rx_payload[4]);
    row.tx_code = plan.codes.name_at(state.rx_payload[5]);
    row.bandwidth = (flags & channel_flag::kWide) ? QStringLiteral("wide") : QStringLiteral("narrow");
    // Announced last, when all five fields hold their new values.
    plan.announce_rows(index, index);
}

}  // namespace tarvex
