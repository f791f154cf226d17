// SPDX-License-Identifier: GPL-3.0-or-later
// The region profiles as tables, each with the regulation it comes from.
// Frequencies in Hz.

#include "plan/region_profiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace tarvex {
namespace {

constexpr long long kKhz = 1'000;
constexpr long long kMhz = 1'000'000;

// --- US Part 90 ----------------------------------------------------------
// 47 CFR Part 90 (private land mobile radio), the 450-470 MHz band: since
// the narrowbanding of 90.209(b)(5) a channel there is 12.5 kHz at most; a
// repeater's input is paired 5 MHz from its output (the mobile side 5 MHz
// above the base, 90.20(c)(3) and 90.35(b)(3)), either way round.
constexpr long long kPart90Offsets[] = {5 * kMhz, -5 * kMhz};
constexpr NarrowOnly kPart90Narrow[] = {
    {{450 * kMhz, 470 * kMhz, 0}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "450 to 470 MHz, where Part 90 allows 12.5 kHz channels only")},
};
constexpr RepeaterBand kPart90Repeaters[] = {
    {{450 * kMhz, 470 * kMhz, 0}, kPart90Offsets},
};

// --- US GMRS/FRS ---------------------------------------------------------
// 47 CFR Part 95, Subpart B (FRS, 95.563 and 95.587) and Subpart E (GMRS,
// 95.1763 and 95.1773): the 22 shared channels, 1 to 7 at 462.5625-462.7125,
// 8 to 14 at 467.5625-467.7125 (12.5 kHz only), 15 to 22 at 462.5500-462.7250
// (20 kHz for GMRS, the radio's "wide"); GMRS repeaters listen on
// 467.5500-467.7250, 5 MHz above their outputs on channels 15 to 22.
constexpr long long kGmrsOffsets[] = {5 * kMhz};
constexpr ChannelSpan kGmrsChannels[] = {
    {462'562'500, 462'712'500, 25 * kKhz},   // 1 to 7
    {467'562'500, 467'712'500, 25 * kKhz},   // 8 to 14
    {462'550'000, 462'725'000, 25 * kKhz},   // 15 to 22
    {467'550'000, 467'725'000, 25 * kKhz},   // the repeater inputs
};
constexpr NarrowOnly kGmrsNarrow[] = {
    {{467'562'500, 467'712'500, 25 * kKhz}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "one of FRS/GMRS channels 8 to 14, which are 12.5 kHz only")},
};
constexpr RepeaterBand kGmrsRepeaters[] = {
    {{462'550'000, 462'725'000, 25 * kKhz}, kGmrsOffsets},
};

// --- EU PMR446 -----------------------------------------------------------
// ECC Decision (15)05, analogue PMR446: 16 channels of 12.5 kHz from
// 446.00625 to 446.19375 MHz, hand-helds talking directly, no repeaters.
constexpr ChannelSpan kPmr446Channels[] = {
    {446'006'250, 446'193'750, 12'500},
};
constexpr NarrowOnly kPmr446Narrow[] = {
    {{446'000'000, 446'200'000, 0}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "PMR446, whose channels are 12.5 kHz")},
};

