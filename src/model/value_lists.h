#pragma once

#include <array>
#include <string>
#include <string_view>

namespace korvel {

// The texts of the list-position fields; a position is what the model stores.

// By ChannelIndex.
inline constexpr std::array<std::string_view, 6> ChannelNames = {"In 1",  "In 2",  "Out 1",
                                                                 "Out 2", "Out 3", "Out 4"};

inline constexpr std::array<std::string_view, 12> CrossoverTypeNames = {
    "12db-Bworth", "12db-LR", "12db-Bessel", "18db-Bworth", "18db-LR", "18db-Bessel",
    "24db-Bworth", "24db-LR", "24db-Bessel", "48db-Bworth", "48db-LR", "48db-Bessel"};

// Values of hpfType and lpfType, by CrossoverTypeNames.
enum CrossoverType {
  kButterworth12 = 0,
  kLinkwitzRiley12,
  kBessel12,
  kButterworth18,
  kLinkwitzRiley18,
  kBessel18,
  kButterworth24,
  kLinkwitzRiley24,
  kBessel24,
  kButterworth48,
  kLinkwitzRiley48,
  kBessel48,
};
inline constexpr int kLastCrossoverType = static_cast<int>(CrossoverTypeNames.size()) - 1;
static_assert(kBessel48 == kLastCrossoverType);

inline constexpr std::array<std::string_view, 3> BandTypeNames = {"PEQ", "LS", "HS"};

// Values of bandType, by BandTypeNames.
enum BandType { kPeakingBand = 0, kLowShelfBand = 1, kHighShelfBand = 2 };
inline constexpr int kLastBandType = static_cast<int>(BandTypeNames.size()) - 1;
static_assert(kHighShelfBand == kLastBandType);

// Routing as the main window labels it; the editor window says "In 1+ In 2" for "A+B".
inline constexpr std::array<std::string_view, 4> MixSourceNames = {"OFF", "A", "B", "A+B"};

// Values of mixSource, by MixSourceNames.
enum MixSource { kUnrouted = 0, kRoutedFromIn1 = 1, kRoutedFromIn2 = 2, kRoutedFromBoth = 3 };
static_assert(kRoutedFromBoth == static_cast<int>(MixSourceNames.size()) - 1);

inline constexpr std::array<std::string_view, 6> LimiterReleaseNames = {"2X", "4X",  "6X",
                                                                        "8X", "16X", "32X"};

inline constexpr std::array<std::string_view, 9> LimiterRatioNames = {
    "1.2:1", "1.5:1", "2:1", "3:1", "4:1", "6:1", "10:1", "20:1", "inf:1"};

inline constexpr int kLimiterThresholdCount = 61;
inline constexpr int kLimiterAttackCount = 107;

// "-20.0dB" .. "10.0dB" in 0.5 dB steps.
std::string LimiterThresholdText(int position);

// "0.3" .. "0.9", "1.0", "2.0" .. "9.0", "10" .. "100".
std::string LimiterAttackText(int position);

// The entry at position, or an empty text when the position lies outside the
// list (images may carry any byte in these fields).
template <std::size_t N>
std::string ListText(const std::array<std::string_view, N>& list, int position) {
  if (position < 0 || position >= static_cast<int>(N)) return {};
  return std::string(list[position]);
}

}  // namespace korvel
