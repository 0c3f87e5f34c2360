#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace korvel::sim {

// The processor filters at 96 kHz and the sound card runs at 48 kHz: each
// input is doubled in rate and the sum halved again through one linear-phase
// half-band filter (flat within 0.0001 dB to 20 kHz, 100 dB down from 28 kHz).
inline constexpr int kSoundRate = 48000;
inline constexpr int kProcessorRate = 96000;

// The taps on each side of the half-band's centre that are not zero.
inline constexpr std::size_t kHalfBandSideTaps = 24;

// What the way up and the way down together delay the sound by, in samples
// at 48 kHz.
inline constexpr std::size_t kResamplingLatency = 2 * kHalfBandSideTaps - 1;

// The odd taps of the half-band, nearest the centre first (the centre is 1/2).
using HalfBandTaps = std::array<double, kHalfBandSideTaps>;
const HalfBandTaps& HalfBand();

// 48 kHz in, each sample followed by the one half-way to the next.
class Upsampler {
 public:
  // `out` holds twice as many samples as `in`.
  void Process(std::span<const double> in, std::span<double> out);

 private:
  std::array<double, 2 * kHalfBandSideTaps> history_{};  // the last input samples, oldest first
};

// 96 kHz in, every second sample of the band below 24 kHz out.
class Downsampler {
 public:
  // `in` holds twice as many samples as `out`.
  void Process(std::span<const double> in, std::span<double> out);

 private:
  std::array<double, 4 * kHalfBandSideTaps> history_{};  // the last input samples, oldest first
};

}  // namespace korvel::sim