// --- China public --------------------------------------------------------
// The public walkie-talkies of the radio authority's notice 信部无〔2001〕666号:
// 20 channels of 12.5 kHz from 409.7500 to 409.9875 MHz, 0.5 W, talking
// directly to each other.
constexpr ChannelSpan kChinaChannels[] = {
    {409'750'000, 409'987'500, 12'500},
};
constexpr NarrowOnly kChinaNarrow[] = {
    {{409'750'000, 409'987'500, 0}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the public walkie-talkie band, whose channels are 12.5 kHz")},
};

// --- AU/NZ UHF CB --------------------------------------------------------
// Australia: Radiocommunications (Citizen Band Radio Stations) Class Licence
// 2015; New Zealand: the General User Radio Licence for Citizen Band Radio.
// 80 channels of 12.5 kHz from 476.4250 to 477.4125 MHz (1 to 40 at
// 476.4250 + 25 kHz steps, 41 to 80 between them); repeaters send on 1 to 8
// and 41 to 48 and listen 750 kHz higher (31 to 38, 71 to 78); 22 and 23
// carry data only, and 61 to 63 beside them are reserved.
constexpr long long kCbOffsets[] = {750 * kKhz};
constexpr ChannelSpan kCbChannels[] = {
    {476'425'000, 477'412'500, 12'500},
};
constexpr NarrowOnly kCbNarrow[] = {
    {{476'425'000, 477'412'500, 0}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "UHF CB, whose channels are 12.5 kHz")},
};
constexpr RepeaterBand kCbRepeaters[] = {
    {{476'425'000, 476'600'000, 25 * kKhz}, kCbOffsets},    // 1 to 8
    {{476'437'500, 476'612'500, 25 * kKhz}, kCbOffsets},    // 41 to 48
};
constexpr KeptChannels kCbKept[] = {
    {{476'950'000, 476'975'000, 25 * kKhz}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "UHF CB channel 22 or 23, for data only: no voice")},
    {{476'937'500, 476'987'500, 25 * kKhz}, QT_TRANSLATE_NOOP("tarvex::PlanFindings", "UHF CB channel 61, 62 or 63, which are reserved")},
};

const RegionProfile kProfiles[] = {
    {.key = "none", .name = "none", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "no region")},
    {.key = "us-part90", .name = "US Part 90", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "US Part 90"),
     .narrow_only = kPart90Narrow, .repeaters = kPart90Repeaters},
    {.key = "us-gmrs-frs", .name = "US GMRS/FRS", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the 22 FRS/GMRS channels and the GMRS repeater inputs"),
     .tx_channels = kGmrsChannels, .narrow_only = kGmrsNarrow, .repeaters = kGmrsRepeaters},
    {.key = "eu-pmr446", .name = "EU PMR446", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the 16 PMR446 channels"),
     .tx_channels = kPmr446Channels, .narrow_only = kPmr446Narrow, .split = SplitRule::ErrorSimplex},
    {.key = "china-public", .name = "China public", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the 20 public walkie-talkie channels"),
     .tx_channels = kChinaChannels, .narrow_only = kChinaNarrow, .split = SplitRule::NoteSimplex},
    {.key = "au-nz-uhf-cb", .name = "AU/NZ UHF CB", .service = QT_TRANSLATE_NOOP("tarvex::PlanFindings", "the 80 UHF CB channels"),
     .tx_channels = kCbChannels, .narrow_only = kCbNarrow, .repeaters = kCbRepeaters, .kept = kCbKept},
};

}  // namespace

std::span<const RegionProfile> region_profiles()
{
    return kProfiles;
}

const RegionProfile& no_profile()
{
    return kProfiles[0];
}

const RegionProfile* find_region_profile(const QString& key_or_name)
{
    const QString wanted = key_or_name.trimmed();
    const auto found = std::find_if(std::begin(kProfiles), std::end(kProfiles), [&wanted](const RegionProfile& p) {
        return wanted.compare(QLatin1String(p.key), Qt::CaseInsensitive) == 0
            || wanted.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0;
    });
    return found == std::end(kProfiles) ? nullptr : &*found;
}

QStringList region_profile_keys()
{
    QStringList keys;
    for (const RegionProfile& profile : kProfiles)
        keys.append(QLatin1String(profile.key));
    return keys;
}

const RegionProfile& suggested_region_profile(const RadioSettings& settings)
{
    const qsizetype region = region_list().indexOf(settings.region_text);
    if (region == 0)
        return *find_region_profile(QStringLiteral("us-part90"));
    if (region == 1)
        return *find_region_profile(QStringLiteral("china-public"));
    return no_profile();
}

}  // namespace tarvex
