// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Region profiles: what the rules of a region say about the channels of a
// plan, as data. Each profile is one table in region_profiles.cpp, with the
// regulation it comes from named beside it; the checks read them
// (plan_check_rules.h) and know no region of their own.

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

#include "plan/channel_plan.h"

namespace tarvex {

// Channels from `low_hz` to `high_hz`, both included, `step_hz` apart.
struct ChannelSpan {
    long long low_hz = 0;
    long long high_hz = 0;
    long long step_hz = 0;

    bool holds(long long hz) const
    {
        return hz >= low_hz && hz <= high_hz && (step_hz == 0 || (hz - low_hz) % step_hz == 0);
    }
};

// Frequencies where a channel must be narrow (12.5 kHz).
struct NarrowOnly {
    ChannelSpan span;
    const char* what;        // "450 to 470 MHz, where Part 90 wants 12.5 kHz"
};

// A repeater band: its outputs (what the radio receives) and the usual
// offsets from an output to its input (what the radio sends), in Hz.
struct RepeaterBand {
    ChannelSpan outputs;
    std::span<const long long> offsets_hz;
};

// Frequencies the service keeps for something else than voice.
struct KeptChannels {
    ChannelSpan span;
    const char* what;        // "channel 22, data only"
};

enum class SplitRule {
    Allowed,        // repeaters are part of the service
    NoteSimplex,    // the service has no repeaters; a split is worth a note
    ErrorSimplex,   // the service has no repeaters; a split breaks its rules
};

struct RegionProfile {
    const char* key;                         // "us-part90": what the tool takes
    const char* name;                        // "US Part 90": what people read
    const char* service;                     // "the 22 FRS/GMRS channels", for the texts
    std::span<const ChannelSpan> tx_channels = {};    // where it may send; empty: anywhere
    std::span<const NarrowOnly> narrow_only = {};
    std::span<const RepeaterBand> repeaters = {};     // empty: no usual offset to hold a split to
    std::span<const KeptChannels> kept = {};
    SplitRule split = SplitRule::Allowed;
};

// Every profile, "none" first.
std::span<const RegionProfile> region_profiles();
// The profile without rules.
const RegionProfile& no_profile();
// By key or by name, either case; nothing for a name no profile has.
const RegionProfile* find_region_profile(const QString& key_or_name);
// "us-part90, us-gmrs-frs, ...": the keys, for a message that lists them.
QStringList region_profile_keys();
// The profile the region chooser suggests: 1:USA US Part 90, 2:CHINA China
// public, the others none.
const RegionProfile& suggested_region_profile(const RadioSettings& settings);

}  // namespace tarvex
