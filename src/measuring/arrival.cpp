#include "measuring/arrival.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "measuring/band_limit.h"
#include "measuring/real_fft.h"

namespace korvel {

namespace {

// The part of the response read: from shortly before its peak to when a
// woofer's ringing has died away, the last fifth faded out.
constexpr double kBeforePeakSeconds = 0.005;
constexpr double kAfterPeakSeconds = 0.100;
constexpr double kFadedFraction = 0.2;
constexpr std::size_t kPadding = 8;
// Magnitudes below this part of the largest count as it (the logarithm of
// a notch's zero would be minus infinity).
constexpr double kLeastMagnitude = 1e-5;

std::vector<double> Segment(const std::vector<double>& samples, std::size_t start,
                            std::size_t length) {
  std::vector<double> segment(samples.begin() + static_cast<std::ptrdiff_t>(start),
                              samples.begin() + static_cast<std::ptrdiff_t>(start + length));
  const auto faded = static_cast<std::size_t>(kFadedFraction * static_cast<double>(length));
  for (std::size_t i = 0; i < faded; ++i) {
    segment[length - 1 - i] *=
        0.5 *
        (1 - std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(faded)));
  }
  return segment;
}

// The log magnitudes of the bins, held beyond the band at its edges' values:
// what the band-limiting took away is no part of the sound's minimum phase.
std::vector<double> LogMagnitudes(const std::vector<std::complex<double>>& bins, std::size_t first,
                                  std::size_t last) {
  double largest = 0;
  for (std::size_t i = first; i <= last; ++i) largest = std::max(largest, std::abs(bins[i]));
  std::vector<double> logMagnitude(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) {
    logMagnitude[i] =
        std::log(std::max(std::abs(bins[std::clamp(i, first, last)]), kLeastMagnitude * largest));
  }
  return logMagnitude;
}

// The phase the minimum-phase response of these magnitudes has: the
// Hilbert transform of their logarithm, through the real cepstrum.
std::vector<double> MinimumPhase(const std::vector<double>& logMagnitude, std::size_t size) {
  std::vector<std::complex<double>> logBins(logMagnitude.begin(), logMagnitude.end());
  std::vector<double> cepstrum = RealSamples(logBins, size);
  // Fold the anticausal half onto the causal one.
  for (std::size_t n = 1; n < (size + 1) / 2; ++n) cepstrum[n] *= 2;
  std::fill(cepstrum.begin() + static_cast<std::ptrdiff_t>(size / 2 + 1), cepstrum.end(), 0.0);
  const auto bins = RealSpectrum(cepstrum, size);
  std::vector<double> phase(bins.size());
  for (std::size_t i = 0; i < bins.size(); ++i) phase[i] = bins[i].imag();
  return phase;
}

}  // namespace

// The onset is the delay that remains when the response's minimum-phase
// part is taken out: a pure delay reads as itself, to a fraction of a
// sample, and the filters of a woofer, a mid or a tweeter (minimum-phase,
// as analog-style filters are) add none of their own group delay. The
// delay is the power-weighted mean of the excess phase's slope over the
// measured band, from the phase steps between neighbouring bins, which
// need no unwrapping.
double ArrivalMs(const ImpulseResponse& ir) {
  const auto& h = ir.samples;
  if (h.empty()) return 0;
  const double rate = ir.sampleRate;
  const auto peak = static_cast<std::size_t>(
      std::max_element(h.begin(), h.end(),
                       [](double a, double b) { return std::abs(a) < std::abs(b); }) -
      h.begin());
  const std::size_t start =
      peak - std::min(peak, static_cast<std::size_t>(kBeforePeakSeconds * rate));
  const std::size_t length =
      std::min(h.size() - start, peak - start + static_cast<std::size_t>(kAfterPeakSeconds * rate));
  const std::size_t size = FastFftSize(kPadding * length);
  auto bins = RealSpectrum(Segment(h, start, length), size);
  const double binHz = rate / static_cast<double>(size);
  // The band-limiting high-pass is known; without it the response is the
  // sound's own (in the band, where it does not divide by nearly zero).
  for (std::size_t i = 1; i < bins.size(); ++i) {
    bins[i] /= BandLimitHighPass(static_cast<double>(i) * binHz, ir.lowHz);
  }
  const auto first =
      std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(ir.lowHz / binHz)));
  const auto last = std::min(bins.size() - 1, static_cast<std::size_t>(ir.highHz / binHz));
  if (first >= last || !(std::abs(bins[first]) + std::abs(bins[last]) >= 0) ||
      std::all_of(bins.begin() + static_cast<std::ptrdiff_t>(first),
                  bins.begin() + static_cast<std::ptrdiff_t>(last + 1),
                  [](std::complex<double> bin) { return bin == 0.0; })) {
    return 1000 * static_cast<double>(peak) / rate;
  }
  const std::vector<double> minimumPhase = MinimumPhase(LogMagnitudes(bins, first, last), size);
  std::complex<double> steps = 0;
  std::complex<double> previous = 0;
  for (std::size_t i = first; i <= last; ++i) {
    // |H|^2 times the excess phase.
    const std::complex<double> excess = bins[i] * std::polar(std::abs(bins[i]), -minimumPhase[i]);
    if (i > first) steps += excess * std::conj(previous);
    previous = excess;
  }
  const double delay = -std::arg(steps) * static_cast<double>(size) / (2 * std::numbers::pi);
  return 1000 * (static_cast<double>(start) + delay) / rate;
}

}  // namespace korvel
