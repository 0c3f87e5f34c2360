#pragma once

#include <array>

#include "model/dsp_settings.h"
#include "model/rgb.h"

namespace korvel {

inline constexpr Rgb kPlotBackground = {0, 0, 0};
inline constexpr Rgb kPlotFrame = {128, 128, 128};
inline constexpr Rgb kPlotGrid = {64, 64, 64};
inline constexpr Rgb kScaleText = {255, 255, 255};
inline constexpr Rgb kScaleTextBackground = {4, 2, 4};
inline constexpr Rgb kChannelModeCurve = {255, 0, 0};
inline constexpr Rgb kPointNumber = {255, 255, 255};
inline constexpr Rgb kStartupLine = {255, 0, 255};
// A channel's measurement, dotted, and it plus the channel's level ("measured
// + EQ"), dashed, in channel mode; in show-all mode both in the channel's
// colour.
inline constexpr Rgb kMeasuredCurve = {170, 170, 170};
inline constexpr Rgb kCorrectedCurve = {255, 255, 255};
// A proposed fit's "measured + fit", dashed like "measured + EQ".
inline constexpr Rgb kFittedCurve = {120, 255, 120};

// The show-all colour of each channel, also on the legend swatches and the
// routing lines.
inline constexpr std::array<Rgb, kChannelCount> kChannelColours = {
    {{255, 255, 0}, {0, 0, 255}, {46, 121, 255}, {0, 255, 255}, {255, 0, 255}, {255, 0, 0}}};

// Points of bands 1..8, also on the editor window's band labels.
inline constexpr std::array<Rgb, kBandsPerChannel> kBandColours = {{{201, 97, 65},
                                                                    {205, 145, 17},
                                                                    {205, 205, 65},
                                                                    {145, 205, 33},
                                                                    {76, 241, 20},
                                                                    {33, 205, 65},
                                                                    {20, 255, 180},
                                                                    {20, 255, 255}}};

}  // namespace korvel
