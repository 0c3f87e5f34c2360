#include "sim/half_band.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvel::sim {

namespace {

// Kaiser's window for about 100 dB of stop band.
constexpr double kKaiserBeta = 10.06;

HalfBandTaps DesignHalfBand() {
  HalfBandTaps taps{};
  const double half = 2.0 * kHalfBandSideTaps;  // the window's half length, in taps
  const double norm = std::cyl_bessel_i(0.0, kKaiserBeta);
  double sum = 0;
  for (std::size_t i = 0; i < kHalfBandSideTaps; ++i) {
    const double n = 2.0 * i + 1;  // the tap's distance from the centre
    const double r = n / half;
    const double window = std::cyl_bessel_i(0.0, kKaiserBeta * std::sqrt(1 - r * r)) / norm;
    taps[i] = std::sin(std::numbers::pi * n / 2) / (std::numbers::pi * n) * window;
    sum += 2 * taps[i];
  }
  // Exactly 1 at 0 Hz with the centre's 1/2.
  for (double& t : taps) t *= 0.5 / sum;
  return taps;
}

}  // namespace

const HalfBandTaps& HalfBand() {
  static const HalfBandTaps taps = DesignHalfBand();
  return taps;
}

void Upsampler::Process(std::span<const double> in, std::span<double> out) {
  const HalfBandTaps& taps = HalfBand();
  constexpr std::size_t n = 2 * kHalfBandSideTaps;
  for (std::size_t k = 0; k < in.size(); ++k) {
    std::copy(history_.begin() + 1, history_.end(), history_.begin());
    history_[n - 1] = in[k];
    // The sample at the centre as it is, then the one half a sample later:
    // twice the odd taps, the gain the zeros between the samples take away.
    const std::size_t centre = kHalfBandSideTaps - 1;
    double between = 0;
    for (std::size_t i = 0; i < kHalfBandSideTaps; ++i) {
      between += taps[i] * (history_[centre - i] + history_[centre + 1 + i]);
    }
    out[2 * k] = history_[centre];
    out[2 * k + 1] = 2 * between;
  }
}

void Downsampler::Process(std::span<const double> in, std::span<double> out) {
  const HalfBandTaps& taps = HalfBand();
  constexpr std::size_t n = 4 * kHalfBandSideTaps;
  for (std::size_t k = 0; k < out.size(); ++k) {
    std::copy(history_.begin() + 2, history_.end(), history_.begin());
    history_[n - 2] = in[2 * k];
    history_[n - 1] = in[2 * k + 1];
    // Centred on a sample the way up left as it was, so the two ways
    // together delay by whole samples.
    const std::size_t centre = n - 2 * kHalfBandSideTaps;
    double sum = 0.5 * history_[centre];
    for (std::size_t i = 0; i < kHalfBandSideTaps; ++i) {
      sum += taps[i] * (history_[centre - 1 - 2 * i] + history_[centre + 1 + 2 * i]);
    }
    out[k] = sum;
  }
}

}  // namespace korvel::sim
