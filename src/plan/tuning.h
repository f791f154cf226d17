// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the radio can tune. It receives from 400 to 490 MHz and holds every
// frequency as a whole number of raster steps above the bottom of that band,
// either 6.25 kHz steps (the fine raster) or 5 kHz steps (the coarse one).
// Whatever checks, moves, counts, reads or writes a frequency takes these
// figures from here, in the unit it works in.

namespace tarvex::tuning {

// The band in whole MHz, both ends included. Its bottom is also where the
// radio's step counts, and the raster test of Rx frequencies, start.
inline constexpr int kBandLowMhz = 400;
inline constexpr int kBandHighMhz = 490;
// The raster test of Tx frequencies measures from here instead.
inline constexpr int kTxRasterBaseMhz = 450;

// The two rasters in Hz.
inline constexpr int kFineRasterHz = 6250;
inline constexpr int kCoarseRasterHz = 5000;

inline constexpr long long kHzPerMhz = 1'000'000;
inline constexpr long long kBandLowHz = kBandLowMhz * kHzPerMhz;
inline constexpr long long kBandHighHz = kBandHighMhz * kHzPerMhz;

// A raster's step in kHz: 6.25 and 5, both exact in binary.
constexpr double raster_khz(bool fine)
{
    return (fine ? kFineRasterHz : kCoarseRasterHz) / 1000.0;
}
inline constexpr double kFineRasterKhz = raster_khz(true);
inline constexpr double kCoarseRasterKhz = raster_khz(false);

// Below or above the band. A value that is no number is neither, so a
// reading that yields one is left to the rules that look at the text.
constexpr bool outside_band_mhz(double mhz)
{
    return mhz < kBandLowMhz || mhz > kBandHighMhz;
}
constexpr bool outside_band_hz(long long hz)
{
    return hz < kBandLowHz || hz > kBandHighHz;
}

// A whole number of steps of either raster above the bottom of the band.
constexpr bool on_a_raster_hz(long long hz)
{
    const long long offset = hz - kBandLowHz;
    return offset % kCoarseRasterHz == 0 || offset % kFineRasterHz == 0;
}

}  // namespace tarvex::tuning
