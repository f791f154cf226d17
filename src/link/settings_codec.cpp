// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/settings_codec.h"

#include <cmath>
#include <limits>

#include "link/frames.h"
#include "plan/channel_plan.h"

namespace tarvex {

namespace {

const QString kProfessional = QStringLiteral("2:Professional");
const QString kNormal = QStringLiteral("1:Normal");

int channels_in_use_byte(const ChannelPlan& plan)
{
    const auto value = parse_number(plan.channel_count);
    if (!value)
        throw CodecError("the number of channels is not a number");
    // Under the default rounding mode halves go to the even neighbour: "2.5" gives 2, "3.5" gives
    // 4. The range test must precede the int conversion, which is undefined for values int cannot
    // hold.
    const double rounded = std::nearbyint(*value);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        throw CodecError("the number of channels is out of range");
    return int(rounded);
}

QString on_off(bool on)
{
    return on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

}  // namespace

int settings_flags(const ChannelPlan& plan)
{
    const RadioSettings& s = plan.settings;
    // Each flag is a separate bit added at most once, so the sum equals a bitwise OR: Professional
    // with busy lock on gives 1 + 64 + 4 = 69.
    int flags = settings_flag::kAlwaysSet;
    if (s.model == kProfessional)
        flags += settings_flag::kProfessional;
    if (s.tx_enable == QLatin1String("Disable"))
        flags += settings_flag::kTxDisabled;
    if (s.busy_lock == QLatin1String("ON"))
        flags += settings_flag::kBusyLock;
    if (s.fsk == QLatin1String("ON"))
        flags += settings_flag::kFsk;
    return flags;
}

void build_settings_frame(LinkState& state, const ChannelPlan& plan)
{
    // The arguments are evaluated before the call, so a CodecError from the channel count means
    // put_frame never runs.
    put_frame(state, command::kSettingsWrite,
              {state.frame_index, state.frame_sub, settings_flags(plan),
               plan.settings.region_index, channels_in_use_byte(plan), 0});
}

void decode_settings(LinkState& state, ChannelPlan& plan)
{
    RadioSettings& s = plan.settings;
    const int flags = state.rx_payload[0] & 0xFF;

    const bool professional = flags & settings_flag::kProfessional;
    if (professional && s.model != kProfessional) {
        s.model = kProfessional;
        // The new model is stored first, so switch_model runs with it already in the settings.
        plan.switch_model();
    } else if (!professional && s.model == kProfessional) {
        s.model = kNormal;
        plan.switch_model();
    }

    s.tx_enable = (flags & settings_flag::kTxDisabled) ? QStringLiteral("Disable")
                                                        : QStringLiteral("Enable");
    s.busy_lock = on_off(flags & settings_flag::kBusyLock);
    s.fsk = on_off(flags & settings_flag::kFsk);

    s.region_index = state.rx_payload[1];
    // An index the list does not have yields a default value instead of failing.
    s.region_text = region_list().value(s.region_index);

    if (state.rx_payload[2] > kMaxChannelsInUse)
        state.rx_payload[2] = kMaxChannelsInUse;
    plan.channel_count = QString::number(state.rx_payload[2]);

    plan.enable_rows_in_use();
    plan.announce_settings();
}

}  // namespace tarvex
